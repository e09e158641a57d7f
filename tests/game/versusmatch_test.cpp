// A versus match's rounds: first to N, draws replayed, the winner, and each round's seed.
#include "game/versusmatch.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// One table row: the rounds to win asked for, the results fed to roundover in order, and the
// expected end, winner and wins per side, with DRAW as the winner while nobody has won.
struct MatchCase {
  const char* name;
  int roundstowin;
  std::vector<int> results;  // fed in order
  bool over;
  int winner;
  int wins0, wins1;
};

TEST(VersusMatch, RoundsDecideTheMatch) {
  // For example, "first to three" feeds 1, 1, DRAW, 0, 1: the draw counts for nobody, so side 1
  // reaches three wins only on the fifth result.
  const MatchCase cases[] = {
      {"one round", 1, {1}, true, 1, 0, 1},
      {"no round yet", 2, {}, false, DRAW, 0, 0},
      {"first to two, one each", 2, {0, 1}, false, DRAW, 1, 1},
      {"first to two", 2, {0, 1, 0}, true, 0, 2, 1},
      {"a draw counts for nobody", 1, {DRAW}, false, DRAW, 0, 0},
      {"a draw is replayed", 1, {DRAW, 0}, true, 0, 1, 0},
      {"first to three", 3, {1, 1, DRAW, 0, 1}, true, 1, 1, 3},
      {"rounds after the end are ignored", 1, {0, 1, 1}, true, 0, 1, 0},
      {"too many rounds to win clamps to three", 9, {0, 0, 0}, true, 0, 3, 0},
      {"too few clamps to one", 0, {1}, true, 1, 0, 1},
  };
  for (const MatchCase& c : cases) {
    // A fresh match per case, so no case's rounds carry into the next.
    versusmatch m(1, c.roundstowin);
    for (int r : c.results) m.roundover(r);
    EXPECT_EQ(m.over(), c.over) << c.name;
    EXPECT_EQ(m.winner(), c.winner) << c.name;
    EXPECT_EQ(m.wins(0), c.wins0) << c.name;
    EXPECT_EQ(m.wins(1), c.wins1) << c.name;
  }
}

TEST(VersusMatch, KeepsEveryRoundInOrder) {
  versusmatch m(1, 2);
  m.roundover(1);
  m.roundover(DRAW);
  m.roundover(7);  // no side: a draw
  m.roundover(1);
  // The stray 7 is kept as DRAW, and roundsplayed counts draws as rounds.
  EXPECT_EQ(m.rounds(), (std::vector<int>{1, DRAW, DRAW, 1}));
  EXPECT_EQ(m.roundsplayed(), 4);
}

TEST(VersusMatch, EveryRoundHasItsOwnSeedAndAMatchSeedRepeatsThem) {
  versusmatch a(42, 3), b(42, 3), other(43, 3);
  std::set<std::uint32_t> seen;
  for (int result : {0, DRAW, 1, 0, 1}) {
    EXPECT_EQ(a.roundseed(), b.roundseed());
    EXPECT_NE(a.roundseed(), other.roundseed());
    seen.insert(a.roundseed());
    // All three matches get the same result each round, so any seed difference comes from the
    // match seed alone; five distinct seeds show that even a drawn round moves on to a new one.
    for (versusmatch* m : {&a, &b, &other}) m->roundover(result);
  }
  EXPECT_EQ(seen.size(), 5u);
}

}  // namespace
