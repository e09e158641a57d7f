// A versus round on hand-built wells: cascades send zombies that land only at rest, cancelling, and the round's end.
#include "game/versusround.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/fieldrules.h"
#include "game/scorekeeper.h"

namespace {

// A staircase of `steps` columns: clearing column 0's four reds drops the blob
// above them beside column 1's three of that colour, which clear in turn, and
// so on: a cascade of `steps` clearing steps, each of four blobs (a red one
// five more). Nothing else touches, so nothing clears before the first tick.
fieldposition staircase(int steps) {
  const char colours[] = {'R', 'Y', 'B'};
  std::vector<std::string> rows(5, std::string(steps, '.'));  // rows[4] is row 0
  for (int x = 0; x < steps; ++x) {
    const char own = colours[x % 3];
    const char next = colours[(x + 1) % 3];
    for (int y = 0; y < 3; ++y) rows[4 - y][x] = own;
    if (x == 0) {
      rows[4 - 3][0] = own;
      rows[0][0] = next;
    } else if (x + 1 < steps) {
      rows[4 - 3][x] = next;
    }
  }
  fieldposition p;
  p.layout(rows);
  return p;
}

int zombiecells(const fieldrules& field) {
  int n = 0;
  for (int x = 0; x < FW; ++x) {
    for (int y = 0; y < FH; ++y) n += field.cell(x, y).getcolor() == ZOMBIE;
  }
  return n;
}

// The zombies a staircase of four-blob steps sends, red steps with their bonus.
int staircasezombies(int steps, int fromstep = 1) {
  int n = 0;
  for (int chain = fromstep; chain <= steps; ++chain) n += zombieexchange::zombiesfor(chain % 3 == 1 ? 9 : 4, chain);
  return n;
}

struct Sides {
  fieldrules field0, field1;
  scorekeeper score0, score1;
};

TEST(VersusRound, ACascadeSendsZombiesThatLandOnlyOnceTheOtherPairHasLanded) {
  Sides s;
  s.field0.setposition(staircase(7));
  versusround round(s.field0, s.score0, s.field1, s.score1, 3);

  int firstdrop = -1;
  int longest = 0;
  int cascadesent = -1;  // what side 0 sent by the end of its cascade
  int thrown = 0;
  for (int frame = 0; frame < 20000 && !round.over() && round.exchange().received(1) < staircasezombies(7); ++frame) {
    const bool falling = s.field1.ispairactive();
    const bool settling = s.field1.issettling();
    const versusround::frame f = round.step(1.0f);
    thrown += f.thrown[1];
    longest = std::max(longest, s.field0.getmult() / MULTSTEP);
    if (longest > 0 && s.field0.getmult() == 0 && cascadesent < 0) cascadesent = round.exchange().sent(0);
    if (f.dropped[1] == 0) continue;
    ASSERT_FALSE(falling) << "frame " << frame;
    ASSERT_FALSE(settling) << "frame " << frame;
    ASSERT_LE(f.dropped[1], ZOMBIEDROP);
    if (firstdrop < 0) {
      firstdrop = frame;
      // The first drop lands whole, and side 1's next pair comes before any more.
      while (!s.field1.ispairactive() && !round.over()) thrown += round.step(1.0f).thrown[1];
      // The thrower drops a zombie every ZOMBIEWAIT frames into a drawn
      // column, and one dropped on a zombie still in the top cell takes its
      // place: a few of a drop can be lost, as in one-player play.
      EXPECT_GT(zombiecells(s.field1), ZOMBIEDROP / 2);
      EXPECT_LE(zombiecells(s.field1), ZOMBIEDROP);
      EXPECT_EQ(round.exchange().received(1), ZOMBIEDROP);
    }
  }
  EXPECT_EQ(longest, 7);
  EXPECT_EQ(cascadesent, staircasezombies(7));
  EXPECT_GT(cascadesent, 150);
  EXPECT_EQ(round.exchange().received(0), 0);
  // Side 1's first pair was falling when the cascade ran, and it falls for
  // hundreds of frames: nothing dropped before it landed.
  EXPECT_GT(firstdrop, 500);
  EXPECT_EQ(round.exchange().received(1) + round.exchange().waiting(1), round.exchange().sent(0));
  // Side 1 clears nothing and gains no level: all it throws in was sent to it.
  EXPECT_EQ(s.field1.getlevel(), 1);
  EXPECT_EQ(thrown + s.field1.getzombies(), round.exchange().received(1));
}

TEST(VersusRound, SendingBackCancelsWhatWaits) {
  Sides s;
  s.field0.setposition(staircase(7));
  // The same first two steps, cleared in the same frames on the other side.
  s.field1.setposition(staircase(2));
  versusround round(s.field0, s.score0, s.field1, s.score1, 3);
  for (int frame = 0; frame < 400; ++frame) round.step(1.0f);
  const zombieexchange& x = round.exchange();
  EXPECT_EQ(x.sent(1), staircasezombies(2));
  EXPECT_EQ(x.cancelled(1), staircasezombies(2));
  EXPECT_EQ(x.cancelled(0), 0);
  EXPECT_EQ(x.waiting(0) + x.received(0), 0);
  EXPECT_EQ(x.waiting(1) + x.received(1), staircasezombies(7) - staircasezombies(2));
}

TEST(VersusRound, BothSidesGetTheSamePairs) {
  Sides s;
  s.field0.setposition(staircase(7));
  versusround round(s.field0, s.score0, s.field1, s.score1, 11);
  // Side 0 is busy with its cascade and its zombies' columns; side 1 idles.
  std::vector<std::pair<int, int>> pairs0, pairs1;
  bool active0 = false, active1 = false;
  for (int frame = 0; frame < 30000 && !round.over() && pairs1.size() < 6; ++frame) {
    round.step(1.0f);
    if (s.field0.ispairactive() && !active0) {
      pairs0.emplace_back(s.field0.getpair().getcolor1(), s.field0.getpair().getcolor2());
      s.field0.down();
    }
    if (s.field1.ispairactive() && !active1) {
      pairs1.emplace_back(s.field1.getpair().getcolor1(), s.field1.getpair().getcolor2());
      for (int i = 0; i < 5; ++i) s.field1.move(2);
      s.field1.down();
    }
    active0 = s.field0.ispairactive();
    active1 = s.field1.ispairactive();
  }
  ASSERT_GE(pairs1.size(), 6u);
  pairs0.resize(std::min(pairs0.size(), pairs1.size()));
  pairs1.resize(pairs0.size());
  EXPECT_EQ(pairs0, pairs1);
}

struct EndCase {
  const char* name;
  bool full0, full1;
  int winner;
};

TEST(VersusRound, AFullWellEndsTheRoundForTheOther) {
  const EndCase cases[] = {
      {"side 0 full", true, false, 1},
      {"side 1 full", false, true, 0},
      {"both full in the same frame", true, true, DRAW},
  };
  // A column standing to the top takes a spawn cell.
  const std::vector<std::string> tower(FH, std::string(SPAWNX, '.') + "Z");
  for (const EndCase& c : cases) {
    Sides s;
    if (c.full0) s.field0.setposition(fieldposition::fromrows(tower));
    if (c.full1) s.field1.setposition(fieldposition::fromrows(tower));
    versusround round(s.field0, s.score0, s.field1, s.score1, 5);
    // The first frame finds the spawn taken, the next one runs whole and ends the round.
    EXPECT_FALSE(round.step(1.0f).over) << c.name;
    const versusround::frame last = round.step(1.0f);
    EXPECT_TRUE(last.over) << c.name;
    EXPECT_EQ(last.winner, c.winner) << c.name;
    EXPECT_EQ(round.winner(), c.winner) << c.name;
    EXPECT_EQ(round.frames(), 2) << c.name;
    // A round that is over steps nothing.
    const fieldstate before = s.field0.state();
    EXPECT_TRUE(round.step(1.0f).over) << c.name;
    EXPECT_EQ(round.frames(), 2) << c.name;
    EXPECT_EQ(s.field0.state().pair.getfy(), before.pair.getfy()) << c.name;
  }
}

TEST(VersusRound, TheLastFrameRunsWholeOnTheWinningSide) {
  Sides s;
  s.field1.setposition(fieldposition::fromrows(std::vector<std::string>(FH, std::string(SPAWNX, '.') + "Z")));
  // Side 0's cascade starts in the frame that ends the round: it still scores.
  versusround round(s.field0, s.score0, s.field1, s.score1, 5);
  round.step(1.0f);
  s.field0.setposition(staircase(3));
  const versusround::frame last = round.step(1.0f);
  EXPECT_TRUE(last.over);
  EXPECT_TRUE(last.scored[0]);
  EXPECT_GT(s.score0.getpoints(), 0);
}

}  // namespace
