// Every transition of the game states, and what every key and controller button does in them.
#include "app/statetable.h"

#include <optional>

#include "app/gamedefs.h"
#include "app/keycodes.h"

namespace {

using action = statetable::action;
using outcome = statetable::outcome;

constexpr int MENUENTRIES = 6;
using control = controlbindings::control;

outcome to(statetable::position at, int state, std::vector<action> actions = {}) {
  at.state = state;
  return {at, std::move(actions)};
}

outcome stay(const statetable::position& at, std::vector<action> actions = {}) { return {at, std::move(actions)}; }

// Back to the title from a screen that has a game or the tutorial behind it.
outcome totitle(const statetable::position& at) {
  return to(at, TITLE, {action::menueffect, action::resetgame, action::tutorialrestart});
}

}  // namespace

outcome statetable::escape(const position& at) {
  switch (at.state) {
    case RUNNING: return to(at, PAUSED, {action::switchmusic});
    case PAUSED:
    case SCORE:
    case TUTORIAL:
    case OPTIONS: return totitle(at);
    case TITLE: return stay(at, {action::end});
    case CONTROLS:
      // Escape while waiting for a key keeps the old one; else back to the options.
      if (at.capturing) {
        statetable::position next = at;
        next.capturing = false;
        return stay(next);
      }
      return to(at, OPTIONS);
    case GAMEOVER:
      // A listed result is never lost by a key: it is kept under the name shown.
      if (at.listed) return to(at, SCORE, {action::addscore, action::keptname, action::unloadmenu, action::fires});
      return to(at, TITLE, {action::menueffect});
    case CREDITS: return to(at, TITLE, {action::menueffect});
    default: return stay(at);
  }
}

outcome statetable::screenenter(const position& at) {
  switch (at.state) {
    case TITLE:
      switch (at.menupos) {
        case 0: return to(at, RUNNING, {action::resetgame, action::unloadmenu});
        case 1: return to(at, SCORE, {action::unloadmenu, action::fires});
        case 2: return to(at, TUTORIAL, {action::tutorialrestart, action::resetgame, action::unloadmenu});
        case 3: return to(at, CREDITS, {action::unloadmenu, action::creditseffect});
        case 4: return to(at, OPTIONS, {action::resetgame, action::unloadmenu});
        case 5: return to(at, SHUTDOWN, {action::unloadmenu});
        default: return stay(at);
      }
    case OPTIONS: {
      static const action change[] = {action::togglemusic, action::togglesound, action::nexteyecandy,
                                      action::togglefullscreen, action::togglesymbols};
      if (at.optionpos == CONTROLSLINE) {
        position next = at;
        next.controlpos = 0;
        next.capturing = false;
        return to(next, CONTROLS);
      }
      if (at.optionpos < 0 || at.optionpos >= CONTROLSLINE) return stay(at);
      std::vector<action> actions{change[at.optionpos]};
      if (at.optionpos == 3) actions.push_back(action::switchdisplay);
      actions.push_back(action::savesettings);
      return stay(at, std::move(actions));
    }
    case CONTROLS: {
      if (at.capturing || at.controlpos < 0 || at.controlpos >= controlbindings::COUNT) {
        return at.controlpos == RESETLINE && !at.capturing ? stay(at, {action::resetcontrols, action::savesettings})
                                                           : stay(at);
      }
      position next = at;
      next.capturing = true;
      return stay(next);
    }
    case GAMEOVER:
      if (!at.listed) return stay(at);
      return to(at, SCORE, {action::addscore, action::unloadmenu, action::fires});
    default: return stay(at);
  }
}

