// The headless window system: no video, no messages, boxes on standard error.
#include "platform/nullwindowsystem.h"

#include <cstdio>

namespace platform {

namespace {

class NullWindowSystem final : public WindowSystem {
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
  BoxAnswer messagebox(const char* text, const char* caption, BoxButtons, BoxIcon, BoxAnswer fallback) override {
    std::fprintf(stderr, "%s: %s\n", caption, text);
    return fallback;
  }
};

}  // namespace

WindowSystem& nullwindowsystem() {
  static NullWindowSystem system;
  return system;
}

}  // namespace platform
