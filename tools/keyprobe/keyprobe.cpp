// Opens the game window and prints every key reading, size change and the quit message's code.
#include <cstdio>

#include "app/gamedefs.h"
#include "engine/kx_2d_opengl.h"
#include "platform/sdlwindowsystem.h"

int main() {
  kx_2d_opengl::setwindowsystem(&platform::sdlwindowsystem());
  kx_2d_opengl gl;
  gl.setfullscreen(false);
  if (!gl.CreateGLWindow(VERSIONTITLE, 800, 600, 16)) return 2;
  std::printf("ready\n");
  std::fflush(stdout);

  bool held[256] = {};
  platform::Message message;
  // The game's loop: one message per pass, or, with the queue empty, a frame that reads keys.
  for (;;) {
    if (kx_2d_opengl::peekmessage(message)) {
      if (message.kind == platform::MessageKind::quit) break;
      if (message.kind == platform::MessageKind::size) std::printf("size %d %d\n", message.width, message.height);
      std::fflush(stdout);
      continue;
    }
    for (int key = 0; key < 256; ++key) {
      if (gl.getkey(key)) std::printf("key %d\n", key);
      const bool hold = gl.getkeyhold(key);
      if (hold != held[key]) std::printf("hold %d %d\n", key, hold ? 1 : 0);
      held[key] = hold;
    }
    std::fflush(stdout);
    kx_2d_opengl::clearscreen();
    kx_2d_opengl::drawrectangle(100, 100, 600, 400, 0.1f, 0.1f, 0.2f, 1.0f);
    gl.swapbuffer();
    kx_2d_opengl::waitmessage(10);
  }
  std::printf("quit %d\n", message.code);
  gl.KillGLWindow();
  return message.code;
}
