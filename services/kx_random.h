// Seedable random streams: one for the game rules, one for particles, one for how effects are shown.
#pragma once

#include <cstdint>
#include <random>

// A stream of non-negative ints used as `rand() % n + offset`, like the C
// library's generator, but reproducible everywhere from a seed. The rules,
// the particles and the choice of how an event is shown draw from separate
// streams, so that nothing on the screen can change how a game plays.
class kx_random {
 public:
  explicit kx_random(std::uint32_t seed = 1) : engine(seed) {}

  void seed(std::uint32_t value) { engine.seed(value); }

  // A value from 0 to 2^31 - 1.
  int rand() { return static_cast<int>(engine() >> 1); }

  static kx_random& rules();
  static kx_random& particles();
  static kx_random& effects();

 private:
  std::mt19937 engine;
};
