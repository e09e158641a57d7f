// Frame timing on the high-resolution counter.
#include "platform/kx_timer.h"

void kx_timer::Init(const float& rate, const platform::Clock& source) {
  clock = &source;
  framerate = rate;
  lastcount = clock->ticks();
  frequency = clock->ticksPerSecond();
}

void kx_timer::SetSpeedFactor() {
  currentcount = clock->ticks();
  speedfactor =
      static_cast<float>(static_cast<double>(currentcount - lastcount) / (static_cast<double>(frequency) / framerate));
  fps = framerate / speedfactor;
  // A counter that has not moved still lets the game advance.
  if (speedfactor <= 0.0f) speedfactor = 1.0f;
  lastcount = currentcount;
}

void kx_timer::skip() { lastcount = clock->ticks(); }
