// Every transition of the game states, the loop's key table and the name entry's keys.
#include "app/statetable.h"

#include <algorithm>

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
    case CREDITS:
    case GAMEOVER:
      // A result not yet entered is dropped.
      return to(at, TITLE, {action::menueffect});
    default: return stay(at);
  }
}

outcome statetable::screenenter(const position& at, bool listed) {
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
      if (at.capturing || at.controlpos < 0 || at.controlpos >= CONTROLLINES) return stay(at);
      if (at.controlpos == controlbindings::COUNT) return stay(at, {action::resetcontrols, action::savesettings});
      position next = at;
      next.capturing = true;
      return stay(next);
    }
    case GAMEOVER:
      if (!listed) return stay(at);
      return to(at, SCORE, {action::addscore, action::unloadmenu, action::fires});
    default: return stay(at);
  }
}

std::vector<int> statetable::loopkeys(const controlbindings& keys) {
  // The defaults give the keyboard's old order: P, Enter, Down, Up, Numpad 0, Left, Right,
  // Space, B, then the keys that act on every screen.
  const int order[] = {keys.key(control::pause),
                       keys.key(control::panic),
                       keys.key(control::down),
                       keys.key(control::drop),
                       KEY_NUMPAD0,
                       keys.key(control::left),
                       keys.key(control::right),
                       keys.key(control::turn),
                       keys.key(control::turnback),
                       KEY_P,
                       KEY_RETURN,
                       KEY_DOWN,
                       KEY_UP,
                       KEY_LEFT,
                       KEY_RIGHT,
                       KEY_SPACE,
                       KEY_B,
                       KEY_F1,
                       KEY_F2,
                       KEY_F3,
                       KEY_F11,
                       KEY_CONTROL};
  std::vector<int> read;
  for (int key : order) {
    if (std::find(read.begin(), read.end(), key) == read.end()) read.push_back(key);
  }
  return read;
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

outcome statetable::loopkey(const position& at, int key, bool altcontrols, const controlbindings& keys) {
  const std::optional<control> bound = keys.bound(key);
  if (at.state == RUNNING) {
    if (bound == control::pause) return to(at, PAUSED, {action::switchmusic});
    if (bound) return stay(at, playaction(*bound, altcontrols));
    // Unless the player gave them to an action.
    if (altcontrols && (key == KEY_NUMPAD0 || key == KEY_CONTROL)) return stay(at, {action::drop});
  }
  if (at.state == PAUSED && bound == control::pause) return to(at, RUNNING, {action::switchmusic});
  position next = at;
  switch (key) {
    case KEY_RETURN:
      switch (at.state) {
        case SCORE:
        case CREDITS: return to(at, TITLE, {action::menueffect});
        case TUTORIAL: return to(at, TITLE, {action::tutorialrestart, action::resetgame, action::menueffect});
        default: return stay(at);
      }
    case KEY_DOWN:
      if (at.state == TITLE) next.menupos = (at.menupos + 1) % MENUENTRIES;
      if (at.state == OPTIONS) next.optionpos = (at.optionpos + 1) % OPTIONLINES;
      if (at.state == CONTROLS) next.controlpos = (at.controlpos + 1) % CONTROLLINES;
      return stay(next);
    case KEY_UP:
      if (at.state == TITLE) next.menupos = (at.menupos + MENUENTRIES - 1) % MENUENTRIES;
      if (at.state == OPTIONS) next.optionpos = (at.optionpos + OPTIONLINES - 1) % OPTIONLINES;
      if (at.state == CONTROLS) next.controlpos = (at.controlpos + CONTROLLINES - 1) % CONTROLLINES;
      return stay(next);
    case KEY_LEFT:
    case KEY_RIGHT: {
      const bool right = key == KEY_RIGHT;
      // On the options' music and sound lines they set the volume.
      if (at.state == OPTIONS && at.optionpos == 0) {
        return stay(at, {right ? action::musiclouder : action::musicquieter, action::savesettings});
      }
      if (at.state == OPTIONS && at.optionpos == 1) {
        return stay(at, {right ? action::soundlouder : action::soundquieter, action::savesettings});
      }
      return stay(at);
    }
    case KEY_F1:
    case KEY_F11: return stay(at, {action::switchdisplay, action::togglefullscreen});
    case KEY_F2: return stay(at, {action::altcontrols});
    case KEY_F3: return stay(at, {action::framerate});
    default: return stay(at);
  }
}

int statetable::padkey(int state, int padcode, bool altcontrols, const controlbindings& keys) {
  const bool playing = state == RUNNING;
  switch (padcode) {
    case KEY_PAD_LEFT:
    case KEY_STICK_LEFT: return playing ? keys.key(control::left) : KEY_LEFT;
    case KEY_PAD_RIGHT:
    case KEY_STICK_RIGHT: return playing ? keys.key(control::right) : KEY_RIGHT;
    case KEY_PAD_DOWN:
    case KEY_STICK_DOWN: return playing ? keys.key(control::down) : KEY_DOWN;
    case KEY_PAD_UP:
    case KEY_STICK_UP:
      // Up drops the pair on the keyboard; a stick pushed a little too far must not.
      return playing ? 0 : KEY_UP;
    case KEY_PAD_A: return playing ? keys.key(control::turn) : KEY_RETURN;
    case KEY_PAD_B: return playing ? keys.key(control::turnback) : 0;
    case KEY_PAD_Y: return playing ? keys.key(control::panic) : 0;
    case KEY_PAD_X:
    case KEY_PAD_RIGHTSHOULDER:
      // The drop of the scheme in force.
      if (!playing) return 0;
      return altcontrols ? keys.altdropkey() : keys.key(control::drop);
    case KEY_PAD_START: return playing || state == PAUSED ? keys.key(control::pause) : KEY_RETURN;
    case KEY_PAD_BACK: return KEY_ESCAPE;
    default: return 0;
  }
}

const std::vector<int>& statetable::padcodes() {
  static const std::vector<int> codes{
      KEY_PAD_A,    KEY_PAD_B,    KEY_PAD_X,      KEY_PAD_Y,       KEY_PAD_RIGHTSHOULDER,
      KEY_PAD_UP,   KEY_PAD_DOWN, KEY_PAD_LEFT,   KEY_PAD_RIGHT,   KEY_PAD_START,
      KEY_PAD_BACK, KEY_STICK_UP, KEY_STICK_DOWN, KEY_STICK_RIGHT, KEY_STICK_LEFT};
  return codes;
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

bool statetable::typeinto(std::string& name, int key) {
  if (key == KEY_BACK) {
    if (name.empty()) return false;
    name.pop_back();
    return true;
  }
  if (name.size() >= MAXNAME) return false;
  if (key >= KEY_A && key <= KEY_Z) {
    name += static_cast<char>('A' + (key - KEY_A));
  } else if (key >= KEY_0 && key <= KEY_9) {
    name += static_cast<char>('0' + (key - KEY_0));
  } else if (key == KEY_SPACE) {
    name += ' ';
  } else {
    return false;
  }
  return true;
}

const std::vector<int>& statetable::typingkeys() {
  static const std::vector<int> keys = [] {
    std::vector<int> all;
    for (int key = KEY_A; key <= KEY_Z; ++key) all.push_back(key);
    for (int key = KEY_1; key <= KEY_9; ++key) all.push_back(key);
    all.push_back(KEY_0);
    all.push_back(KEY_SPACE);
    return all;
  }();
  return keys;
}
