// The headless window system: no video, no messages, boxes on standard error.
#include "platform/nullwindowsystem.h"

#include <cstdio>

namespace platform {

BoxAnswer NullWindowSystem::messagebox(const char* text, const char* caption, BoxButtons, BoxIcon, BoxAnswer fallback) {
  std::fprintf(stderr, "%s: %s\n", caption, text);
  return fallback;
}

WindowSystem& nullwindowsystem() {
  static NullWindowSystem system;
  return system;
}

}  // namespace platform
