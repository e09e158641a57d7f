// Game field rules on small hand-built fields, the rules alone: no window, no sound, no data files.
#include "game/fieldrules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/fieldeffects.h"
#include "services/kx_random.h"
#include "support/fieldaccess.h"
#include "support/fieldfixture.h"

namespace {

// What the field reports, and what the game shows for it at the default place.
struct Recorder : fieldobserver {
  // Every sound the field reports, in arrival order; count() scans it and some tests compare it
  // whole.
  std::vector<fieldsound> sounds;
  // Filled only through started(), so a test can count one kind of effect by its preset prefix or
  // read a single field such as the delay.
  std::vector<std::string> effects;  // "preset@x,y/duration/color/delay"
  // Captions of points and messages in report order, such as running totals, "PANIC !!", "Switch
  // !!" or "Level: N".
  std::vector<std::string> texts;
  // Turns each raw field event into what the game would show, so the tests check shown positions,
  // durations, colours and delays rather than the events themselves.
  fieldeffects looks;
  void sound(fieldsound s) override { sounds.push_back(s); }
  // A cell event gives one shown effect; a special event may give several, and each goes through
  // started().
  void cell(const cellevent& e) override { started(looks.effectof(e)); }
  void special(const specialevent& e) override {
    for (const fieldeffect& shown : looks.effectsof(e)) started(shown);
  }
  void points(const pointsevent& e) override { texts.push_back(looks.captionof(e).words); }
  void message(const messageevent& e) override { texts.push_back(looks.captionof(e).words); }
  // Virtual so a host built on this recorder can react to each effect starting while still
  // recording it.
  virtual void started(const fieldeffect& e) {
    effects.push_back(std::string(e.preset) + "@" + std::to_string(e.x) + "," + std::to_string(e.y) + "/" +
                      std::to_string(e.duration) + "/" + std::to_string(e.color) + "/" + std::to_string(e.delay));
  }
  // Adds one per match because a bool converts to 0 or 1.
  int count(fieldsound s) const {
    int n = 0;
    for (fieldsound x : sounds) n += x == s;
    return n;
  }
  int counteffects(const std::string& preset) const {
    int n = 0;
    // rfind with start 0 only finds a match at the very beginning, so this is a prefix test; the
    // appended "@" ends the preset name so a longer name sharing the prefix is not counted.
    for (const std::string& e : effects) n += e.rfind(preset + "@", 0) == 0;
    return n;
  }
};

// No effect freezes a field unless a test gives it a host; what the field
// reports is recorded.
class Field : public FieldFixture {
 protected:
  void SetUp() override {
    // Seeds the rules' shared stream before the first field is built, so every test starts from
    // the same draws; fresh() does not reseed, so cases run in a loop carry on the same stream.
    kx_random::rules().seed(7);
    fresh();
  }
  // A new field, for tables of cases; the rules' stream goes on.
  void fresh() {
    // The access object is released before the field it was built over is replaced.
    f.reset();
    field = std::make_unique<fieldrules>();
    // A new recorder drops the sounds, effects and texts of earlier cases; the observer is set
    // afterwards on the member.
    rec = Recorder();
    field->setobserver(&rec);
    // Built over the current field so tests can edit and read its state directly.
    f = std::make_unique<fieldaccess>(*field);
  }

