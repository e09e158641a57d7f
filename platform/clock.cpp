// The counter on SDL's performance counter.
#include "platform/clock.h"

#include <SDL.h>

namespace platform {

std::int64_t Clock::ticks() const { return static_cast<std::int64_t>(SDL_GetPerformanceCounter()); }

std::int64_t Clock::ticksPerSecond() const { return static_cast<std::int64_t>(SDL_GetPerformanceFrequency()); }

const Clock& Clock::system() {
  static const Clock clock;
  return clock;
}

}  // namespace platform
