// A game controller made in software and worked by commands, for end-to-end tests.
#pragma once

#include <string>

namespace platform {

// When the test build names a pipe (setpipe), the game reads lines from it and plugs in,
// presses and unplugs a virtual controller through SDL's joystick layer, so the
// controller's events travel the same road as a real one's. Lines:
//   plug | unplug | press BUTTON | release BUTTON | stick X Y
// BUTTON is SDL's controller button name (a, b, x, start, back, dpleft, ...) or a
// trigger's (lefttrigger, righttrigger: pulled all the way, let go to rest);
// X and Y are the left stick's axis values (-32768..32767).
class virtualpad {
 public:
  virtualpad() = default;
  ~virtualpad();
  virtualpad(const virtualpad&) = delete;
  virtualpad& operator=(const virtualpad&) = delete;

  // The pipe that every pad opens from now on; only the tests' copy of the game names one.
  static void setpipe(std::string path);
  // Opens the pipe named by setpipe, if any; needs the joystick subsystem.
  void open();
  // Carries out the commands that have arrived since the last call.
  void poll();
  void close();

 private:
  void run(const std::string& line);
  void unplug();

  int fd = -1;
  std::string pending;
  void* joystick = nullptr;  // the SDL_Joystick of the plugged pad
  int instance = -1;
};

}  // namespace platform
