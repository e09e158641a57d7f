// Play: the play keys and buttons, and the fields drawn with the glow that follows a scoring step.
#include "app/playscreen.h"

#include "app/gamesettings.h"
#include "app/keycodes.h"
#include "engine/kx_2d_context.h"
#include "engine/kx_2d_effects.h"
#include "engine/kx_2d_writer.h"
#include "game/gamefield.h"

namespace {

using action = screenmove::action;
using control = controlbindings::control;

// "AC" in the bottom left corner while the alternative controls are in force.
constexpr int ALTX = 10;
constexpr int ALTY = 580;

// What a play key does in a game: the drop key turns in the alternative scheme,
// whose drop is on Numpad 0 or Ctrl.
std::vector<action> playaction(control c, bool altcontrols) {
  switch (c) {
    case control::left: return {action::left};
    case control::right: return {action::right};
    case control::down: return {action::stepdown};
    case control::drop: return {altcontrols ? action::turn : action::drop};
    case control::turn: return {action::turn};
    case control::turnback: return {action::turnback};
    case control::panic: return {action::panik};
    case control::pause: return {action::switchmusic};
  }
  return {};
}

}  // namespace

screenmove::outcome playscreen::escape(const screenmove::position& at) {
  return screenmove::to(at, PAUSED, {action::switchmusic});
}

std::optional<screenmove::outcome> playscreen::key(const screenmove::position& at, int key, bool altcontrols,
                                                   const controlbindings& keys) {
  const std::optional<control> bound = keys.bound(key);
  if (bound == control::pause) return screenmove::to(at, PAUSED, {action::switchmusic});
  if (bound) return screenmove::stay(at, playaction(*bound, altcontrols));
  // Unless the player gave them to an action.
  if (altcontrols && (key == KEY_NUMPAD0 || key == KEY_CONTROL || key == KEY_RCONTROL))
    return screenmove::stay(at, {action::drop});
  return std::nullopt;
}

int playscreen::padkey(int padcode, bool altcontrols, const controlbindings& keys, const controlbindings& buttons) {
  // The stick always steers; Up drops the pair on the keyboard, but a stick pushed a
  // little too far must not.
  switch (padcode) {
    case KEY_PAD_BACK: return KEY_ESCAPE;
    case KEY_STICK_LEFT: return keys.key(control::left);
    case KEY_STICK_RIGHT: return keys.key(control::right);
    case KEY_STICK_DOWN: return keys.key(control::down);
    case KEY_STICK_UP: return 0;
    default: break;
  }
  const std::optional<control> bound = buttons.bound(padcode);
  if (!bound) return 0;
  // The controller's drop drops in either scheme.
  if (*bound == control::drop && altcontrols) return keys.altdropkey();
  return keys.key(*bound);
}

void playscreen::draw(const screenmove::position& /*at*/, float sf) {
  const bool glowing = ctx.settings.eyecandy == GLOWLEVEL;
  if (glowing) {
    for (player& p : players) drawglowpass(p, sf);
  }
  ctx.drawbackground();
  if (altcontrols) screencontext::write(*ctx.font, ALTX, ALTY, "AC", WHITETEXT);
  for (player& p : players) {
    drawfield(p, sf);
    ctx.drawinfo(p.score);
  }
}

void playscreen::drawglowpass(player& p, float sf) {
  effects->setBloom(true);
  if (p.glow > 0) {
    ctx.render.clearscreen();
    effects->startbloomdraw();
    p.field->draw(sf);
    effects->applybloom(sf);
    effects->stopbloomdraw();
  } else {
    // The glow has faded, so its picture would add nothing: this pass only advances the
    // field's animations and effects, as the captured pass would have.
    ctx.render.setdrawing(false);
    p.field->draw(sf);
    ctx.render.setdrawing(true);
  }
}

void playscreen::drawfield(player& p, float sf) {
  if (ctx.settings.eyecandy != GLOWLEVEL) {
    p.field->draw(sf);
    return;
  }
  if (p.glow > 0) {
    p.glow -= sf / GLOWFADE;
  } else {
    p.glow = 0;
  }
  p.field->draw(0.0f);
  effects->drawbloom2(p.glow, p.glow / GLOWSECOND);
}
