// Holds the frame rate down to the display's: sleeps out the rest of each frame when vsync does not.
#pragma once

#include <chrono>
#include <functional>

class framepacer {
 public:
  using clock = std::chrono::steady_clock;
  // The clock and the sleep are the machine's; tests pass their own.
  explicit framepacer(double framespersecond = 60.0, std::function<clock::time_point()> now = clock::now,
                      std::function<void(clock::time_point)> sleepuntil = nullptr);

  // With vsync the swap itself waits for the display, and the pacer stands aside.
  void setvsync(bool on) { vsync = on; }
  bool getvsync() const { return vsync; }
  // Called once per frame after the swap: sleeps until the next frame is due.
  void wait();

 private:
  clock::duration period;
  clock::time_point due{};
  bool vsync = false;
  std::function<clock::time_point()> now;
  std::function<void(clock::time_point)> sleepuntil;
};
