// The computer opponent on real rules: it plays whole games at a person's pace, takes what clears and looks ahead.
#include "game/opponent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/fieldaction.h"
#include "game/fieldposition.h"
#include "game/fieldrules.h"
#include "game/scorekeeper.h"
#include "services/kx_random.h"

namespace {

// One input as the game took it: its frame and what the field offered then.
struct input {
  int frame;
  fieldaction action;
  bool pairactive;
  bool panicready;
  int pairage;  // frames since the pair came
};

struct game {
  std::vector<input> inputs;
  int frames = 0;
  bool ended = false;
  long long mosttried = 0;  // placements tried in one frame, at most
};

// The game's play frame: the rules' step and scoring, then the opponent's input for the next frame.
game play(std::uint32_t seed, int strength, int maxframes = 400000) {
  kx_random::rules().seed(seed);
  fieldrules field;
  scorekeeper score;
  opponent bot(seed, strength);
  game g;
  int pairage = 0;
  while (g.frames < maxframes) {
    ++g.frames;
    const bool over = field.endofspace();
    score.afterstep(field, field.tick(1.0f));
    if (over) {
      g.ended = true;
      break;
    }
    pairage = field.ispairactive() ? pairage + 1 : 0;
    const long long before = bot.gettried();
    const std::optional<fieldaction> a = bot.act(field);
    g.mosttried = std::max(g.mosttried, bot.gettried() - before);
    if (!a) continue;
    g.inputs.push_back({g.frames, *a, field.ispairactive(), field.getpanikready(), pairage});
    apply(field, *a);
  }
  return g;
}

TEST(Opponent, PlaysWholeGamesOnlyAsAPersonCould) {
  for (int strength = opponent::WEAKEST; strength <= opponent::STRONGEST; ++strength) {
    const opponent::manner& m = opponent::mannerof(strength);
    for (std::uint32_t seed : {3u, 11u}) {
      const game g = play(seed, strength);
      const std::string which = "strength " + std::to_string(strength) + " seed " + std::to_string(seed);
      EXPECT_TRUE(g.ended) << which;
      ASSERT_GT(g.inputs.size(), 100u) << which;
      EXPECT_LE(g.mosttried, m.budget) << which << ": the search must be spread over frames";
      int last = -m.interval;
      for (const input& i : g.inputs) {
        EXPECT_GE(i.frame - last, m.interval) << which << " frame " << i.frame;
        last = i.frame;
        if (i.action == fieldaction::panic) {
          EXPECT_TRUE(i.panicready) << which << " frame " << i.frame;
          continue;
        }
        EXPECT_TRUE(i.pairactive) << which << " frame " << i.frame;
        EXPECT_GE(i.pairage, m.reaction) << which << " frame " << i.frame;
      }
    }
  }
}

// Each strength is quicker, surer and looks at least as far as the one below, and none presses
// faster than a person can: 12 inputs a second at most, at the game's 60 frames a second.
TEST(Opponent, StrengthsRiseInEveryMannerAtAHumanRate) {
  for (int s = opponent::WEAKEST; s < opponent::STRONGEST; ++s) {
    const opponent::manner& weaker = opponent::mannerof(s);
    const opponent::manner& stronger = opponent::mannerof(s + 1);
    EXPECT_GT(weaker.interval, stronger.interval) << s;
    EXPECT_GT(weaker.reaction, stronger.reaction) << s;
    EXPECT_GT(weaker.careless, stronger.careless) << s;
    EXPECT_GE(weaker.noise, stronger.noise) << s;
    EXPECT_LE(weaker.depth, stronger.depth) << s;
  }
  for (int s = opponent::WEAKEST; s <= opponent::STRONGEST; ++s)
    EXPECT_GE(opponent::mannerof(s).interval, 60 / 12) << s;
}

TEST(Opponent, TheSameSeedPlaysTheSameGame) {
  for (int strength = opponent::WEAKEST; strength <= opponent::STRONGEST; ++strength) {
    const game a = play(5, strength, 6000);
    const game b = play(5, strength, 6000);
    ASSERT_EQ(a.inputs.size(), b.inputs.size()) << strength;
    for (size_t i = 0; i < a.inputs.size(); ++i) {
      EXPECT_EQ(a.inputs[i].frame, b.inputs[i].frame) << strength << " input " << i;
      EXPECT_EQ(a.inputs[i].action, b.inputs[i].action) << strength << " input " << i;
    }
  }
}

// Panic offered and no pair falling: the weaker use it at once, the stronger only on a high stack.
TEST(Opponent, PanicWhenOfferedAndWorthIt) {
  struct Case {
    int strength;
    int stack;  // height of column 0
    bool panics;
  };
  const Case cases[] = {{1, 2, true}, {2, 2, true}, {3, 2, false}, {4, 2, false}, {3, FH - 3, true}, {4, FH - 3, true}};
  for (const Case& c : cases) {
    kx_random::rules().seed(4);
    fieldposition p = fieldposition::fromrows(std::vector<std::string>(c.stack, "Y"));
    p.panikready = true;
    p.pairactive = false;
    fieldrules field(p);
    opponent bot(9, c.strength);
    std::vector<fieldaction> got;
    for (int frame = 0; frame < 200; ++frame) {
      if (const std::optional<fieldaction> a = bot.act(field)) {
        got.push_back(*a);
        apply(field, *a);
      }
    }
    EXPECT_EQ(got, c.panics ? std::vector<fieldaction>{fieldaction::panic} : std::vector<fieldaction>{})
        << "strength " << c.strength << " stack " << c.stack;
  }
}

// A field to decide on: the rows given, the pair just come at the spawn with its colours, the next pair's too.
class Decision : public ::testing::Test {
 protected:
  void SetUp() override { kx_random::rules().seed(2); }

