// The null window system for a GL context given none.
#include "engine/kx_2d_glcontext.h"

#include "platform/nullwindowsystem.h"

platform::WindowSystem& kx_2d_glcontext::windowsystem() const {
  return boxes != nullptr ? *boxes : platform::nullwindowsystem();
}
