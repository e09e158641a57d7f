// Measures each frame and turns it into the speed factor (1.0 per sixtieth of a second).
#pragma once

#include <cstdint>

#include "platform/clock.h"

class kx_timer {
 public:
  void Init(const float& rate, const platform::Clock& source = platform::Clock::system());
  // Closes the current interval; called once at the very end of every frame.
  void SetSpeedFactor();
  // Starts a new interval now and keeps the speed factor: time spent waiting
  // on a screen that did not change is not time the game should catch up on.
  void skip();

  float framerate = 0.0f;
  float fps = 0.0f;
  std::int64_t frequency = 0;
  std::int64_t currentcount = 0;
  std::int64_t lastcount = 0;
  float speedfactor = 1.0f;

 private:
  const platform::Clock* clock = &platform::Clock::system();
};