namespace {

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

namespace {

using position = statetable::position;

// A play key in a game, or the pause key on the pause screen; nothing for any other key.
std::optional<outcome> playkey(const position& at, int key, bool altcontrols, std::optional<control> bound) {
  if (at.state == RUNNING) {
    if (bound == control::pause) return to(at, PAUSED, {action::switchmusic});
    if (bound) return stay(at, playaction(*bound, altcontrols));
    // Unless the player gave them to an action.
    if (altcontrols && (key == KEY_NUMPAD0 || key == KEY_CONTROL)) return stay(at, {action::drop});
  }
  if (at.state == PAUSED && bound == control::pause) return to(at, RUNNING, {action::switchmusic});
  return std::nullopt;
}

// Enter on the screens that it leaves.
outcome leavekey(const position& at) {
  switch (at.state) {
    case SCORE:
    case CREDITS: return to(at, TITLE, {action::menueffect});
    case TUTORIAL: return to(at, TITLE, {action::tutorialrestart, action::resetgame, action::menueffect});
    default: return stay(at);
  }
}

// Down or Up: the marker of the title menu, the options or the Controls page moves a line,
// wrapping round.
outcome markerkey(const position& at, bool down) {
  const auto step = [down](int pos, int lines) { return (pos + (down ? 1 : lines - 1)) % lines; };
  position next = at;
  if (at.state == TITLE) next.menupos = step(at.menupos, MENUENTRIES);
  if (at.state == OPTIONS) next.optionpos = step(at.optionpos, statetable::OPTIONLINES);
  if (at.state == CONTROLS) next.controlpos = step(at.controlpos, statetable::CONTROLLINES);
  return stay(next);
}

// Left or Right: a step of a volume on the options, or of the repeat on the Controls page.
outcome sidekey(const position& at, bool right) {
  // On the options' music and sound lines they set the volume.
  if (at.state == OPTIONS && at.optionpos == 0) {
    return stay(at, {right ? action::musiclouder : action::musicquieter, action::savesettings});
  }
  if (at.state == OPTIONS && at.optionpos == 1) {
    return stay(at, {right ? action::soundlouder : action::soundquieter, action::savesettings});
  }
  // On the Controls page's repeat lines they set the delay and the rate.
  if (at.state == CONTROLS && !at.capturing && at.controlpos == statetable::DELAYLINE) {
    return stay(at, {right ? action::delaylonger : action::delayshorter, action::savesettings});
  }
  if (at.state == CONTROLS && !at.capturing && at.controlpos == statetable::RATELINE) {
    return stay(at, {right ? action::ratehigher : action::ratelower, action::savesettings});
  }
  return stay(at);
}

}  // namespace

outcome statetable::loopkey(const position& at, int key, bool altcontrols, const controlbindings& keys) {
  if (std::optional<outcome> played = playkey(at, key, altcontrols, keys.bound(key))) return *played;
  switch (key) {
    case KEY_RETURN: return leavekey(at);
    case KEY_DOWN: return markerkey(at, true);
    case KEY_UP: return markerkey(at, false);
    case KEY_LEFT:
    case KEY_RIGHT: return sidekey(at, key == KEY_RIGHT);
    case KEY_F1:
    case KEY_F11: return stay(at, {action::switchdisplay, action::togglefullscreen});
    case KEY_F2: return stay(at, {action::altcontrols});
    case KEY_F3: return stay(at, {action::framerate});
    default: return stay(at);
  }
}

int statetable::padkey(int state, int padcode, bool altcontrols, const controlbindings& keys,
                       const controlbindings& buttons) {
  if (padcode == KEY_PAD_BACK) return state == TITLE ? 0 : KEY_ESCAPE;
  if (state == RUNNING) {
    // The stick always steers; Up drops the pair on the keyboard, but a stick pushed a
    // little too far must not.
    switch (padcode) {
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
  if (state == PAUSED && buttons.bound(padcode) == control::pause) return keys.key(control::pause);
  switch (padcode) {
    case KEY_PAD_LEFT:
    case KEY_STICK_LEFT: return KEY_LEFT;
    case KEY_PAD_RIGHT:
    case KEY_STICK_RIGHT: return KEY_RIGHT;
    case KEY_PAD_DOWN:
    case KEY_STICK_DOWN: return KEY_DOWN;
    case KEY_PAD_UP:
    case KEY_STICK_UP: return KEY_UP;
    case KEY_PAD_A:
    case KEY_PAD_START: return state == PAUSED ? 0 : KEY_RETURN;
    default: return 0;
  }
}

outcome statetable::fieldfull(const position& at, bool musicon) {
  if (at.state != RUNNING) return stay(at);
  return to(at, GAMEOVER, musicon ? std::vector<action>{action::switchmusic} : std::vector<action>{});
}

outcome statetable::away(const position& at) {
  // A falling pair must not land unseen; other screens wait as they are.
  if (at.state != RUNNING) return stay(at);
  return to(at, PAUSED, {action::switchmusic});
}

outcome statetable::displaylost(const position& at) { return to(at, SHUTDOWN); }
