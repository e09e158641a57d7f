// Positions built from rows of text: the grid and its stacks, refused layouts, and rules made from or set to them.
#include "game/fieldposition.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/fieldrules.h"
#include "services/kx_random.h"

namespace {

// Rows are written top first, so the last string is row 0. A column's height counts blobs up from
// row 0 until the first empty cell.
TEST(FieldPosition, RowsRunFromTheTopAndHeightsAreTheRestingStacks) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    std::vector<int> heights;  // of the first columns; the rest are 0
    std::vector<int> bottom;   // the colours of row 0's first columns
  };
  const Case cases[] = {
      {"none", {}, {0, 0, 0}, {EMPTY, EMPTY, EMPTY}},
      {"one row", {"RYBUZ"}, {1, 1, 1, 1, 1, 0}, {RED, YELLOW, BLUE, UNI, ZOMBIE, EMPTY}},
      {"short upper row", {"B", "RY"}, {2, 1, 0}, {RED, YELLOW, EMPTY}},
      // A gap ends the stack: the blob above it rests where it is, uncounted.
      {"gap", {"R", ".", "Y"}, {1, 0}, {YELLOW, EMPTY}},
      {"empty bottom", {"R", "."}, {0, 0}, {EMPTY, EMPTY}},
      {"full column", std::vector<std::string>(FH, "Z"), {FH, 0}, {ZOMBIE, EMPTY}},
  };
  for (const Case& c : cases) {
    const fieldposition p = fieldposition::fromrows(c.rows);
    for (int x = 0; x < FW; ++x) {
      // Columns past a case's list must be empty.
      const int expected = x < static_cast<int>(c.heights.size()) ? c.heights[x] : 0;
      EXPECT_EQ(p.heights[x], expected) << c.name << ", column " << x;
    }
    for (int x = 0; x < static_cast<int>(c.bottom.size()); ++x) {
      EXPECT_EQ(p.cells[x][0].getcolor(), c.bottom[x]) << c.name << ", column " << x;
    }
    // fromrows leaves every blob resting, even one above a gap.
    for (const auto& column : p.cells) {
      for (const blob& b : column) EXPECT_FALSE(b.isfloating()) << c.name;
    }
  }
  // With rows top first, the R is in row 2 above an empty row 1, and it stays there rather than
  // dropping.
  const fieldposition gap = fieldposition::fromrows({"R", ".", "Y"});
  EXPECT_EQ(gap.cells[0][2].getcolor(), RED);
  EXPECT_EQ(gap.cells[0][1].getcolor(), EMPTY);
}

// A row wider than FW, more than FH rows, or an unknown letter (X, or a space) throws
// invalid_argument. The earlier grid, heights and level are all kept.
TEST(FieldPosition, ALayoutThatDoesNotFitIsRefusedAndChangesNothing) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {"row wider than the field", {std::string(FW + 1, 'R')}},
      {"wide row under good ones", {"R", std::string(FW, 'Y') + "B"}},
      {"more rows than the field", std::vector<std::string>(FH + 1, "R")},
      {"unknown cell", {"RYX"}},
      {"unknown cell in a lower row", {"RR", "B ."}},
  };
  for (const Case& c : cases) {
    // Each case starts from BBB at level 4, so any partial write of the bad layout would show in
    // column 2 or in the level.
    fieldposition p = fieldposition::fromrows({"BBB"});
    p.level = 4;
    EXPECT_THROW(p.layout(c.rows), std::invalid_argument) << c.name;
    EXPECT_EQ(p.cells[2][0].getcolor(), BLUE) << c.name;
    EXPECT_EQ(p.heights[2], 1) << c.name;
    EXPECT_EQ(p.level, 4) << c.name;
  }
  // Exactly the field's size is fine.
  EXPECT_NO_THROW(fieldposition::fromrows(std::vector<std::string>(FH, std::string(FW, 'U'))));
}

// layout replaces only the grid and heights. Counters, speed and the panik flag stay, and a blob
// written straight into cells goes with the old grid.
TEST(FieldPosition, ANewLayoutKeepsTheCounters) {
  fieldposition p = fieldposition::fromrows({"RRR"});
  p.level = 12;
  p.blobs = 150;
  p.mult = 6;
  p.zombies = 3;
  p.panikready = true;
  p.speed = 2.5f;
  p.cells[5][3] = blob(ZOMBIE);
  p.layout({"Y"});
  EXPECT_EQ(p.level, 12);
  EXPECT_EQ(p.blobs, 150);
  EXPECT_EQ(p.mult, 6);
  EXPECT_EQ(p.zombies, 3);
  EXPECT_TRUE(p.panikready);
  EXPECT_FLOAT_EQ(p.speed, 2.5f);
  EXPECT_EQ(p.cells[5][3].getcolor(), EMPTY) << "the old grid is gone";
  EXPECT_EQ(p.heights[1], 0);
  EXPECT_EQ(p.heights[0], 1);
}

// The rules take level, stacks and pair from the position. Row 1 holds the Y above the third red,
// so column 2 starts 2 high. Once the four reds burst, the Y rests on nothing and the column
// counts 0.
TEST(FieldPosition, RulesPlayFromTheirPosition) {
  kx_random::rules().seed(8);
  fieldposition p = fieldposition::fromrows({"..Y", "RRRR"});
  p.level = 3;
  p.pair.setpos(12, 10);
  p.pairactive = true;
  fieldrules field(p);
  EXPECT_EQ(field.getlevel(), 3);
  EXPECT_EQ(field.height(2), 2);
  EXPECT_EQ(field.getpair().getx(), 12);
  // The four reds burst: 4 + the red bonus; the yellow above them comes loose.
  EXPECT_EQ(field.tick(1.0f), 4 + REDBONUS);
  EXPECT_EQ(field.cell(0, 0).getcolor(), EMPTY);
  EXPECT_EQ(field.height(2), 0);
}

// state() hands out a copy and setposition takes one. Edits to p reach the rules only through
// setposition, and edits made after it do not reach them.
TEST(FieldPosition, SettingAPositionReplacesTheWholeStateAndKeepsNoLink) {
  fieldrules field;
  field.tick(1.0f);  // a pair is out and the counters moved
  fieldposition p(field.state());
  p.layout({"ZZ"});
  p.level = 9;
  EXPECT_EQ(field.getlevel(), 1) << "a copy changes nothing in the rules";
  EXPECT_EQ(field.height(0), 0);
  field.setposition(p);
  EXPECT_EQ(field.getlevel(), 9);
  EXPECT_EQ(field.height(1), 1);
  EXPECT_EQ(field.cell(1, 0).getcolor(), ZOMBIE);
  EXPECT_TRUE(field.ispairactive()) << "the pair came with the copy";
  EXPECT_FLOAT_EQ(field.getspeed(), p.speed);
  p.level = 10;
  EXPECT_EQ(field.getlevel(), 9);
}

}  // namespace
