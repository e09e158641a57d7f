// Shows every shipped particle effect as the game starts it, pausing at set moments for a screenshot.
//
//   particle_shots <game folder>
// For each effect it prints "READY <name>" once the frame is on screen and
// waits for a line on standard input before going on (tools/bench_particles/shots.sh
// takes the screenshots in between). The effects write their files back, as
// in the game: point it at a copy of the data tree.
#include <GL/gl.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/gamedefs.h"
#include "engine/kx_2d_opengl.h"
#include "game/fielddefs.h"
#include "particles/kx_2d_particlemanager.h"
#include "platform/sdlwindowsystem.h"

namespace {

struct Load {
  const char* preset;
  int x, y;
  float duration;
  float r, g, b;
};

struct Effect {
  const char* name;
  std::vector<Load> loads;
  int amount;
  std::vector<int> moments;  // frames after the loads at which to show the picture
};

// The centre of a field cell, column from the left, row from the bottom.
int cellx(int column) { return FIELDX + 32 * column + 16; }
int celly(int row) { return 540 - 32 * row + 16; }

const float P = -1;  // the preset's own colour

std::vector<Effect> effects() {
  const float small = PLIFE, big = EPLIFE;
  return {
      {"blobexplode",
       {{"gfx/blobexplode.prt", cellx(3), celly(1), small, 1, 0, 0},
        {"gfx/blobexplode.prt", cellx(8), celly(1), small, 1, 1, 0},
        {"gfx/blobexplode.prt", cellx(13), celly(1), small, 0, 0, 1}},
       1,
       {5, 20, 60}},
      {"blobexplode-level2",
       {{"gfx/blobexplode.prt", cellx(3), celly(1), small, 1, 0, 0},
        {"gfx/blobexplode.prt", cellx(8), celly(1), small, 1, 1, 0},
        {"gfx/blobexplode.prt", cellx(13), celly(1), small, 0, 0, 1}},
       2,
       {20}},
      {"colortouni", {{"gfx/colortouni.prt", cellx(8), celly(4), small, 1, 1, 0}}, 1, {10, 40}},
      {"zombieexplode", {{"gfx/zombieexplode.prt", cellx(8), celly(4), small, P, P, P}}, 1, {10, 40}},
      {"fireball",
       {{"gfx/fireball.prt", cellx(7), celly(7), big, P, P, P},
        {"gfx/fireball.prt", cellx(8), celly(8), big, P, P, P},
        {"gfx/fireball.prt", cellx(9), celly(9), big, P, P, P}},
       1,
       {20, 80, 200}},
      {"icing",
       {{"gfx/icing.prt", cellx(8), celly(8), big, P, P, P}, {"gfx/icing.prt", 700, 100, big, P, P, P}},
       1,
       {20, 80, 200}},
      {"zombiekill", {{"gfx/zombiekill.prt", 300, 150, big, P, P, P}}, 1, {20, 80, 200}},
      {"menu", {{"gfx/menu.prt", 350, 600, 0, P, P, P}}, 1, {60, 300}},
      {"credits", {{"gfx/credits.prt", 800, 300, 0, P, P, P}}, 1, {60, 400}},
      {"fire", {{"gfx/fire.prt", 40, 400, 0, P, P, P}, {"gfx/fire.prt", 760, 400, 0, P, P, P}}, 1, {60, 300}},
      {"fireworks",
       {{"gfx/firework1.prt", 650, 350, 0, P, P, P},
        {"gfx/firework2.prt", 350, 500, 0, P, P, P},
        {"gfx/firework3.prt", 150, 200, 0, P, P, P}},
       1,
       {30, 90, 200}},
  };
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: particle_shots <game folder>\n");
    return 2;
  }
  std::filesystem::current_path(argv[1]);
  kx_2d_opengl::setwindowsystem(&platform::sdlwindowsystem());
  kx_2d_opengl gl;
  gl.setfullscreen(false);
  if (!gl.CreateGLWindow(VERSIONTITLE, 800, 600, 24)) return 1;
  glDisable(GL_DEPTH_TEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // A dark blue-grey like the game's screens, so dark particles still show.
  glClearColor(0.08f, 0.08f, 0.14f, 1);

  auto pump = [] {
    platform::Message message;
    while (kx_2d_opengl::peekmessage(message)) {
    }
  };
  for (const Effect& effect : effects()) {
    kx_2d_particlemanager manager;
    for (const Load& l : effect.loads) {
      manager.load(l.preset, l.x, l.y, l.duration, l.r, l.g, l.b, P, 0, effect.amount);
    }
    int frame = 0;
    for (int moment : effect.moments) {
      for (; frame < moment; ++frame) {
        kx_2d_opengl::clearscreen();
        manager.draw(0, 0, 1.0f);
      }
      // Show the frame twice over, so that both buffers hold it.
      for (int i = 0; i < 2; ++i) {
        pump();
        gl.swapbuffer();
        kx_2d_opengl::clearscreen();
        manager.draw(0, 0, 0.0f);
      }
      pump();
      gl.swapbuffer();
      glFinish();
      std::cout << "READY " << effect.name << "-" << moment << " throwers " << manager.getenginecount() << std::endl;
      std::string line;
      if (!std::getline(std::cin, line)) return 0;
    }
  }
  gl.KillGLWindow();
  return 0;
}
