// The game-over frame with the name entry, and the high-score list.
#include <string>

#include "app/gamedefs.h"
#include "app/wobbmain.h"
#include "engine/kx_2d_opengl.h"
#include "engine/kx_2d_writer.h"
#include "particles/kx_2d_particlemanager.h"
#include "persist/hscore.h"

// Draws the game-over frame and the high-score table. gameoverframe shows a short notice when the
// result is not listed. Otherwise it shows the points and the name prompt, adds controller help
// while a pad is in use, starts three fireworks when no particle engine runs, and draws the name
// through writenamescreen. scoreframe draws the torches, hscore::ENTRIES rows whose colours shift
// down the list, the line naming the kept result, and the save-failure notice.
void wobbmain::gameoverframe(const float& sf) {
  drawbackground();
  fontbig->print(70, 90, "GAMEOVER", 1, 1, 1, 1, 1);
  if (!listed()) {
    font->print(80, 200, "Sorry you are not in the HighScore!", 1, 1, 1, 1, 1);
    font->print(80, 250, prompt("Press {escape:ESC} to continue...     ").c_str(), 1, 1, 1, 1, 1);
    return;
  }
  font->print(170, 220, players.front().score.getpoints(), 1, 1, 1, 1, 1);
  font->print(80, 220, "Points:", 1, 1, 1, 1, 1);
  font->print(80, 200, "Congratulations, you are in the list!", 1, 1, 1, 1, 1);
  font->print(80, 250, prompt("{device:Write|Pick} your name and press {enter:Enter} !").c_str(), 1, 1, 1, 1, 1);
  if (padinuse) font->print(80, 280, "Up/Down: letter   Left/Right: place   A: next place", 1, 0.7f, 0.7f, 0.7f, 1);
  // Loading only while no engine runs keeps one set of fireworks across frames instead of adding
  // three each frame.
  if (menuparticles->getenginecount() == 0) {
    menuparticles->load("gfx/firework1.prt", 650, 350, 0.0f, -1.0f, -1.0f, -1.0f, -1.0f, 0, settings.eyecandy);
    menuparticles->load("gfx/firework2.prt", 350, 500, 0.0f, -1.0f, -1.0f, -1.0f, -1.0f, 0, settings.eyecandy);
    menuparticles->load("gfx/firework3.prt", 150, 200, 0.0f, -1.0f, -1.0f, -1.0f, -1.0f, 0, settings.eyecandy);
  }
  writenamescreen();
  menuparticles->draw(0, 0, sf);
}

void wobbmain::writenamescreen() {
  // The keys it reads are taken as they come (press).
  fontbig->print(70, 367, "--------------------", 1, 1, 1, 1, 1);
  // A controller picks the name place by place: the marked place is yellow.
  const bool marking = padinuse && entry.place() < nameentry::MAXNAME;
  std::string white = entry.text();
  // The marked letter is blanked in the white line so that it can be drawn alone in yellow below,
  // with no white copy under it.
  if (marking && entry.place() < white.size()) white[entry.place()] = ' ';
  fontbig->print(70, 350, white.c_str(), 1, 1, 1, 1, 1);
  if (!marking) return;
  // Each place is fontbig->getsep() wide, so place 3 starts at 70 + 3 * sep.
  const int x = 70 + fontbig->getsep() * static_cast<int>(entry.place());
  fontbig->print(x, 367, "-", 1, 1, 1, 0, 1);
  // A place beyond the typed text has no letter, so only its yellow underline is drawn.
  if (entry.place() < entry.text().size()) {
    const char marked[2] = {entry.text()[entry.place()], '\0'};
    fontbig->print(x, 350, marked, 1, 1, 1, 0, 1);
  }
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
    // Rows are 21 units apart, starting at y 115.
    const int y = 115 + 21 * i;
    // t grows by 1/20 per row: row 0 gets 0 and row 10 gets 0.5, so the colours change down the
    // list.
    const float t = i / 20.0f;
    fontbig->print(70, y, i + 1, 1, 1, 1, 1, 1);
    fontbig->print(130, y, scores->getname(i).c_str(), 1, 1, t, t, 1);
    fontbig->print(490, y, scores->getscore(i), 1, 1, 1, t, 1);
    fontbig->print(640, y, scores->getlevel(i), 1, t, t, 1, 1);
  }
  // Below the list, clear of the torches' fires.
  if (keptname) {
    const std::string kept = "Your result was kept as " + entry.text();
    // Centres the line on x 400: 30 characters with sep 10 start at 400 - 150 = 250.
    font->print(400 - static_cast<int>(kept.size()) * font->getsep() / 2, 540, kept.c_str(), 1, 1, 1, 0, 1);
  }
  if (scoresnotice.showing()) font->print(288, 560, "Scores could not be saved", 1, 1, 0.6f, 0.2f, 1);
}
