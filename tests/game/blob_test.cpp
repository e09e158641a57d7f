// Cells: links, fall physics, emptying; the pair: colours, moves and turns.
#include "game/blob.h"

#include <gtest/gtest.h>

#include <set>

#include "services/kx_random.h"

namespace {

// The four links of one cell and the sprite line getvis should give for them. The numbers are not
// sums of single links (top alone is 1, bottom alone 3, both together 9), so all sixteen sets are
// written out.
struct VisCase {
  bool t, b, l, r;
  int vis;
};

class BlobVis : public ::testing::TestWithParam<VisCase> {};

TEST_P(BlobVis, LinksSelectSpriteLine) {
  const VisCase& c = GetParam();
  blob cell(RED);
  if (c.t) cell.settop();
  if (c.b) cell.setbottom();
  if (c.l) cell.setleft();
  if (c.r) cell.setright();
  EXPECT_EQ(cell.getvis(), c.vis);
}

// Test names are the set links in T, B, L, R order, with "none" for the empty set, so the sixteen
// sets give sixteen distinct names.
INSTANTIATE_TEST_SUITE_P(AllSixteenLinkSets, BlobVis,
                         ::testing::Values(VisCase{1, 1, 1, 1, 15}, VisCase{1, 1, 1, 0, 12}, VisCase{1, 1, 0, 1, 13},
                                           VisCase{1, 0, 1, 1, 11}, VisCase{0, 1, 1, 1, 14}, VisCase{1, 1, 0, 0, 9},
                                           VisCase{0, 0, 1, 1, 10}, VisCase{1, 0, 0, 1, 5}, VisCase{1, 0, 1, 0, 6},
                                           VisCase{0, 1, 1, 0, 8}, VisCase{0, 1, 0, 1, 7}, VisCase{0, 0, 0, 1, 4},
                                           VisCase{0, 0, 1, 0, 2}, VisCase{0, 1, 0, 0, 3}, VisCase{1, 0, 0, 0, 1},
                                           VisCase{0, 0, 0, 0, 0}),
                         [](const auto& info) {
                           const VisCase& c = info.param;
                           std::string name =
                               std::string(c.t ? "T" : "") + (c.b ? "B" : "") + (c.l ? "L" : "") + (c.r ? "R" : "");
                           return name.empty() ? std::string("none") : name;
                         });

// clearvis drops the links only; the colour given at construction survives.
TEST(Blob, ClearvisDropsEveryLink) {
  blob cell(BLUE);
  cell.settop();
  cell.setleft();
  cell.clearvis();
  EXPECT_EQ(cell.getvis(), 0);
  EXPECT_EQ(cell.getcolor(), BLUE);
}

// Speed is raised before the position moves. At 0.274 per unit step, speed is 0.274 and then
// 0.548, and finey is 0.274 and then 0.274 + 0.548 = 0.822.
TEST(Blob, FallFollowsSemiImplicitEuler) {
  blob cell(RED);
  cell.acc(1.0f);
  cell.acc(1.0f);
  EXPECT_NEAR(cell.getspeed(), 0.548f, 1e-5f);
  EXPECT_NEAR(cell.getfiney(), 0.822f, 1e-5f);
}

// At 0.274 a frame, finey after n frames is 0.274 × n(n+1)/2. That is 28.77 after 14 frames and
// 32.88 after 15, the first value past one 32-pixel cell.
TEST(Blob, LooseBlobFallsOneCellInAboutFifteenFrames) {
  blob cell(RED);
  cell.sety(5);
  cell.setfloat(true);
  int frames = 0;
  while (cell.gety() == 5) {
    cell.acc(1.0f);
    ++frames;
  }
  EXPECT_EQ(frames, 15);
  EXPECT_EQ(cell.gety(), 4);
}

// At quarter steps, gety must drop one row each time finey passes a multiple of 32, and this is
// checked on every frame.
TEST(Blob, GetyCountsWholeCellsFallen) {
  blob cell(YELLOW);
  cell.sety(9);
  cell.setfloat(true);
  int checked = 0;
  while (cell.getfiney() < 100.0f) {
    cell.acc(0.25f);
    float f = cell.getfiney();
    int row = f < 32.0f ? 9 : f < 64.0f ? 8 : f < 96.0f ? 7 : 6;
    ASSERT_EQ(cell.gety(), row) << "finey " << f;
    ++checked;
  }
  EXPECT_GT(checked, 50);
}

// stop ends the fall, clearing floating, speed, finey and even the row set by sety. It keeps
// colour, chain, links (6 is top and left in the table above) and the noexplode mark.
TEST(Blob, StopKeepsColourChainAndLinks) {
  blob cell(BLUE);
  cell.setchain(4);
  cell.setleft();
  cell.settop();
  cell.setnoexplode(true);
  cell.sety(7);
  cell.setfloat(true);
  cell.acc(2.0f);
  cell.stop();
  EXPECT_EQ(cell.getcolor(), BLUE);
  EXPECT_EQ(cell.getchain(), 4);
  EXPECT_EQ(cell.getvis(), 6);
  EXPECT_TRUE(cell.getnoexplode());
  EXPECT_FALSE(cell.isfloating());
  EXPECT_EQ(cell.getspeed(), 0.0f);
  EXPECT_EQ(cell.getfiney(), 0.0f);
  EXPECT_EQ(cell.gety(), 0);
}

// remove clears the same motion as stop and also colour, chain and links, yet sets noexplode
// instead of clearing it.
TEST(Blob, RemoveEmptiesAndMarksNoexplode) {
  blob cell(ZOMBIE);
  cell.setchain(2);
  cell.setright();
  cell.sety(3);
  cell.setfloat(true);
  cell.acc(1.0f);
  cell.remove();
  EXPECT_EQ(cell.getcolor(), EMPTY);
  EXPECT_EQ(cell.getchain(), 0);
  EXPECT_EQ(cell.getvis(), 0);
  EXPECT_FALSE(cell.isfloating());
  EXPECT_EQ(cell.getfiney(), 0.0f);
  EXPECT_EQ(cell.getspeed(), 0.0f);
  EXPECT_TRUE(cell.getnoexplode());
}

// setcolor, even to EMPTY, leaves chain, links (3 is bottom alone), floating and the fall so far
// as they were.
TEST(Blob, SetcolorTouchesOnlyTheColour) {
  blob cell(RED);
  cell.setchain(5);
  cell.setbottom();
  cell.sety(4);
  cell.setfloat(true);
  cell.acc(1.0f);
  cell.setcolor(EMPTY);
  EXPECT_EQ(cell.getchain(), 5);
  EXPECT_EQ(cell.getvis(), 3);
  EXPECT_TRUE(cell.isfloating());
  EXPECT_GT(cell.getfiney(), 0.0f);
}

// Three downs carry the pair one row down with 5.5 pixels left over. Falling 26.5 more makes
// exactly 32, so it moves another row and fy returns to 0.
TEST(Fallblob, FallMovesARowEveryThirtyTwoPixels) {
  fallblob pair(8, 17);
  pair.down();
  pair.down();
  pair.down();
  EXPECT_EQ(pair.gety(), 15);  // y 16, one below it is the first blob's row
  EXPECT_FLOAT_EQ(pair.getfy(), 5.5f);
  pair.fall(26.5f);
  EXPECT_EQ(pair.gety(), 14);
  EXPECT_FLOAT_EQ(pair.getfy(), 0.0f);
}

// rotate moves the second blob R→B→L→T→R and rotateback runs the other way. Neither moves the
// pair, and gety stays one below the constructed y.
TEST(Fallblob, TurnsCycleThroughTheFourSides) {
  fallblob pair(5, 10);
  auto side = [&] {
    return std::string(pair.getright() ? "R" : "") + (pair.getbottom() ? "B" : "") + (pair.getleft() ? "L" : "") +
           (pair.gettop() ? "T" : "");
  };
  EXPECT_EQ(side(), "R");
  std::string clockwise;
  for (int i = 0; i < 4; ++i) {
    pair.rotate();
    clockwise += side();
  }
  EXPECT_EQ(clockwise, "BLTR");
  std::string counter;
  for (int i = 0; i < 4; ++i) {
    pair.rotateback();
    counter += side();
  }
  EXPECT_EQ(counter, "TLBR");
  pair.rotate();
  pair.rotateback();
  EXPECT_EQ(side(), "R");
  EXPECT_EQ(pair.getx(), 5);
  EXPECT_EQ(pair.gety(), 9);
}

// setpos resets fy and the turn, so the second blob is on the right again, and keeps both colours.
// Like the constructor, it reports gety one below the given y.
TEST(Fallblob, SetposKeepsColoursAndPutsSecondBlobRight) {
  fallblob pair(3, 4);
  pair.setcolor1(UNI);
  pair.setcolor2(BLUE);
  pair.rotate();
  pair.fall(10.0f);
  pair.setpos(8, 17);
  EXPECT_EQ(pair.getx(), 8);
  EXPECT_EQ(pair.gety(), 16);
  EXPECT_EQ(pair.getfy(), 0.0f);
  EXPECT_TRUE(pair.getright());
  EXPECT_FALSE(pair.getbottom());
  EXPECT_EQ(pair.getcolor1(), UNI);
  EXPECT_EQ(pair.getcolor2(), BLUE);
}

// There are no bounds: stepping left from x 0 reaches -1.
TEST(Fallblob, LeftAndRightStepWithoutChecks) {
  fallblob pair(0, 1);
  pair.left();
  EXPECT_EQ(pair.getx(), -1);
  pair.right();
  pair.right();
  EXPECT_EQ(pair.getx(), 1);
}

// Each pair draws two values from the rules stream, first colour first, as rand() % 4 + 1. A
// second generator on the same seed replays them, and 1 to 4 must cover RED, YELLOW, BLUE and UNI.
TEST(Fallblob, ColoursComeFromTheRulesStreamFirstColourFirst) {
  kx_random::rules().seed(1234);
  kx_random expected(1234);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    fallblob pair;
    int c1 = expected.rand() % 4 + 1;
    int c2 = expected.rand() % 4 + 1;
    ASSERT_EQ(pair.getcolor1(), c1);
    ASSERT_EQ(pair.getcolor2(), c2);
    seen.insert(c1);
    seen.insert(c2);
  }
  // Red, yellow, blue and uni all come; zombies never.
  EXPECT_EQ(seen, (std::set<int>{RED, YELLOW, BLUE, UNI}));
}

// Fifty draws from the particles stream, made between seeding and building, must not shift the
// colours the rules stream gives.
TEST(Fallblob, ParticleStreamDoesNotDisturbTheRules) {
  kx_random::rules().seed(99);
  fallblob first;
  kx_random::rules().seed(99);
  for (int i = 0; i < 50; ++i) kx_random::particles().rand();
  fallblob second;
  EXPECT_EQ(first.getcolor1(), second.getcolor1());
  EXPECT_EQ(first.getcolor2(), second.getcolor2());
}

}  // namespace
