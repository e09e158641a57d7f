// A well's random streams: pair colours from one, every other draw of its rules from the other.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/fieldrules.h"
#include "services/kx_random.h"

namespace {

using colours = std::pair<int, int>;

// Plays a well until it has thrown `count` pairs, dropping each at once;
// before every pair after the first it queues `zombies` zombies, whose
// columns the well draws. Returns the pairs' colours in order.
std::vector<colours> pairsof(fieldrules& well, int count, int zombies) {
  std::vector<colours> seen;
  bool wasactive = false;
  for (int frame = 0; frame < 20000 && static_cast<int>(seen.size()) < count; ++frame) {
    well.tick(1.0f);
    if (well.ispairactive() && !wasactive) {
      seen.emplace_back(well.getpair().getcolor1(), well.getpair().getcolor2());
      well.down();
      if (zombies > 0) well.throwzombie(zombies);
    }
    wasactive = well.ispairactive();
    if (well.endofspace()) break;
  }
  return seen;
}

TEST(FieldStreams, PairStreamsSeededAlikeGiveTheSamePairsWhateverElseIsDrawn) {
  kx_random pairsa(5), pairsb(5), chancea(11), chanceb(99);
  fieldrules quiet, busy;
  quiet.setstreams(pairsa, chancea);
  busy.setstreams(pairsb, chanceb);
  const kx_random globalbefore = kx_random::rules();

  const std::vector<colours> a = pairsof(quiet, 12, 0);
  const std::vector<colours> b = pairsof(busy, 12, 4);

  ASSERT_EQ(a.size(), 12u);
  EXPECT_EQ(a, b);
  EXPECT_FALSE(busy.endofspace());
  // The busy well drew its zombies' columns from its own chance stream...
  kx_random untouched(99);
  EXPECT_NE(chanceb.rand(), untouched.rand());
  // ...and neither well drew from the rules' stream.
  kx_random globalafter = kx_random::rules();
  kx_random expected = globalbefore;
  EXPECT_EQ(globalafter.rand(), expected.rand());
}

TEST(FieldStreams, PairsComeFromThePairStreamInOrder) {
  kx_random pairs(23), chance(1), replay(23);
  fieldrules well;
  well.setstreams(pairs, chance);
  const std::vector<colours> seen = pairsof(well, 5, 2);
  ASSERT_EQ(seen.size(), 5u);
  // The first throw draws the pair and then its preview: each pair is the next two draws.
  for (const colours& c : seen) {
    const int first = replay.rand() % 4 + 1;
    const int second = replay.rand() % 4 + 1;
    EXPECT_EQ(c, colours(first, second));
  }
}

TEST(FieldStreams, DifferentPairSeedsGiveDifferentPairs) {
  kx_random pairsa(5), pairsb(6), chance(1);
  fieldrules a, b;
  a.setstreams(pairsa, chance);
  b.setstreams(pairsb, chance);
  EXPECT_NE(pairsof(a, 12, 0), pairsof(b, 12, 0));
}

}  // namespace
