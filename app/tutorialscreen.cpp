// The tutorial: the field's step and picture, the script's turn, and where the script's lines go.
#include "app/tutorialscreen.h"

#include "app/keycodes.h"
#include "app/screenpages.h"
#include "app/tutorialscript.h"
#include "engine/kx_2d_writer.h"
#include "game/gamefield.h"

namespace {

using action = screenmove::action;

// The step's two lines over the field.
constexpr int LINEX = 320;
constexpr int LINE1Y = 300;
constexpr int LINE2Y = 332;

}  // namespace

screenmove::outcome tutorialscreen::escape(const screenmove::position& at) { return screenmove::totitle(at); }

std::optional<screenmove::outcome> tutorialscreen::key(const screenmove::position& at, int key) {
  if (key != KEY_RETURN) return std::nullopt;
  return screenmove::to(at, TITLE, {action::tutorialrestart, action::resetgame, action::menueffect});
}

void tutorialscreen::restart() {
  step = 0;
  time = 0.0f;
  score.reset();
}

void tutorialscreen::draw(const screenmove::position& /*at*/, float sf) {
  gamefield& field = *players.front().field;
  ctx.drawbackground();
  const int cleared = field.tickT(sf);
  score.afterstep(field.rules(), cleared);
  field.draw(sf);
  ctx.drawinfo(score);
  time += sf;
  drawscript();
}

void tutorialscreen::drawscript() {
  kx_2d_writer& font = *ctx.font;
  // The text is that of the step current when the frame began, even if it ended just now.
  if (const tutorialscript::Step* shown = tutorialscript::advance(step, time, players.front().field->rules())) {
    if (shown->line1) screencontext::write(font, LINEX, LINE1Y, ctx.prompt(shown->line1).c_str(), WHITETEXT);
    if (shown->line2) screencontext::write(font, LINEX, LINE2Y, ctx.prompt(shown->line2).c_str(), WHITETEXT);
    return;
  }
  for (const screenpages::Line& line : screenpages::tutorialend()) {
    screencontext::write(font, line.x, line.y, ctx.prompt(line.text).c_str(), WHITETEXT);
  }
  const screenpages::Line& heading = screenpages::tutorialheading;
  screencontext::write(font, heading.x, heading.y, heading.text, YELLOWTEXT);
}
