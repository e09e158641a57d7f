// The credits page and the tutorial of the application.
#include "app/gamedefs.h"
#include "app/screenpages.h"
#include "app/tutorialscript.h"
#include "app/wobbmain.h"
#include "engine/kx_2d_opengl.h"
#include "engine/kx_2d_writer.h"
#include "game/gamefield.h"
#include "particles/kx_2d_particlemanager.h"

// Draws the credits and runs the tutorial. showtutorial ticks the first player's field by the
// frame's time, hands the tick's result to the tutorial score, draws the field and the info, and
// then adds the frame's time to tuttime. tutorialstep then prints the current step's lines, or the
// closing page and heading once the script gives no step.
void wobbmain::showcredits(const float& sf) {
  menuparticles->draw(0, 0, sf);
  for (const screenpages::Line& line : screenpages::credits()) {
    (line.big ? fontbig : font)->print(line.x, line.y, line.text, 1, 1, 1, 1, 1);
  }
}

void wobbmain::showtutorial(const float& sf) {
  const std::unique_ptr<gamefield>& field = players.front().field;
  // n, the tick's result, goes to the score's afterstep together with the field's rules.
  const int n = field->tickT(sf);
  tutorialscore.afterstep(field->rules(), n);
  field->draw(sf);
  drawinfo(tutorialscore);
  // The time is added before tutorialstep, so the script sees this frame's total.
  tuttime += sf;
  tutorialstep();
}

void wobbmain::tutorialstep() {
  // The text is that of the step current when the frame began, even if it ended just now.
  if (const tutorialscript::Step* shown = tutorialscript::advance(tutstep, tuttime, players.front().field->rules())) {
    if (shown->line1) font->print(320, 300, prompt(shown->line1).c_str(), 1, 1, 1, 1, 1);
    if (shown->line2) font->print(320, 332, prompt(shown->line2).c_str(), 1, 1, 1, 1, 1);
    return;
  }
  // No step from advance means the script is over: the closing lines are drawn instead of a step's
  // text.
  for (const screenpages::Line& line : screenpages::tutorialend()) {
    font->print(line.x, line.y, prompt(line.text).c_str(), 1, 1, 1, 1, 1);
  }
  const screenpages::Line& heading = screenpages::tutorialheading;
  font->print(heading.x, heading.y, heading.text, 1, 1, 1, 0, 1);
}
