// The play and pause frames of the application.
#include "app/gamedefs.h"
#include "app/statetable.h"
#include "app/wobbmain.h"
#include "engine/kx_2d_effects.h"
#include "engine/kx_2d_opengl.h"
#include "engine/kx_2d_writer.h"
#include "game/gamefield.h"
#include "persist/hscore.h"

// Draws the single-player game frame and the pause frame. playframe checks first whether the field
// is full while RUNNING, then ticks the field, lights the glow when the score's afterstep returns
// true, and draws. At eyecandy level 2 it draws the field into the bloom pass before the
// background, then draws it again with a zero step so its animations advance once per frame.
// pauseframe draws the background, the version, the pause prompt and the score.
void wobbmain::playframe(const float& sf) {
  player& one = players.front();
  const std::unique_ptr<gamefield>& field = one.field;
  float& glow = one.glow;
  if (field->endofspace() && gamestate == RUNNING) {
    apply(statetable::fieldfull(position(), settings.music));
    // The exit sound plays only when the points beat the list's lowest score and sound is on.
    if (scores->getminscore() < one.score.getpoints() && settings.sound) field->exitsoundplay();
  }
  const int n = field->tick(sf);
  if (one.score.afterstep(field->rules(), n)) glow = 2.0f;

  if (settings.eyecandy == 2) {
    effects->setBloom(true);
    if (glow > 0) {
      kx_2d_opengl::clearscreen();
      effects->startbloomdraw();
      field->draw(sf);
      effects->applybloom(sf);
      effects->stopbloomdraw();
    } else {
      // The glow has faded, so its picture would add nothing: this pass only advances the
      // field's animations and effects, as the captured pass would have.
      kx_2d_opengl::setdrawing(false);
      field->draw(sf);
      kx_2d_opengl::setdrawing(true);
    }
  }
  drawbackground();
  if (altcontrols) font->print(10, 580, "AC", 1, 1, 1, 1, 1);
  if (settings.eyecandy == 2) {
    if (glow > 0) {
      // The glow fades by sf/30 per frame, so a glow of 2 lasts 60 units of sf.
      glow -= sf / 30;
    } else {
      glow = 0;
    }
    // A zero step: the field has already advanced in the pass above.
    field->draw(0.0f);
    effects->drawbloom2(glow, glow / 10);
  } else {
    field->draw(sf);
  }
  drawinfo(one.score);
}

void wobbmain::pauseframe() {
  drawbackground();
  font->print(10, 580, VERSION, 1, 1, 1, 1, 1);
  fontbig->print(160, 200, "Game paused !", 1, 1, 1, 1, 1);
  font->print(50, 300, prompt("Press {escape:ESC} to QUIT current game or '{pause:p}' to continue ...").c_str(), 1, 1,
              1, 1, 1);
  drawinfo(players.front().score);
}
