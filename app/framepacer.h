// Holds the frame rate down to the display's: sleeps out the rest of each frame when vsync does not.
#pragma once

#include <chrono>

class framepacer {
 public:
  explicit framepacer(double framespersecond = 60.0);

  // With vsync the swap itself waits for the display, and the pacer stands aside.
  void setvsync(bool on) { vsync = on; }
  bool getvsync() const { return vsync; }
  // Called once per frame after the swap: sleeps until the next frame is due.
  void wait();

 private:
  using clock = std::chrono::steady_clock;
  clock::duration period;
  clock::time_point due{};
  bool vsync = false;
};
