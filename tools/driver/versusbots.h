// Both sides of a driven versus match played by seeded bots, each at its own strength.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "botplayer.h"
#include "driverkeys.h"

// Each round the bots start afresh on the new wells, seeded from the round's
// seed and their side, so a match seed gives the same match every time.
class versusbots : public versuskeys {
 public:
  versusbots(int strength1, int strength2) : strengths{strength1, strength2} {}

  void newround(int round, std::uint32_t seed) override;
  void keys(int side, int frame, const fieldrules& field, std::vector<driverkey>& out) override;

 private:
  std::array<int, 2> strengths;
  std::array<std::optional<botplayer>, 2> bots;
};