  void start(const std::vector<std::string>& rows, int c1, int c2, int n1, int n2) {
    fieldposition p = fieldposition::fromrows(rows);
    p.pair.setpos(SPAWNX, SPAWNROW + 1);
    p.pair.setcolor1(c1);
    p.pair.setcolor2(c2);
    p.nextpair.setpos(SPAWNX, SPAWNROW + 1);
    p.nextpair.setcolor1(n1);
    p.nextpair.setcolor2(n2);
    p.pairactive = true;
    field.setposition(p);
  }

  // Plays until `pairs` pairs have landed and everything settled; the longest cascade seen, in clearing steps.
  int landpairs(opponent& bot, int pairs) {
    int cascade = 0;
    bool active = true;
    for (int frame = 0; frame < 20000; ++frame) {
      field.tick(1.0f);
      cascade = std::max(cascade, field.getmult() / MULTSTEP);
      if (active && !field.ispairactive()) --pairs;
      active = field.ispairactive();
      if (pairs == 0 && !field.issettling() && field.getmult() == 0) return cascade;
      if (const std::optional<fieldaction> a = bot.act(field)) {
        apply(field, *a);
        if (active && !field.ispairactive()) --pairs;  // dropped
        active = field.ispairactive();
      }
    }
    ADD_FAILURE() << "the pairs never landed";
    return cascade;
  }

  fieldrules field;
};

// Three yellows stand in column 3; nothing else matches. The strongest puts its yellow there.
TEST_F(Decision, TheStrongestCompletesAGroupOfFour) {
  const std::vector<std::string> rows = {
      "...Y..............",
      "...Y..............",
      "RB.YBRBR..RBRB..RB",
  };
  for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
    start(rows, YELLOW, RED, BLUE, BLUE);
    opponent bot(seed, opponent::STRONGEST);
    landpairs(bot, 1);
    EXPECT_EQ(field.getblobs(), 4) << "seed " << seed;
  }
}

// Blues lie in column 5, so the blue pair clears four at once there. In column 1 it makes a base
// instead, on which the next pair (red below, yellow on top) sets off two clearing steps: reds beside
// column 0, then the yellow falling into column 0's yellows. Only looking at the next pair finds that.
TEST_F(Decision, LookingAheadPrefersACascadeToAPlainClear) {
  const std::vector<std::string> rows = {
      "Y.....", "R.....", "R.....", "R.....", "Y....B", "Y....B",
  };
  struct Case {
    int strength;
    int cascade;  // clearing steps of the two pairs, at most
  };
  for (const Case c : {Case{opponent::STRONGEST, 2}, Case{opponent::STRONGEST - 1, 1}}) {
    start(rows, BLUE, BLUE, RED, YELLOW);
    opponent bot(7, c.strength);
    EXPECT_EQ(landpairs(bot, 2), c.cascade) << "strength " << c.strength;
  }
}

}  // namespace
