// The driver's bot: the game's computer opponent pressing the driver's keys.
#pragma once

#include <cstdint>

#include "driverkeys.h"
#include "game/opponent.h"

// The opponent draws only from its own random stream, so its choices never
// disturb the rules' stream: a game is fixed by its seed and the strength.
class botplayer : public keysource {
 public:
  botplayer(std::uint32_t seed, int strength) : brain(seed, strength) {}

  void keys(int frame, const fieldrules& field, std::vector<driverkey>& out) override;

 private:
  opponent brain;
};
