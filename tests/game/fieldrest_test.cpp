// The moment a well is at rest (where versus drops the zombies it was sent), and zombies received from the other well.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "game/fieldrules.h"
#include "services/kx_random.h"
#include "support/fieldfixture.h"

namespace {

class FieldRest : public FieldFixture {};

struct RestCase {
  const char* name;
  std::function<void(fieldposition&)> change;
  bool atrest;
};

TEST_F(FieldRest, OnlyWhenNothingIsUnderWay) {
  const RestCase cases[] = {
      {"a fresh well", [](fieldposition&) {}, true},
      {"a landed pair on the stacks", [](fieldposition& p) { p.layout({"RY"}); }, true},
      {"a pair falling", [](fieldposition& p) { p.pairactive = true; }, false},
      {"blobs settling", [](fieldposition& p) { p.settling = true; }, false},
      {"zombies queued", [](fieldposition& p) { p.zombies = 1; }, false},
      {"a cascade under way", [](fieldposition& p) { p.mult = MULTSTEP; }, false},
      {"a full well", [](fieldposition& p) { p.nospace = true; }, false},
  };
  for (const RestCase& c : cases) {
    fresh();
    c.change(*f->edit());
    EXPECT_EQ(field->atrest(), c.atrest) << c.name;
  }
}

// Over whole games: a well is at rest before a frame exactly when that frame
// throws the next pair (or finds the spawn taken and ends the game). A throw
// is seen by its draws from the pair stream, since a pair thrown onto a high
// stack may land in the frame it came.
bool drawn(const kx_random& before, const kx_random& after) {
  kx_random a = before, b = after;
  return a.rand() != b.rand();
}

TEST_F(FieldRest, IsTheFrameBeforeTheNextPairIsThrown) {
  for (int game = 0; game < 3; ++game) {
    fresh();
    kx_random pairs(40 + game), chance(50 + game);
    field->setstreams(pairs, chance);
    int throws = 0, rests = 0, cleared = 0;
    for (int frame = 0; frame < 60000 && !field->endofspace(); ++frame) {
      const bool rest = field->atrest();
      const kx_random before = pairs;
      cleared += field->tick(1.0f);
      const bool thrown = drawn(before, pairs);
      ASSERT_EQ(rest, thrown || field->endofspace()) << "game " << game << " frame " << frame;
      throws += thrown;
      rests += rest;
      // Pairs spread over the columns, so that groups clear and cascades
      // run; one in three drops at once, the others fall until they land.
      if (!thrown) continue;
      const int shift = (throws * 7) % 13 - 6;
      for (int i = 0; i < std::abs(shift); ++i) field->move(shift > 0 ? 1 : 2);
      if (throws % 2 == 0) field->rotate();
      if (throws % 3 == 0) field->down();
      if (throws % 7 == 0) field->throwzombie(3);
    }
    EXPECT_TRUE(field->endofspace()) << game;
    EXPECT_GT(throws, 20) << game;
    EXPECT_GT(cleared, 0) << game;
    EXPECT_EQ(rests, throws + 1) << game;
  }
}

TEST_F(FieldRest, ReceivedZombiesComeWithoutTheLevelsExtra) {
  for (int level : {1, ZOMBIELEVEL, ZOMBIELEVEL + 1, 25}) {
    fresh();
    f->edit()->level = level;
    field->receivezombies(7);
    EXPECT_EQ(field->getzombies(), 7) << level;
    field->throwzombie(7);
    EXPECT_EQ(field->getzombies(), level > ZOMBIELEVEL ? 7 + 7 + EXTRAZOMBIES : 14) << level;
  }
}

TEST_F(FieldRest, ReceivedZombiesAreThrownAndHoldTheNextPairBack) {
  field->receivezombies(4);
  EXPECT_FALSE(field->atrest());
  int frame = 0;
  for (; frame < 2000 && !field->ispairactive(); ++frame) field->tick(1.0f);
  int zombies = 0;
  for (int x = 0; x < FW; ++x) {
    for (int y = 0; y < FH; ++y) zombies += field->cell(x, y).getcolor() == ZOMBIE;
  }
  EXPECT_EQ(zombies, 4);
  EXPECT_EQ(field->getzombies(), 0);
  EXPECT_TRUE(field->ispairactive());
}

}  // namespace
