// Sleeping to a fixed frame rate instead of spinning.
#include "app/framepacer.h"

#include <thread>

framepacer::framepacer(double framespersecond)
    : period(std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / framespersecond))) {}

void framepacer::wait() {
  if (vsync) return;
  const clock::time_point now = clock::now();
  due += period;
  // A frame that ran late starts a new schedule rather than rushing to catch up.
  if (due <= now || due > now + 2 * period) {
    due = now;
    return;
  }
  std::this_thread::sleep_until(due);
}
