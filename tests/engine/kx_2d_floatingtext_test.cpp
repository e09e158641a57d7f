// Floating texts: slots, truncation, motion, life and removal order, and the writer's advances.
#include "engine/kx_2d_floatingtext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/kx_2d_writer.h"

namespace {

// Collects the text of each slot from 0 up to getcount(), so one comparison checks both which
// texts remain and the order of their slots.
std::vector<std::string> texts(const kx_2d_floatingtext& list) {
  std::vector<std::string> out;
  for (int i = 0; i < list.getcount(); ++i) out.emplace_back(list.gettext(i));
  return out;
}

// Adds a text at (100, 200) with scale 1, no velocity and no growth, so only its life changes from
// draw to draw.
void add(kx_2d_floatingtext& list, const char* text, float life) {
  list.loadtext(text, 1.0f, life, 100, 200, 0, 0, 0, 1, 1, 1, 1);
}

class FloatingText : public ::testing::Test {
 protected:
  // The font file does not exist, but the writer is still built, with advance 9 and size 1; the
  // writer's test below shows it falls back to a 2-pixel-wide placeholder picture.
  kx_2d_writer writer{"missing-font.tga", 9, 1};
  kx_2d_floatingtext list;
};

// Life 1 minus a time step of 1 leaves 0, and the text is removed in that same draw.
TEST_F(FloatingText, TextOfLifeOneLastsOneDraw) {
  add(list, "A", 1);
  ASSERT_EQ(list.getcount(), 1);
  list.draw(1.0f, writer);
  EXPECT_EQ(list.getcount(), 0);
}

// After the first draw, B and D have life 1 and are kept. The second draw brings both to 0 while A
// and C keep going.
TEST_F(FloatingText, ExpiredTextLeavesTheOthersInOrder) {
  add(list, "A", 5);
  add(list, "B", 2);
  add(list, "C", 5);
  add(list, "D", 2);
  list.draw(1.0f, writer);
  EXPECT_EQ(texts(list), (std::vector<std::string>{"A", "B", "C", "D"}));
  list.draw(1.0f, writer);
  // Neighbouring expiries: the slot moved into place is processed in the same draw.
  EXPECT_EQ(texts(list), (std::vector<std::string>{"A", "C"}));
  // C started at 5 and lost 1 in each of the two draws; it now sits in slot 1.
  EXPECT_FLOAT_EQ(list.getlife(1), 3.0f);
}

// Velocity (2, -3), growth 0.5 and a time step of 2. Position moves by 4 and -6 and shifts by 1
// more for growth, scale goes from 1 to 2, and life drops from 10 to 8.
TEST_F(FloatingText, MovesAndGrowsByTheTimeStep) {
  list.loadtext("x", 1.0f, 10, 100, 200, 2.0f, -3.0f, 0.5f, 1, 1, 1, 1);
  list.draw(2.0f, writer);
  // Moves by its velocity, and up and left by its growth, for two nominal frames.
  EXPECT_FLOAT_EQ(list.getx(0), 100 + 4.0f - 1.0f);
  EXPECT_FLOAT_EQ(list.gety(0), 200 - 6.0f - 1.0f);
  EXPECT_FLOAT_EQ(list.getscale(0), 2.0f);
  EXPECT_FLOAT_EQ(list.getlife(0), 8.0f);
}

// Texts added after the 32nd are dropped, so slot 31 still holds "31", the last one that was
// accepted.
TEST_F(FloatingText, KeepsThe127FirstCharactersAndAtMost32Texts) {
  const std::string longtext(200, 'w');
  list.loadtext(longtext.c_str(), 1, 10, 0, 0, 0, 0, 0, 1, 1, 1, 1);
  EXPECT_EQ(std::string(list.gettext(0)), longtext.substr(0, 127));
  for (int i = 1; i < 40; ++i) add(list, std::to_string(i).c_str(), 10);
  EXPECT_EQ(list.getcount(), 32);
  EXPECT_EQ(std::string(list.gettext(31)), "31");
  list.unloadall();
  EXPECT_EQ(list.getcount(), 0);
}

// Each case gives the font size, the advance asked for, the advance the writer should keep, and
// its cell width.
struct Advance {
  int size, asked, sep, cell;
};

class WriterAdvance : public ::testing::TestWithParam<Advance> {};

TEST_P(WriterAdvance, OutOfRangeAdvanceTakesTheDefault) {
  const Advance& c = GetParam();
  kx_2d_writer writer("missing-font.tga", c.asked, c.size);
  EXPECT_EQ(writer.getsep(), c.sep);
  EXPECT_EQ(writer.getwidth(), c.cell);
  // Without a window the picture is still known (here the placeholder).
  EXPECT_EQ(writer.gettexture().width, 2);
}

// For size 1 the cell is 16 and an advance from 4 to 19 is kept, while 3 or 20 becomes 10. For
// size 2 the cell is 32 and 9 to 24 is kept, while 8 or 25 becomes 20. Size 0 also gets a 32 cell.
INSTANTIATE_TEST_SUITE_P(Fonts, WriterAdvance,
                         ::testing::Values(Advance{1, 20, 10, 16}, Advance{1, 19, 19, 16}, Advance{1, 4, 4, 16},
                                           Advance{1, 3, 10, 16}, Advance{2, 8, 20, 32}, Advance{2, 9, 9, 32},
                                           Advance{2, 24, 24, 32}, Advance{2, 25, 20, 32}, Advance{0, 17, 17, 32}));

}  // namespace
