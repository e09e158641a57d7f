// Seeding and asking the two bots of a driven match.
#include "versusbots.h"

void versusbots::newround(int, std::uint32_t seed) {
  // Apart from each other, and from the pair seed the round gives both wells.
  const std::uint32_t salts[] = {0x1B56C4E9u, 0x68E31DA4u};
  for (int side = 0; side < 2; ++side) bots[side].emplace(seed ^ salts[side], strengths[side]);
}

void versusbots::keys(int side, int frame, const fieldrules& field, std::vector<driverkey>& out) {
  if (bots[side]) bots[side]->keys(frame, field, out);
}
