// A window system with no display at all, for headless runs: every window request fails.
#pragma once

#include "platform/windowsystem.h"

namespace platform {

// What the engine uses until the program hands it a real one: pictures still
// decode, nothing is drawn, and boxes become lines on standard error. Tests
// derive from it to watch what they need.
class NullWindowSystem : public WindowSystem {
 public:
  bool startvideo() override { return false; }
  bool stopvideo() override { return false; }
  std::string videoerror() const override { return "this program runs without a display"; }
  bool fullscreenavailable() override { return false; }
  bool openwindow(const char*, int, int, int, bool) override { return false; }
  bool closewindow() override { return false; }
  bool createcontext() override { return false; }
  bool makecurrent() override { return false; }
  bool releasecurrent() override { return false; }
  bool deletecontext() override { return false; }
  void showwindow() override {}
  void showcursor(bool) override {}
  void swap() override {}
  void clientsize(int& width, int& height) override { width = height = 0; }
  void resizewindow(int, int) override {}
  bool peekmessage(Message&) override { return false; }
  void waitmessage(int) override {}
  void postquit(int) override {}
  BoxAnswer messagebox(const char* text, const char* caption, BoxButtons buttons, BoxIcon icon,
                       BoxAnswer fallback) override;
};

WindowSystem& nullwindowsystem();

}  // namespace platform
