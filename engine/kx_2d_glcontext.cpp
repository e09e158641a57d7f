// The null window system for a GL context given none.
#include "engine/kx_2d_glcontext.h"

#include "platform/nullwindowsystem.h"

platform::WindowSystem& kx_2d_glcontext::windowsystem() const {
  return boxes != nullptr ? *boxes : platform::nullwindowsystem();
}

kx_2d_glcontext::Fit kx_2d_glcontext::fit(int width, int height, bool wide) {
  if (height <= 0) height = 1;
  const long w = width;
  const long h = height;
  int gamewidth = GAMEWIDTH;
  if (wide) {
    // Rounded, so that 16:9 gives 1067; within the bounds the picture fills the client area,
    // its pixels square to a thousandth.
    const long aspectwidth = (w * GAMEHEIGHT + h / 2) / h;
    if (aspectwidth >= GAMEWIDTH && aspectwidth <= MAXGAMEWIDTH)
      return {{0, 0, width, height}, static_cast<int>(aspectwidth)};
    gamewidth = aspectwidth < GAMEWIDTH ? GAMEWIDTH : MAXGAMEWIDTH;
  }
  Viewport view{};
  if (w * GAMEHEIGHT <= h * gamewidth) {
    view.w = width;
    view.h = static_cast<int>(w * GAMEHEIGHT / gamewidth);
  } else {
    view.h = height;
    view.w = static_cast<int>(h * gamewidth / GAMEHEIGHT);
  }
  view.x = (width - view.w) / 2;
  view.y = (height - view.h) / 2;
  return {view, gamewidth};
}
