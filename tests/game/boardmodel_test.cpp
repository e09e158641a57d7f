// The opponent's board model against the rules it copies: landing, bursting, cascades, colourless blobs, zombies.
#include "game/boardmodel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/fieldposition.h"
#include "game/fieldrules.h"
#include "services/kx_random.h"

namespace {

boardmodel modelof(const std::vector<std::string>& rows) {
  kx_random::rules().seed(1);
  fieldrules field(fieldposition::fromrows(rows));
  return boardmodel::of(field);
}

// Columns bottom-up as text, for comparing a model after a placement.
std::string columns(const boardmodel& b, int count) {
  std::string out;
  for (int x = 0; x < count; ++x) {
    if (x > 0) out += '|';
    for (int y = 0; y < b.height(x); ++y) out += ".RYBUZ"[b.color(x, y)];
  }
  return out;
}

TEST(BoardModel, PlacementsSettleAsTheRulesClear) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    int x;
    boardmodel::side side;
    int color1, color2;
    int cleared, steps;
    const char* after;  // the first columns bottom-up, '|' between them
  };
  const Case cases[] = {
      {"three and one on top burst", {"R", "R", "R"}, 0, boardmodel::top, RED, YELLOW, 4, 1, "Y|"},
      {"three alone stay", {"R", "R"}, 0, boardmodel::top, RED, YELLOW, 0, 0, "RRRY|"},
      {"side by side land apart", {"R."}, 0, boardmodel::right, YELLOW, BLUE, 0, 0, "RY|B"},
      {"the second blob below lands first", {}, 1, boardmodel::bottom, RED, BLUE, 0, 0, "|BR"},
      {"to the left", {".R"}, 1, boardmodel::left, BLUE, YELLOW, 0, 0, "Y|RB"},
      // The reds burst, the yellow above falls onto the yellows: a second step.
      {"a cascade", {"Y.", "R.", "R.", "R.", "YB", "YB"}, 1, boardmodel::top, RED, YELLOW, 8, 2, "|BB"},
      // The colourless blob beside the group takes its colour; the zombie beside it dies.
      {"uni dyed, zombie killed", {".R.", ".R.", "URZ"}, 1, boardmodel::top, RED, BLUE, 4, 1, "R|B|"},
      {"a dyed uni bursts in the next step", {"R.R", "R.R", "RUR"}, 0, boardmodel::top, RED, BLUE, 8, 2, "B||"},
  };
  for (const Case& c : cases) {
    boardmodel b = modelof(c.rows);
    ASSERT_TRUE(b.place(c.x, c.side, c.color1, c.color2)) << c.what;
    const boardmodel::outcome o = b.settle();
    EXPECT_EQ(o.cleared, c.cleared) << c.what;
    EXPECT_EQ(o.steps, c.steps) << c.what;
    const std::string want = c.after;
    EXPECT_EQ(columns(b, static_cast<int>(std::count(want.begin(), want.end(), '|')) + 1), want) << c.what;
  }
}

TEST(BoardModel, RefusesWhatTheWellCannotTake) {
  std::vector<std::string> rows(FH - 1, "R");
  boardmodel b = modelof(rows);
  EXPECT_FALSE(b.place(0, boardmodel::top, YELLOW, BLUE)) << "two blobs upright in one free cell";
  EXPECT_FALSE(b.place(FW - 1, boardmodel::right, YELLOW, BLUE)) << "right of the last column";
  EXPECT_FALSE(b.place(0, boardmodel::left, YELLOW, BLUE)) << "left of the first column";
  EXPECT_TRUE(b.place(0, boardmodel::right, YELLOW, BLUE));
  EXPECT_FALSE(b.place(0, boardmodel::right, YELLOW, BLUE)) << "column 0 is full now";
}

TEST(BoardModel, LooseBlobsCountWhereTheyWillRest) {
  // A blob above a gap falls onto its stack in the rules; the model has it there already.
  boardmodel b = modelof({"Y", ".", "R"});
  EXPECT_EQ(b.height(0), 2);
  EXPECT_EQ(b.color(0, 1), YELLOW);
}

TEST(BoardModel, TheSpawnBlockedEndsTheGame) {
  std::vector<std::string> rows(FH - 1, std::string(SPAWNX + 2, '.'));
  for (int y = 0; y < FH - 1; ++y) rows[y][SPAWNX + 1] = "RB"[y % 2];
  boardmodel b = modelof(rows);
  EXPECT_FALSE(b.spawnblocked());
  ASSERT_TRUE(b.place(SPAWNX + 1, boardmodel::right, YELLOW, YELLOW));
  EXPECT_TRUE(b.spawnblocked());
}

}  // namespace
