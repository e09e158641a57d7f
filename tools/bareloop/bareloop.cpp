// The least a game like ours must do: one full-screen picture a frame at 60 frames a second, paced as the game is.
//
// Usage: wobblix_bareloop SECONDS [--plain]   (from beside the data tree, as the game runs)
// With --plain each frame is 74 untextured quads instead: a floor that no picture's fill decides.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/framepacer.h"
#include "engine/kx_2d_opengl.h"
#include "platform/message.h"
#include "platform/paths.h"
#include "platform/sdlwindowsystem.h"

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 30.0;
  const bool plain = argc > 2 && std::string(argv[2]) == "--plain";
  const std::string folder = platform::executablefolder();
  if (!folder.empty() && chdir(folder.c_str()) != 0) return 1;

  kx_2d_opengl::setwindowsystem(&platform::sdlwindowsystem());
  kx_2d_opengl gl;
  gl.setfullscreen(false);
  // A floor of drawing every frame whole: the game draws only what changed where it can.
  kx_2d_opengl::setpartialredraw(false);
  if (!gl.CreateGLWindow("Wobblix bare loop", 800, 600, 16)) return 1;
  Texture picture;
  kx_2d_opengl::loadlineartexture(&picture, "tex/bg.tga");
  framepacer pacer;
  pacer.setvsync(kx_2d_opengl::getvsync());

  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  long frames = 0;
  platform::Message message;
  while (std::chrono::steady_clock::now() < end) {
    if (kx_2d_opengl::peekmessage(message)) {
      if (message.kind == platform::MessageKind::quit) break;
      continue;
    }
    kx_2d_opengl::clearscreen();
    if (plain) {
      // As many quads as a busy play frame draws, small, in a grid.
      for (int i = 0; i < 74; ++i) {
        kx_2d_opengl::drawrectangle(20 + 70 * (i % 10), 20 + 70 * (i / 10), 32, 32, 0.5f, 0.5f, 0.8f, 1.0f);
      }
    } else {
      kx_2d_opengl::drawimage2d(&picture, 0, 0, 800, 600, 0, 0, 512, 512, 1, 1, 1, 1, 0);
    }
    gl.swapbuffer();
    pacer.wait();
    ++frames;
  }
  kx_2d_opengl::releasetexture(&picture);
  gl.KillGLWindow();
  std::printf("frames %ld in %.1f s: %.1f per second\n", frames, seconds, frames / seconds);
  return 0;
}