  Recorder rec;
};

// ---------------------------------------------------------------------------
// New pairs

TEST_F(Field, FirstTickSpawnsAtTheTopWithAPreview) {
  EXPECT_FALSE(field->ispairactive());
  field->tick(1.0f);
  ASSERT_TRUE(field->ispairactive());
  // setpos's y is one above the first blob's row while gety() reports the row, so this is row 16,
  // the top row, with the pair lying right across columns 8 and 9.
  EXPECT_EQ(field->getpair().getx(), 8);
  EXPECT_EQ(field->getpair().gety(), 16);
  EXPECT_TRUE(field->getpair().getright());
  EXPECT_EQ(field->getnextpair().getx(), 8);
  EXPECT_EQ(field->getnextpair().gety(), 16);
  // The starting fall speed; speedup() later clamps it between 0.2 and 6.5.
  EXPECT_NEAR(field->getspeed(), 0.25f, 1e-6f);
  EXPECT_FALSE(field->endofspace());
}

TEST_F(Field, TakenSpawnCellEndsTheGame) {
  // Both cells the spawning pair lies in are tried: either one taken ends the game.
  for (int column : {8, 9}) {
    fresh();
    f->edit()->cells[column][16] = blob(ZOMBIE);
    // Panic is made ready first to show that the game ending withdraws it.
    f->edit()->panikready = true;
    field->tick(1.0f);
    EXPECT_TRUE(field->endofspace()) << column;
    EXPECT_FALSE(field->ispairactive());
    EXPECT_FALSE(field->getpanikready());
  }
}

TEST_F(Field, SpeedStaysWithinItsBounds) {
  // 200 steps of 0.05 would add 10, far past the cap, so the speed stops at 6.5; subtracting 100
  // stops it at the 0.2 floor.
  for (int i = 0; i < 200; ++i) field->speedup(0.05f);
  EXPECT_FLOAT_EQ(field->getspeed(), 6.5f);
  field->speedup(-100.0f);
  EXPECT_FLOAT_EQ(field->getspeed(), 0.2f);
}

// ---------------------------------------------------------------------------
// Player control

struct MoveCase {
  const char* name;
  int side;  // turns clockwise from right: 0 right, 1 bottom, 2 left, 3 top
  int x, y;  // pair position (y: the first blob's row)
  // Cells filled with zombies before the move, as (column, row).
  std::vector<std::pair<int, int>> blocked;
  // 0 steps down, 1 moves right, 2 moves left; any other value leaves the pair unchanged.
  int direction;
  int endx, endrow;
  // The pair's fine fall offset afterwards; one allowed step down gives 12.5.
  float endfy;
};

class Moves : public Field, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(Moves, FollowTheTable) {
  const MoveCase& c = GetParam();
  // c.y + 1 because setpos takes the row above the first blob's row.
  f->edit()->pair.setpos(c.x, c.y + 1);
  // Each rotate() turns clockwise one side, matching the numbering in side.
  for (int i = 0; i < c.side; ++i) f->edit()->pair.rotate();
  // Moves only act on an active pair.
  f->edit()->pairactive = true;
  for (auto [bx, by] : c.blocked) f->edit()->cells[bx][by] = blob(ZOMBIE);
  field->move(c.direction);
  EXPECT_EQ(field->getpair().getx(), c.endx);
  EXPECT_EQ(field->getpair().gety(), c.endrow);
  EXPECT_FLOAT_EQ(field->getpair().getfy(), c.endfy);
}

// Worked rows: lying right at column 15 the second blob reaches 17, the last column, so 16 is
// refused; a blob one row below the target column also refuses a sideways step; stepping down
// needs the cells under both blobs free and is refused in row 0, and with the second blob below,
// the first blob must be in row 2 or higher.
INSTANTIATE_TEST_SUITE_P(Table, Moves,
                         ::testing::Values(MoveCase{"RightAt15", 0, 15, 10, {}, 1, 16, 10, 0},
                                           MoveCase{"RightAt16Refused", 0, 16, 10, {}, 1, 16, 10, 0},
                                           MoveCase{"RightBlockedBelowTarget", 0, 5, 10, {{7, 9}}, 1, 5, 10, 0},
                                           MoveCase{"TopRightNeedsBothRows", 3, 5, 10, {{6, 10}}, 1, 5, 10, 0},
                                           MoveCase{"LeftSideRightNeedsOneCell", 2, 16, 10, {}, 1, 17, 10, 0},
                                           MoveCase{"LeftAt2", 2, 2, 10, {}, 2, 1, 10, 0},
                                           MoveCase{"LeftAt1Refused", 2, 1, 10, {}, 2, 1, 10, 0},
                                           MoveCase{"RightSideLeftAt1", 0, 1, 10, {}, 2, 0, 10, 0},
                                           MoveCase{"BottomLeftBlockedTwoBelow", 1, 5, 10, {{4, 8}}, 2, 5, 10, 0},
                                           MoveCase{"StepDown", 0, 5, 10, {}, 0, 5, 10, 12.5f},
                                           MoveCase{"StepDownBlocked", 0, 5, 10, {{6, 9}}, 0, 5, 10, 0},
                                           MoveCase{"StepDownAtRow0", 0, 5, 0, {}, 0, 5, 0, 0},
                                           MoveCase{"StepDownBottomNeedsRow2", 1, 5, 1, {}, 0, 5, 1, 0},
                                           MoveCase{"StepDownBottomAtRow2", 1, 5, 2, {}, 0, 5, 2, 12.5f},
                                           MoveCase{"UnknownDirection", 0, 5, 10, {}, 3, 5, 10, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The fixture's field was never ticked, so no pair is active and neither a sideways nor a downward
// move changes it.
TEST_F(Field, MovesNeedAFallingPair) {
  f->edit()->pair.setpos(5, 11);
  field->move(1);
  field->move(0);
  EXPECT_EQ(field->getpair().getx(), 5);
  EXPECT_FLOAT_EQ(field->getpair().getfy(), 0.0f);
}

TEST_F(Field, TurnsKickOffWallsAndBlobs) {
  // Second blob on top at the right wall: kicks left and turns right.
  f->edit()->pair.setpos(17, 11);
  // rotateback() turns counter-clockwise, so right becomes top.
  f->edit()->pair.rotateback();  // right -> top
  field->rotate();
  EXPECT_EQ(field->getpair().getx(), 16);
  EXPECT_TRUE(field->getpair().getright());

  // On top at the left wall with a blob on the right: no column -1, refused.
  f->edit()->pair.setpos(0, 11);
  f->edit()->pair.rotateback();
  // Blocks the only kick target, one column right of the first blob in its row, while column -1
  // does not exist.
  f->edit()->cells[1][10] = blob(RED);
  field->rotate();
  EXPECT_EQ(field->getpair().getx(), 0);
  EXPECT_TRUE(field->getpair().gettop());

  // Below, blocked on the left: kicks right.
  f->edit()->pair.setpos(4, 11);
  f->edit()->pair.rotate();  // right -> bottom
  f->edit()->cells[3][10] = blob(BLUE);
  field->rotate();
  EXPECT_EQ(field->getpair().getx(), 5);
  EXPECT_TRUE(field->getpair().getleft());

  // Counter-clockwise from top against the left wall kicks right.
  f->edit()->pair.setpos(0, 11);
  f->edit()->pair.rotateback();
  // Clears the red again so that only the wall stands against the turn.
  f->edit()->cells[1][10] = blob(EMPTY);
  field->rotateback();
  EXPECT_EQ(field->getpair().getx(), 1);
  EXPECT_TRUE(field->getpair().getleft());
}

TEST_F(Field, TurnToBottomNeedsRoomBelow) {
  f->edit()->pair.setpos(4, 11);
  // A blob directly below the first blob refuses the turn to bottom, with no kick upward.
  f->edit()->cells[4][9] = blob(BLUE);
  field->rotate();
  EXPECT_TRUE(field->getpair().getright());
  // setpos(4, 1) puts the first blob in row 0, where there is no row below for the second blob.
  f->edit()->pair.setpos(4, 1);  // row 0
  field->rotate();
  EXPECT_TRUE(field->getpair().getright());
}

TEST_F(Field, NoTurnUprightInTheTopRow) {
  f->edit()->pair.setpos(8, 17);  // row 16
  field->rotateback();            // right -> top would put the second blob in row 17
  EXPECT_TRUE(field->getpair().getright());
  f->edit()->pair.rotate();
  f->edit()->pair.rotate();  // left
  field->rotate();           // left -> top
  EXPECT_TRUE(field->getpair().getleft());
  // One row lower both turns are fine.
  f->edit()->pair.setpos(8, 16);
  field->rotateback();
  EXPECT_TRUE(field->getpair().gettop());
}

TEST_F(Field, HardDropGoesStraightToTheStacks) {
  // Layout strings run top row first, so column 0 holds three blues and column 3 one yellow; the
  // upright pair lands with red at row 3 and yellow at row 4, giving height 5.
  f->layout({"B...", "B...", "B..Y"});
  f->edit()->pair.setpos(0, 11);
  f->edit()->pair.rotateback();  // top
  f->edit()->pair.setcolor1(RED);
  f->edit()->pair.setcolor2(YELLOW);
  f->edit()->pairactive = true;
  field->down();
  EXPECT_EQ(f->cell(0, 3).getcolor(), RED);
  EXPECT_EQ(f->cell(0, 4).getcolor(), YELLOW);
  EXPECT_EQ(field->height(0), 5);
  EXPECT_FALSE(field->ispairactive());
  EXPECT_TRUE(field->issettling());
  EXPECT_EQ(rec.count(fieldsound::land), 1);

  // Second blob below: it goes first.
  f->edit()->pair.setpos(3, 11);
  f->edit()->pair.rotate();  // bottom
  f->edit()->pairactive = true;
  field->down();
  EXPECT_EQ(f->cell(3, 1).getcolor(), YELLOW);
  EXPECT_EQ(f->cell(3, 2).getcolor(), RED);
  EXPECT_EQ(field->height(3), 3);

  // Sideways: each blob on its own column's stack.
  f->edit()->pair.setpos(1, 11);
  f->edit()->pairactive = true;
  field->down();
  EXPECT_EQ(f->cell(1, 0).getcolor(), RED);
  EXPECT_EQ(f->cell(2, 0).getcolor(), YELLOW);
  // Both cells rest on the floor, so neither is left loose for the settling passes.
  EXPECT_FALSE(f->cell(2, 0).isfloating());
}

// ---------------------------------------------------------------------------
// Landing and gravity

TEST_F(Field, PairLandsByTheHigherColumn) {
  // Right pair over heights 3 and 1: the first blob rests, the second falls.
  f->edit()->pair.setpos(5, 4);  // row 3
  f->edit()->pairactive = true;
  f->edit()->heights[5] = 3;
  f->edit()->heights[6] = 1;
  // One fall step: blob 1 rests on column 5's height of 3 and blob 2, above column 6's height of
  // 1, is left loose at row 3.
  f->fall();
  EXPECT_FALSE(field->ispairactive());
  EXPECT_EQ(f->cell(5, 3).getcolor(), field->getpair().getcolor1());
  EXPECT_FALSE(f->cell(5, 3).isfloating());
  EXPECT_TRUE(f->cell(6, 3).isfloating());
  EXPECT_EQ(field->height(5), 4);
  // Lets loose blobs fall: blob 2 drops from row 3 to row 1, so column 6 reaches height 2.
  f->settle();
  EXPECT_EQ(f->cell(6, 1).getcolor(), field->getpair().getcolor2());
  EXPECT_EQ(f->cell(6, 3).getcolor(), EMPTY);
  EXPECT_EQ(field->height(6), 2);

  // Heights 1 and 3: the second blob lands first.
  fresh();
  // Mirror case: the second blob rests on the higher column 6 and the first falls to row 1 of
  // column 5.
  f->edit()->pair.setpos(5, 4);
  f->edit()->pairactive = true;
  f->edit()->heights[5] = 1;
  f->edit()->heights[6] = 3;
  f->fall();
  EXPECT_FALSE(f->cell(6, 3).isfloating());
  EXPECT_TRUE(f->cell(5, 3).isfloating());
  EXPECT_EQ(field->height(6), 4);
  f->settle();
  EXPECT_EQ(field->height(5), 2);
}

TEST_F(Field, UprightPairsLand) {
  // Second blob below: lands one row above the stack, heights grow by 2.
  f->edit()->pair.setpos(5, 5);  // row 4
  f->edit()->pair.rotate();
  f->edit()->pairactive = true;
  f->edit()->heights[5] = 3;
  f->fall();
  EXPECT_FALSE(field->ispairactive());
  EXPECT_EQ(field->height(5), 5);
  EXPECT_EQ(f->cell(5, 3).getcolor(), field->getpair().getcolor2());
  EXPECT_EQ(f->cell(5, 4).getcolor(), field->getpair().getcolor1());

  // Not yet: one row higher nothing happens.
  f->edit()->pair.setpos(7, 6);
  f->edit()->pairactive = true;
  f->edit()->pair.rotate();
  f->edit()->heights[7] = 3;
  f->fall();
  EXPECT_TRUE(field->ispairactive());
}

TEST_F(Field, ALooseBlobLandsOnThe32ndPass) {
  f->layout({"R", "R", "R", "R", "R"});  // column 0, height 5
  f->edit()->cells[0][9] = blob(BLUE);
  // The blob's own row is set to match the cell it is stored in, and marked loose so settling
  // moves it.
  f->edit()->cells[0][9].sety(9);
  f->edit()->cells[0][9].setfloat(true);
  int passes = 0;
  // The blob drops from row 9 to row 5, four rows in 32 passes of update(1.0f); the 100 cap ends
  // the loop if it never arrives.
  while (f->cell(0, 5).getcolor() != BLUE && passes < 100) {
    f->update(1.0f);
    ++passes;
  }
  EXPECT_EQ(passes, 32);
  EXPECT_EQ(f->cell(0, 9).getcolor(), EMPTY);
  EXPECT_EQ(field->height(0), 6);
  EXPECT_FALSE(f->cell(0, 5).isfloating());
}

TEST_F(Field, OneLandingSoundPerPassAndZombiesThud) {
  for (int x : {0, 1, 2}) {
    // Three loose blobs in row 2, the middle one a zombie, all land in the same pass.
    f->edit()->cells[x][2] = blob(x == 1 ? ZOMBIE : RED);
    f->edit()->cells[x][2].sety(2);
    f->edit()->cells[x][2].setfloat(true);
  }
  f->settle();
  EXPECT_EQ(rec.sounds.size(), 1u);
  EXPECT_EQ(rec.count(fieldsound::land), 1);  // the first to land in the pass decides

  rec.sounds.clear();
  // A lone zombie landing gives the zombie sound instead of the ordinary landing sound.
  f->edit()->cells[5][2] = blob(ZOMBIE);
  f->edit()->cells[5][2].sety(2);
  f->edit()->cells[5][2].setfloat(true);
  f->settle();
  EXPECT_EQ(rec.sounds, std::vector<fieldsound>{fieldsound::zombieland});
}

TEST_F(Field, CheckClosesHoles) {
  f->layout({"R", "Y", "B", "R", ".", "Y", "B"});
  // Column 0 from the bottom reads B, Y, empty, R, B, Y, R; the forced height of 7 hides the hole
  // at row 2.
  f->edit()->heights[0] = 7;  // as if the hole had not been noticed
  // The check cuts the height back to the 2 blobs under the hole and marks the 4 above it loose;
  // settling then drops them by one row.
  f->check();
  EXPECT_EQ(field->height(0), 2);
  for (int y = 3; y <= 6; ++y) EXPECT_TRUE(f->cell(0, y).isfloating()) << y;
  EXPECT_FALSE(f->cell(0, 1).isfloating());
  f->settle();
  EXPECT_EQ(f->picture(7, 1), (std::vector<std::string>{".", "R", "Y", "B", "R", "Y", "B"}));
}

// ---------------------------------------------------------------------------
// Groups and clearing

TEST_F(Field, GroupsOfFourBurst) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    int cleared;
  };
  const Case cases[] = {
      {"line of four", {"YYYY"}, 4},
      {"line of three", {"YYY."}, 0},
      {"square", {"BB", "BB"}, 4},
      {"L of four", {"R..", "R..", "RR."}, 4},
      {"L of three", {"R.", "RR"}, 0},
      {"T of four", {".B.", "BBB"}, 4},
      {"uni and zombie never group", {"UUUU", "ZZZZ"}, 0},
  };
  for (const Case& c : cases) {
    fresh();
    f->layout(c.rows);
    f->update();
    // pop()'s count for a red group is 5 more than the blobs cleared, so the red L of four gives
    // 9.
    const int red = c.name == std::string("L of four") ? 5 : 0;
    EXPECT_EQ(f->pop(), c.cleared + red) << c.name;
  }
}

TEST_F(Field, TwoRedGroupsShowRunningTotals) {
  // Two separate red lines of four: 8 blobs plus 5 per red group gives 18, with one pop sound for
  // both groups and one explosion per blob.
  f->layout({"RRRR..RRRR"});
  f->update();
  EXPECT_EQ(f->pop(), 18);
  EXPECT_EQ(rec.texts, (std::vector<std::string>{"30", "57"}));
  EXPECT_EQ(rec.count(fieldsound::pop), 1);
  EXPECT_EQ(rec.counteffects("gfx/blobexplode.prt"), 8);
  EXPECT_EQ(rec.effects.front(), "gfx/blobexplode.prt@101,556/100/1/0");  // the flood starts at (2, 0)
}

TEST_F(Field, UniTakesTheColourAndBurstsNextStep) {
  // The four left blues burst and the uni between them takes their colour; with the three blues to
  // its right it makes a new group of four that bursts on the next step.
  f->layout({"BBBBUBBB"});
  f->update();
  EXPECT_EQ(f->pop(), 4);
  EXPECT_EQ(f->cell(4, 0).getcolor(), BLUE);
  EXPECT_EQ(rec.counteffects("gfx/colortouni.prt"), 1);
  f->settle();
  f->update();
  EXPECT_EQ(f->pop(), 4);
  EXPECT_EQ(f->cell(4, 0).getcolor(), EMPTY);
}

TEST_F(Field, ZombieBesideAGroupDiesUncountedAndItsColumnFalls) {
  // The zombie next to the yellow line dies without adding to pop()'s count; column 4 drops to
  // height 0 and the red above it falls to row 0 once settled.
  f->layout({"....R", "YYYYZ"});
  f->update();
  EXPECT_EQ(f->pop(), 4);
  EXPECT_EQ(f->cell(4, 0).getcolor(), EMPTY);
  EXPECT_TRUE(f->cell(4, 1).isfloating());
  EXPECT_EQ(field->height(4), 0);
  EXPECT_EQ(rec.counteffects("gfx/zombieexplode.prt"), 1);
  f->settle();
  EXPECT_EQ(f->cell(4, 0).getcolor(), RED);
}

// Rows of a column that rest on its floor: up to the first empty or loose cell.
int restingrows(fieldaccess& f, int x) {
  // Stops at the top of the field, at the first empty cell or at the first loose cell.
  int y = 0;
  while (y < FH && f.cell(x, y).getcolor() != EMPTY && !f.cell(x, y).isfloating()) ++y;
  return y;
}

TEST_F(Field, AZombieOnAnySideOfABurstGivesUpItsRow) {
  // A yellow line bursts with a zombie beside it and a blob over each; checkered filler never groups.
  struct Case {
    const char* side;
    std::vector<std::string> rows;
    std::vector<std::string> settled;  // the bottom three rows once everything has fallen
  };
  const Case cases[] = {
      {"below", {"B...", "YYYY", "ZRBR", "RBRB"}, {"....", "BRBR", "RBRB"}},
      {"left", {"RB...", "ZYYYY", "RBRBR", "BRBRB"}, {"RB...", "RBRBR", "BRBRB"}},
      {"right", {"...BR", "YYYYZ", "RBRBR", "BRBRB"}, {"...BR", "RBRBR", "BRBRB"}},
      {"above", {".B..", ".Z..", "YYYY", "RBRB"}, {"....", ".B..", "RBRB"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.side);
    fresh();
    // Each layout puts the zombie on one side of the yellow line, with filler that never forms a
    // group of four.
    f->layout(c.rows);
    f->update();
    EXPECT_EQ(f->pop(), 4);
    EXPECT_EQ(rec.counteffects("gfx/zombieexplode.prt"), 1);
    // Right after the burst each column's height is what its cells hold, so nothing lands on air.
    for (int x = 0; x < 5; ++x) EXPECT_EQ(field->height(x), restingrows(*f, x)) << "column " << x;
    f->settle();
    // picture(3, width) reads the bottom three rows, top row first.
    EXPECT_EQ(f->picture(3, static_cast<int>(c.settled[0].size())), c.settled);
    for (int x = 0; x < 5; ++x) EXPECT_EQ(field->height(x), restingrows(*f, x)) << "column " << x << " settled";
  }
}

TEST_F(Field, YellowGroupColoursARandomUniAnywhere) {
  // A seed whose first random cell lies away from the yellow line.
  std::uint32_t seed = 1;
  int rx = 0, ry = 0;
  for (;; ++seed) {
    kx_random probe(seed);
    rx = probe.rand() % 18;
    ry = probe.rand() % 17;
    if (ry >= 2) break;
  }
  f->layout({"YYYY"});
  f->edit()->cells[rx][ry] = blob(UNI);
  f->update();
  // Reseeded between update() and pop(), so only the draws made during pop are predicted by the
  // probe.
  kx_random::rules().seed(seed);
  EXPECT_EQ(f->pop(), 4);
  EXPECT_EQ(f->cell(rx, ry).getcolor(), YELLOW);
  EXPECT_EQ(rec.counteffects("gfx/colortouni.prt"), 1);
}

TEST_F(Field, BlueGroupsSlowThePair) {
  // Two blue groups lower 1.0 to 0.6; from 0.3 a single group stops at the 0.2 floor.
  f->edit()->speed = 1.0f;
  f->layout({"BBBB.BBBB"});
  f->update();
  f->pop();
  EXPECT_NEAR(field->getspeed(), 0.6f, 1e-5f);
  f->edit()->speed = 0.3f;
  f->layout({"BBBB"});
  f->update();
  f->pop();
  EXPECT_FLOAT_EQ(field->getspeed(), 0.2f);
}

TEST_F(Field, HighLevelsJoltThePicture) {
  // Each cleared blob draws a new jolt after the group's random cell.
  kx_random probe(5);
  probe.rand();
  probe.rand();
  int expected = 0;
  for (int i = 0; i < 4; ++i) expected = probe.rand() % 20 - 10;
  f->edit()->level = 13;
  f->layout({"YYYY"});
  f->update();
  kx_random::rules().seed(5);
  f->pop();
  EXPECT_EQ(field->getshake(), expected);

  f->edit()->level = 12;
  // Resets the jolt so a leftover value from level 13 cannot hide a jolt at level 12.
  f->edit()->shake = 0.0f;
  f->layout({"YYYY"});
  f->update();
  f->pop();
  EXPECT_EQ(field->getshake(), 0.0f);
}

// A plus of five red with non-grouping filler under its arms.
const std::vector<std::string> kPlus = {
    "....R", "...RRR", "...BRB", "...YBY", "...BYB",
};

TEST_F(Field, PlusShapeFiresASpecialByBlobsCleared) {
  struct Case {
    int blobs;
    int level;
  };
  // 200 blobs cleared before the plus gives a level 1 fireball, 201 gives level 2; 3 - level names
  // the other level, which must not be queued.
  for (const Case& c : {Case{200, 1}, Case{201, 2}}) {
    fresh();
    f->layout(kPlus);
    f->edit()->blobs = c.blobs;
    f->update();
    EXPECT_EQ(f->cell(4, 3).getvis(), 15);
    f->pop();
    EXPECT_TRUE(f->pending('f', c.level)) << c.blobs;
    EXPECT_FALSE(f->pending('f', 3 - c.level));
  }
}

TEST_F(Field, CascadeRaisesTheMultiplierWithItsSamples) {
  // Yellows burst; the reds above fall beside the fourth red and burst too.
  f->layout({".RRR", "YYYYR"});
  std::vector<int> results;
  std::vector<int> mults;
  for (int i = 0; i < 120; ++i) {
    // tick returns how many were cleared that frame, so only clearing frames are noted.
    const int d = field->tick(1.0f);
    if (d > 0) {
      results.push_back(d);
      mults.push_back(field->getmult());
    }
  }
  // 4 yellows, then 4 reds plus the red bonus of 5; the multiplier rises by 3 each clearing step,
  // returns to 0 once the chain ends, and the blob count 13 is the sum of both.
  EXPECT_EQ(results, (std::vector<int>{4, 9}));
  EXPECT_EQ(mults, (std::vector<int>{3, 6}));
  EXPECT_EQ(field->getmult(), 0);
  EXPECT_EQ(field->getblobs(), 13);
  EXPECT_EQ(rec.count(fieldsound::cascade1), 1);
  EXPECT_EQ(rec.count(fieldsound::pop), 2);
}

TEST_F(Field, CascadeSamplesClimbAndStayAtTheTop) {
  // Ten clearing steps in a row, each fed a new line of four.
  std::vector<fieldsound> expected = {fieldsound::cascade1, fieldsound::cascade2, fieldsound::cascade3,
                                      fieldsound::cascade4, fieldsound::cascade5, fieldsound::cascade6,
                                      fieldsound::cascade7, fieldsound::cascade8, fieldsound::cascade8};
  // An active pair parked in the top row keeps tick from throwing a new one while each step clears
  // a fresh line.
  f->edit()->pairactive = true;
  f->edit()->pair.setpos(8, 17);
  for (size_t step = 0; step < 10; ++step) {
    rec.sounds.clear();
    f->layout({"YYYY"});
    field->tick(1.0f);
    // The multiplier keeps growing, 3 per step, because every tick clears and the chain never
    // ends.
    EXPECT_EQ(field->getmult(), 3 * static_cast<int>(step + 1));
    std::vector<fieldsound> cascade;
    for (fieldsound s : rec.sounds)
      if (s != fieldsound::pop && s != fieldsound::land) cascade.push_back(s);
    if (step == 0) {
      EXPECT_TRUE(cascade.empty());
    } else {
      ASSERT_EQ(cascade.size(), 1u) << step;
      EXPECT_EQ(cascade[0], expected[step - 1]) << step;
    }
  }
}

// ---------------------------------------------------------------------------
// Specials

TEST_F(Field, FireballBurnsACross) {
  // Ten full rows of zombies across the whole width, so every burnt cell holds a blob.
  std::vector<std::string> full(10, std::string(FW, 'Z'));
  f->layout(full);
  f->edit()->blobs = 150;
  // Level 1 burns row 3 and column 5: 18 cells plus 10 minus the shared one give 27 explosions;
  // the cells above row 3 in other columns come loose, so those heights fall to 3 or less.
  EXPECT_EQ(f->fireball(5, 3, 1), 10);
  EXPECT_EQ(field->height(5), 0);
  for (int x = 0; x < FW; ++x) {
    EXPECT_EQ(f->cell(x, 3).getcolor(), EMPTY) << x;
    if (x != 5) {
      EXPECT_LE(field->height(x), 3) << x;
    }
  }
  for (int y = 0; y < FH; ++y) EXPECT_EQ(f->cell(5, y).getcolor(), EMPTY) << y;
  EXPECT_EQ(f->cell(4, 2).getcolor(), ZOMBIE);
  EXPECT_TRUE(f->cell(4, 4).isfloating());
  EXPECT_EQ(rec.counteffects("gfx/fireball.prt"), 1);
  EXPECT_EQ(rec.counteffects("gfx/blobexplode.prt"), FW + 10 - 1);
  // Burnt blobs explode after a random wait below 70 frames.
  for (const std::string& e : rec.effects) {
    if (e.rfind("gfx/blobexplode.prt", 0) != 0) continue;
    // The delay is the last '/'-separated field of the recorded effect.
    const int delay = std::stoi(e.substr(e.rfind('/') + 1));
    EXPECT_GE(delay, 0);
    EXPECT_LT(delay, VARWAITL);
  }
}

TEST_F(Field, FireballLevelTwoBurnsThreeRowsAndColumns) {
  std::vector<std::string> full(10, std::string(FW, 'Z'));
  f->layout(full);
  // Level 2 burns rows 2 to 4 and columns 4 to 6; column 3 keeps only rows 0 and 1, so its height
  // is 2.
  EXPECT_EQ(f->fireball(5, 3, 2), 20);
  for (int x = 0; x < FW; ++x)
    for (int y = 2; y <= 4; ++y) EXPECT_EQ(f->cell(x, y).getcolor(), EMPTY) << x << "," << y;
  for (int x = 4; x <= 6; ++x)
    for (int y = 0; y < FH; ++y) EXPECT_EQ(f->cell(x, y).getcolor(), EMPTY) << x << "," << y;
  EXPECT_EQ(f->cell(3, 1).getcolor(), ZOMBIE);
  EXPECT_EQ(field->height(3), 2);
  EXPECT_EQ(rec.counteffects("gfx/fireball.prt"), 3);
}

TEST_F(Field, IcingSlows) {
  struct Case {
    float before, after;
  };
  // Each icing takes 1 off the speed and clamps at 0.2: 1.21 gives 0.21, while 0.5 gives 0.2.
  for (const Case& c : {Case{3.0f, 2.0f}, Case{1.21f, 0.21f}, Case{1.2f, 0.2f}, Case{0.5f, 0.2f}}) {
    f->edit()->speed = c.before;
    EXPECT_EQ(f->icing(4, 4, 1), 20);
    EXPECT_NEAR(field->getspeed(), c.after, 1e-5f) << c.before;
  }
  int besidedial = 0;
  // Counts the icing effects shown at that place, one per call.
  for (const std::string& e : rec.effects) besidedial += e.rfind("gfx/icing.prt@700,100/", 0) == 0;
  EXPECT_EQ(besidedial, 4);
}

TEST_F(Field, ZombieKillFreesEveryThirdDiagonal) {
  std::vector<std::string> rows(FH, std::string(FW, 'Z'));
  f->layout(rows);
  // Level 1 recolours each cell whose x + y is a multiple of 3 to a colour from RED to UNI and
  // leaves every other zombie.
  EXPECT_EQ(f->zombiekill(1), 20);
  for (int x = 0; x < FW; ++x) {
    for (int y = 0; y < FH; ++y) {
      const int c = f->cell(x, y).getcolor();
      if ((x + y) % 3 == 0) {
        EXPECT_TRUE(c >= RED && c <= UNI) << x << "," << y;
      } else {
        EXPECT_EQ(c, ZOMBIE) << x << "," << y;
      }
    }
  }
}

TEST_F(Field, ZombieKillLevelTwoColoursUnisOnEvenDiagonals) {
  std::vector<std::string> rows(FH, std::string(FW, 'U'));
  f->layout(rows);
  // Level 1 has no zombies to act on here, so the unis must all stay.
  f->zombiekill(1);
  for (int x = 0; x < FW; ++x)
    for (int y = 0; y < FH; ++y) ASSERT_EQ(f->cell(x, y).getcolor(), UNI);
  // Level 2 recolours unis on even diagonals to a colour from RED to BLUE and leaves odd ones.
  f->zombiekill(2);
  for (int x = 0; x < FW; ++x) {
    for (int y = 0; y < FH; ++y) {
      const int c = f->cell(x, y).getcolor();
      if ((x + y) % 2 == 0) {
        EXPECT_TRUE(c >= RED && c <= BLUE) << x << "," << y;
      } else {
        EXPECT_EQ(c, UNI);
      }
    }
  }
}

TEST_F(Field, SpecialsRunInOrderWithTheirSamples) {
  f->layout(kPlus);
  f->update();
  f->pop();
  ASSERT_TRUE(f->pending('f', 1));
  rec.sounds.clear();
  // processextras runs the queued level 1 fireball, returns its 10, plays its sample once and
  // empties the queue.
  EXPECT_EQ(f->processextras(), 10);
  EXPECT_EQ(rec.sounds, std::vector<fieldsound>{fieldsound::fireball});
  EXPECT_FALSE(f->pending('f', 1));
}

// ---------------------------------------------------------------------------
// Zombies, panic and levels

TEST_F(Field, ZombiesQueueAndComeOneAtATime) {
  // At level 16 throwing 64 queues 69 zombies.
  f->edit()->level = 16;
  field->throwzombie(64);
  EXPECT_EQ(field->getzombies(), 69);
  f->edit()->level = 1;
  f->edit()->zombies = 0;
  // At level 1 three zombies come at times 0, 2 and 4: the first at once, then one every 2 seconds
  // of 0.5-second steps.
  field->throwzombie(3);
  float time = 0;
  std::vector<float> times;
  while (field->getzombies() > 0 && time < 20) {
    const int before = field->getzombies();
    f->zombiethrower(0.5f);
    if (field->getzombies() < before) times.push_back(time);
    time += 0.5f;
  }
  EXPECT_EQ(times, (std::vector<float>{0.0f, 2.0f, 4.0f}));
}

TEST_F(Field, ZombiesFindRoomWhenColumnsAreFull) {
  // Fourteen full columns: the zombie goes right of the drawn column, else left.
  std::vector<std::string> rows(FH, "ZZZZ.ZZZZZZZZZZ...");
  int seen[FW] = {};
  for (int i = 0; i < 200; ++i) {
    f->layout(rows);
    f->edit()->zombies = 1;
    f->edit()->zombietimer = 0;
    f->zombiethrower(0);
    for (int x = 0; x < FW; ++x)
      if (f->cell(x, 16).isfloating()) ++seen[x];
  }
  for (int x = 0; x < FW; ++x) {
    if (x == 4 || x >= 15) {
      EXPECT_GT(seen[x], 0) << x;
    } else {
      EXPECT_EQ(seen[x], 0) << x;
    }
  }
  // All full: the zombie vanishes but still counts down.
  f->layout(std::vector<std::string>(FH, std::string(FW, 'Z')));
  f->edit()->zombies = 2;
  f->edit()->zombietimer = 0;
  f->zombiethrower(0);
  // With no room at all the zombie is lost but the queue still drops from 2 to 1.
  EXPECT_EQ(field->getzombies(), 1);
}

TEST_F(Field, ZombiesSpareTheSpawnColumns) {
  // Six rows filled only in columns 8 and 9, where pairs spawn.
  std::vector<std::string> rows(6, "........ZZ........");
  int seen[FW] = {};
  for (int i = 0; i < 300; ++i) {
    f->layout(rows);
    f->edit()->zombies = 1;
    f->edit()->zombietimer = 0;
    f->zombiethrower(0);
    for (int x = 0; x < FW; ++x)
      if (f->cell(x, 16).isfloating()) ++seen[x];
  }
  EXPECT_EQ(seen[8], 0);
  EXPECT_EQ(seen[9], 0);
  EXPECT_GT(seen[7], seen[6]);  // 7 also takes the draws of 8
}

TEST_F(Field, PanicClearsTheBottomRows) {
  f->layout({"R...", "Y...", "B...", "Z...", "RYBU"});
  // Panic is not ready yet, so the call must leave the field and sounds untouched.
  field->activatepanik();
  EXPECT_EQ(f->cell(0, 0).getcolor(), RED) << "not ready: nothing";
  EXPECT_TRUE(rec.sounds.empty());
  f->edit()->panikready = true;
  field->activatepanik();
  EXPECT_FALSE(field->getpanikready());
  EXPECT_EQ(rec.sounds, std::vector<fieldsound>{fieldsound::alarm});
  EXPECT_EQ(rec.texts, std::vector<std::string>{"PANIC !!"});
  for (int x = 0; x < FW; ++x) EXPECT_EQ(field->height(x), 0);
  f->settle();
  // The bottom three rows are cleared, so the red and yellow from rows 4 and 3 settle into rows 1
  // and 0.
  EXPECT_EQ(f->picture(3, 4), (std::vector<std::string>{"....", "R...", "Y..."}));
}

TEST_F(Field, LevelUpsRaiseTheFloorSwitchAndOfferPanic) {
  struct Case {
    int newlevel;
    int rises;
    bool switched;
    bool panic;
  };
  // Each case names the new level, how many floor rows it has raised in total, and whether it
  // switches colours or offers panic.
  const Case cases[] = {{2, 0, false, false}, {5, 0, false, true},  {7, 1, false, false},
                        {9, 2, false, false}, {11, 2, true, false}, {15, 2, false, true},
                        {16, 2, true, false}, {20, 3, false, true}, {21, 3, true, false}};
  for (const Case& c : cases) {
    fresh();
    f->edit()->level = c.newlevel - 1;
    // Column 0 holds red at row 0 and a zombie at row 1; column 1 is empty, so its height equals
    // the number of rises.
    f->layout({"Z", "R"});
    field->levelup();
    EXPECT_EQ(field->getlevel(), c.newlevel);
    EXPECT_EQ(field->height(0), 2 + c.rises) << c.newlevel;
    EXPECT_EQ(field->height(1), c.rises) << c.newlevel;
    EXPECT_EQ(field->getpanikready(), c.panic) << c.newlevel;
    const bool sawswitch = std::find(rec.texts.begin(), rec.texts.end(), "Switch !!") != rec.texts.end();
    EXPECT_EQ(sawswitch, c.switched) << c.newlevel;
    EXPECT_EQ(rec.texts.front(), "Level: " + std::to_string(c.newlevel));
    if (c.switched) {
      // A switch also sets the speed to 1.2.
      EXPECT_NEAR(field->getspeed(), 1.2f, 1e-5f);
      // The old zombie was recoloured before the floor rose under it.
      EXPECT_NE(f->cell(0, 1 + c.rises).getcolor(), ZOMBIE) << c.newlevel;
    } else {
      EXPECT_EQ(f->cell(0, 1 + c.rises).getcolor(), ZOMBIE) << c.newlevel;
    }
  }
}

TEST_F(Field, RisingFloorLosesTheTopOfAFullColumn) {
  std::vector<std::string> rows(FH, "R");
  // Column 0 is full: blue in the top row, red below, and yellow in its bottom three rows; column
  // 1 holds one zombie at row 0.
  rows[0] = "B";  // top row blob, lost on the rise
  rows[FH - 1] = "YZ";
  rows[FH - 2] = "Y";
  rows[FH - 3] = "Y";
  f->layout(rows);
  f->edit()->level = 6;
  // Level 6 to 7 raises the floor once: the new bottom row holds a zombie, everything moves up a
  // row, and the blue in the top row is lost.
  field->levelup();
  EXPECT_EQ(field->height(0), 17);
  EXPECT_EQ(f->cell(0, 16).getcolor(), RED);
  EXPECT_EQ(f->cell(0, 0).getcolor(), ZOMBIE);
  EXPECT_EQ(f->cell(0, 1).getcolor(), YELLOW);
  EXPECT_EQ(field->height(1), 2);
}

// ---------------------------------------------------------------------------
// What must never happen

TEST_F(Field, APairInsideARisenStackLandsOnTop) {
  f->layout({"RR", "YY", "BB"});
  // setpos(0, 3) puts the pair in row 2, inside both stacks of height 3; falling must put it on
  // top at row 3.
  f->edit()->pair.setpos(0, 3);  // row 2: inside the stacks
  f->edit()->pair.setcolor1(ZOMBIE);
  f->edit()->pair.setcolor2(UNI);
  f->edit()->pairactive = true;
  f->fall();
  EXPECT_FALSE(field->ispairactive());
  EXPECT_EQ(f->picture(4, 2), (std::vector<std::string>{"ZU", "RR", "YY", "BB"}));
  EXPECT_EQ(field->height(0), 4);
  f->settle();
  EXPECT_EQ(field->height(1), 4);
}

TEST_F(Field, BlobsAboveAFullColumnAreLostNotWrittenOutside) {
  f->layout(std::vector<std::string>(FH, "RR"));
  // Both columns are full and the pair stands above them; the drop must keep column 0 at 17 with
  // its top red unchanged.
  f->edit()->pair.setpos(0, 17);
  f->edit()->pair.rotate();  // bottom
  f->edit()->pairactive = true;
  field->down();
  EXPECT_EQ(field->height(0), 17);
  EXPECT_EQ(f->cell(0, 16).getcolor(), RED);
}

}  // namespace

namespace {

// ---------------------------------------------------------------------------
// Whole turns through the frame step

class Played : public Field {
 protected:
  // Applies the moves to the falling pair, drops it, and runs frames until
  // the next pair falls; notes the multiplier of every step that cleared.
  void play(const std::string& moves) {
    ASSERT_TRUE(field->ispairactive());
    for (char m : moves) {
      // Unknown letters are ignored; L and R move, T turns clockwise and B counter-clockwise.
      if (m == 'L') field->move(2);
      if (m == 'R') field->move(1);
      if (m == 'T') field->rotate();
      if (m == 'B') field->rotateback();
    }
    field->down();
    // Capped at 2000 frames; stops as soon as the next pair is active or the game has ended.
    for (int i = 0; i < 2000 && !field->ispairactive() && !field->endofspace(); ++i) {
      if (field->tick(1.0f) > 0) mults.push_back(field->getmult());
    }
  }
  std::vector<int> mults;
};

TEST_F(Played, ASeededGameOfFivePairs) {
  // Seed 3 deals the pairs RR, RB, BY, YY, RR, YB.
  kx_random::rules().seed(3);
  fresh();
  // The first tick throws the first pair, as in FirstTickSpawnsAtTheTopWithAPreview.
  field->tick(1.0f);
  play("LLLLLLLL");  // RR to columns 0 and 1
  play("LLLLLL");    // RB: red beside them in column 2, blue in column 3
  play("TLLLLL");    // BY turned upright, yellow below, onto column 3
  play("RR");        // YY to columns 10 and 11
  play("LLLLLLLL");  // RR on top of the first two: five reds burst
  EXPECT_EQ(f->picture(4, 12), (std::vector<std::string>{
                                   "............",
                                   "...B........",
                                   "...Y........",
                                   "...B......YY",
                               }));
  EXPECT_EQ(mults, std::vector<int>{3});  // one clearing step of 5 + 5 red bonus
  EXPECT_EQ(field->getblobs(), 10);
  EXPECT_EQ(field->getmult(), 0);
  EXPECT_EQ(field->getlevel(), 1);
  // Only the blue, yellow, blue column 3 and the yellow pair on columns 10 and 11 remain.
  for (int x = 0; x < FW; ++x) EXPECT_EQ(field->height(x), x == 3 ? 3 : (x == 10 || x == 11) ? 1 : 0) << x;
  // The sixth pair, dealt before the clearing drew its random cell.
  EXPECT_EQ(field->getpair().getcolor1(), YELLOW);
  EXPECT_EQ(field->getpair().getcolor2(), BLUE);
  EXPECT_NEAR(field->getspeed(), 0.5f, 1e-5f);
}

// A host whose effects run for a number of frames after each one starts.
struct Effects : fieldhost, Recorder {
  // Frames left before effects stop running; each started effect resets it to 20 and the test
  // counts it down.
  int frames = 0;
  bool effectsrunning() const override { return frames > 0; }
  void started(const fieldeffect& e) override {
    Recorder::started(e);
    frames = 20;
  }
  // Counts frames the field reports as at rest.
  void rest(bool) override { ++rests; }
  int rests = 0;
};

TEST_F(Field, RunningEffectsFreezeClearingButNotThePair) {
  Effects host;
  field->setobserver(&host);
  field->sethost(&host);
  // Reds in row 0 burst on the first tick, leaving yellow and blue in row 1 waiting to fall.
  f->layout({"YBYB", "RRRR"});
  // The pair is placed far to the right so it never touches the stacks.
  f->edit()->pair.setpos(12, 10);
  f->edit()->pairactive = true;
  field->tick(1.0f);  // the reds burst and start their effects
  EXPECT_EQ(field->getmult(), 3);
  ASSERT_EQ(host.counteffects("gfx/blobexplode.prt"), 4);
  const float fy = field->getpair().getfy();
  const int rests = host.rests;
  auto frame = [&] {
    field->tick(1.0f);
    if (host.frames > 0) --host.frames;
  };
  // After 19 frames the countdown has reached 1, so effects are still running.
  for (int i = 0; i < 19; ++i) frame();
  // Frozen: the yellows have not fallen, no step cleared, the multiplier kept.
  EXPECT_EQ(f->cell(0, 1).getcolor(), YELLOW);
  EXPECT_EQ(field->getmult(), 3);
  EXPECT_EQ(host.rests, rests) << "no frame at rest while effects run";
  // Treats 32 units of fy as one row, so the sum grows as the pair moves down, including across
  // row changes.
  EXPECT_GT(field->getpair().getfy() + 32 * (9 - field->getpair().gety()), fy) << "the pair keeps falling";
  // Once the countdown ends the yellows fall to row 0 and frames at rest resume.
  for (int i = 0; i < 40; ++i) frame();
  EXPECT_FALSE(host.effectsrunning());
  EXPECT_EQ(f->cell(0, 0).getcolor(), YELLOW);
  EXPECT_GT(host.rests, rests);
}

}  // namespace
