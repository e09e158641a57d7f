// The high-resolution counter that the frame timer measures with.
#pragma once

#include <cstdint>

namespace platform {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::int64_t ticks() const;
  virtual std::int64_t ticksPerSecond() const;

  // The machine's monotonic high-resolution counter.
  static const Clock& system();
};

}  // namespace platform
