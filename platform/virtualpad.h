// A game controller made in software and worked by commands, for end-to-end tests.
#pragma once

#include <string>

namespace platform {

// When the test build names a pipe (setpipe), the game reads lines from it and plugs in,
// presses and unplugs virtual controllers through SDL's joystick layer, so the
// controllers' events travel the same road as a real one's. Lines:
//   [N] plug | [N] unplug | [N] press BUTTON | [N] release BUTTON | [N] stick X Y
// N (1 to PADS, default 1) says which of the test's controllers the line is for.
// BUTTON is SDL's controller button name (a, b, x, start, back, dpleft, ...) or a
// trigger's (lefttrigger, righttrigger: pulled all the way, let go to rest);
// X and Y are the left stick's axis values (-32768..32767).
class virtualpad {
 public:
  static constexpr int PADS = 4;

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
  struct pad {
    void* joystick = nullptr;  // the SDL_Joystick that sets its buttons, while plugged
    int instance = -1;
  };
  static void plug(pad& p);
  static void unplug(pad& p);
  static void press(const pad& p, const std::string& name, bool down);

  int fd = -1;
  std::string pending;
  pad pads[PADS];
};

}  // namespace platform
