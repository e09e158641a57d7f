// The game-over frame with the name entry, and the high-score list.
#include "app/gamedefs.h"
#include "app/wobbmain.h"
#include "engine/kx_2d_opengl.h"
#include "engine/kx_2d_writer.h"
#include "particles/kx_2d_particlemanager.h"
#include "persist/hscore.h"

void wobbmain::gameoverframe(const float& sf) {
  drawbackground();
  fontbig->print(70, 90, "GAMEOVER", 1, 1, 1, 1, 1);
  if (!listed()) {
    font->print(80, 200, "Sorry you are not in the HighScore!", 1, 1, 1, 1, 1);
    font->print(80, 250, "Press ESC to continue...     ", 1, 1, 1, 1, 1);
    return;
  }
  font->print(170, 220, score.getpoints(), 1, 1, 1, 1, 1);
  font->print(80, 220, "Points:", 1, 1, 1, 1, 1);
  font->print(80, 200, "Congratulations, you are in the list!", 1, 1, 1, 1, 1);
  font->print(80, 250, "Write your name and press Enter !", 1, 1, 1, 1, 1);
  if (menuparticles->getenginecount() == 0) {
    menuparticles->load("gfx/firework1.prt", 650, 350, 0.0f, -1.0f, -1.0f, -1.0f, -1.0f, 0, eyecandy);
    menuparticles->load("gfx/firework2.prt", 350, 500, 0.0f, -1.0f, -1.0f, -1.0f, -1.0f, 0, eyecandy);
    menuparticles->load("gfx/firework3.prt", 150, 200, 0.0f, -1.0f, -1.0f, -1.0f, -1.0f, 0, eyecandy);
  }
  writenamescreen();
  menuparticles->draw(0, 0, sf);
}

void wobbmain::writenamescreen() {
  // The keys it reads are taken before the frame (screenkeys).
  fontbig->print(70, 367, "--------------------", 1, 1, 1, 1, 1);
  fontbig->print(70, 350, name.c_str(), 1, 1, 1, 1, 1);
}

void wobbmain::scoreframe(const float& sf) {
  kx_2d_opengl::clearscreen();
  kx_2d_opengl::drawrectangle(35, 400, 10, 200, 0.6f, 0.2f, 0.1f, 0.5f);
  kx_2d_opengl::drawrectangle(755, 400, 10, 200, 0.6f, 0.2f, 0.1f, 0.5f);
  kx_2d_opengl::drawrectangle(38, 400, 4, 200, 0.8f, 0.4f, 0.1f, 0.4f);
  kx_2d_opengl::drawrectangle(758, 400, 4, 200, 0.8f, 0.4f, 0.1f, 0.4f);
  menuparticles->draw(0, 0, sf);
  fontbig->print(70, 50, "Pl.", 1, 1, 1, 1, 1);
  fontbig->print(130, 50, "Name", 1, 1, 1, 1, 1);
  fontbig->print(490, 50, "Points", 1, 1, 1, 1, 1);
  fontbig->print(640, 50, "Level", 1, 1, 1, 1, 1);
  for (int i = 0; i < hscore::ENTRIES; ++i) {
    const int y = 115 + 21 * i;
    const float t = i / 20.0f;
    fontbig->print(70, y, i + 1, 1, 1, 1, 1, 1);
    fontbig->print(130, y, scores->getname(i).c_str(), 1, 1, t, t, 1);
    fontbig->print(490, y, scores->getscore(i), 1, 1, 1, t, 1);
    fontbig->print(640, y, scores->getlevel(i), 1, t, t, 1, 1);
  }
  // Below the list, clear of the torches' fires.
  if (scoresnotice.showing()) font->print(288, 560, "Scores could not be saved", 1, 1, 0.6f, 0.2f, 1);
}
