// Sleeping to a fixed frame rate instead of spinning.
#include "app/framepacer.h"

#include <thread>

framepacer::framepacer(double framespersecond, std::function<clock::time_point()> now,
                       std::function<void(clock::time_point)> sleepuntil)
    : period(std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / framespersecond))),
      now(std::move(now)),
      sleepuntil(sleepuntil ? std::move(sleepuntil) : [](clock::time_point t) { std::this_thread::sleep_until(t); }) {}

void framepacer::wait() {
  if (vsync) return;
  const clock::time_point at = now();
  due += period;
  // A frame that ran late starts a new schedule rather than rushing to catch up.
  if (due <= at || due > at + 2 * period) {
    due = at;
    return;
  }
  sleepuntil(due);
}
