// Every transition of the game states, the loop's key table and the name entry's keys.
#include "app/statetable.h"

#include "app/gamedefs.h"
#include "app/keycodes.h"

namespace {

using action = statetable::action;
using outcome = statetable::outcome;

constexpr int MENUENTRIES = 6;
constexpr int OPTIONLINES = 5;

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
    case RUNNING:
      return to(at, PAUSED, {action::switchmusic});
    case PAUSED:
    case SCORE:
    case TUTORIAL:
    case OPTIONS:
      return totitle(at);
    case TITLE:
      return stay(at, {action::end});
    case CREDITS:
    case GAMEOVER:
      // A result not yet entered is dropped.
      return to(at, TITLE, {action::menueffect});
    default:
      return stay(at);
  }
}

outcome statetable::screenenter(const position& at, bool listed) {
  switch (at.state) {
    case TITLE:
      switch (at.menupos) {
        case 0:
          return to(at, RUNNING, {action::resetgame, action::unloadmenu});
        case 1:
          return to(at, SCORE, {action::unloadmenu, action::fires});
        case 2:
          return to(at, TUTORIAL, {action::tutorialrestart, action::resetgame, action::unloadmenu});
        case 3:
          return to(at, CREDITS, {action::unloadmenu, action::creditseffect});
        case 4:
          return to(at, OPTIONS, {action::resetgame, action::unloadmenu});
        case 5:
          return to(at, SHUTDOWN, {action::unloadmenu});
        default:
          return stay(at);
      }
    case OPTIONS: {
      static const action change[OPTIONLINES] = {action::togglemusic, action::togglesound, action::nexteyecandy,
                                                 action::togglefullscreen, action::togglesymbols};
      if (at.optionpos < 0 || at.optionpos >= OPTIONLINES) return stay(at);
      std::vector<action> actions{change[at.optionpos]};
      if (at.optionpos == 3) actions.push_back(action::switchdisplay);
      actions.push_back(action::savesettings);
      return stay(at, std::move(actions));
    }
    case GAMEOVER:
      if (!listed) return stay(at);
      return to(at, SCORE, {action::addscore, action::unloadmenu, action::fires});
    default:
      return stay(at);
  }
}

const std::vector<int>& statetable::loopkeys() {
  static const std::vector<int> keys{KEY_P,      KEY_RETURN, KEY_DOWN,  KEY_UP, KEY_NUMPAD0, KEY_LEFT,
                                     KEY_RIGHT,  KEY_SPACE,  KEY_B,     KEY_F1, KEY_F2,      KEY_F3,
                                     KEY_F11,    KEY_CONTROL};
  return keys;
}

outcome statetable::loopkey(const position& at, int key, bool altcontrols) {
  const bool playing = at.state == RUNNING;
  position next = at;
  switch (key) {
    case KEY_P:
      if (at.state == RUNNING) return to(at, PAUSED, {action::switchmusic});
      if (at.state == PAUSED) return to(at, RUNNING, {action::switchmusic});
      return stay(at);
    case KEY_RETURN:
      switch (at.state) {
        case SCORE:
        case CREDITS:
          return to(at, TITLE, {action::menueffect});
        case TUTORIAL:
          return to(at, TITLE, {action::tutorialrestart, action::resetgame, action::menueffect});
        case RUNNING:
          return stay(at, {action::panik});
        default:
          return stay(at);
      }
    case KEY_DOWN:
      if (playing) return stay(at, {action::stepdown});
      if (at.state == TITLE) next.menupos = (at.menupos + 1) % MENUENTRIES;
      if (at.state == OPTIONS) next.optionpos = (at.optionpos + 1) % OPTIONLINES;
      return stay(next);
    case KEY_UP:
      if (playing) return stay(at, {altcontrols ? action::turn : action::drop});
      if (at.state == TITLE) next.menupos = (at.menupos + MENUENTRIES - 1) % MENUENTRIES;
      if (at.state == OPTIONS) next.optionpos = (at.optionpos + OPTIONLINES - 1) % OPTIONLINES;
      return stay(next);
    case KEY_NUMPAD0:
    case KEY_CONTROL:
      return stay(at, playing && altcontrols ? std::vector<action>{action::drop} : std::vector<action>{});
    case KEY_LEFT:
    case KEY_RIGHT: {
      const bool right = key == KEY_RIGHT;
      if (playing) return stay(at, {right ? action::right : action::left});
      // On the options' music and sound lines they set the volume.
      if (at.state == OPTIONS && at.optionpos == 0) {
        return stay(at, {right ? action::musiclouder : action::musicquieter, action::savesettings});
      }
      if (at.state == OPTIONS && at.optionpos == 1) {
        return stay(at, {right ? action::soundlouder : action::soundquieter, action::savesettings});
      }
      return stay(at);
    }
    case KEY_SPACE:
      return stay(at, playing ? std::vector<action>{action::turn} : std::vector<action>{});
    case KEY_B:
      return stay(at, playing ? std::vector<action>{action::turnback} : std::vector<action>{});
    case KEY_F1:
    case KEY_F11:
      return stay(at, {action::switchdisplay, action::togglefullscreen});
    case KEY_F2:
      return stay(at, {action::altcontrols});
    case KEY_F3:
      return stay(at, {action::framerate});
    default:
      return stay(at);
  }
}

int statetable::padkey(int state, int padcode, bool altcontrols) {
  const bool playing = state == RUNNING;
  switch (padcode) {
    case KEY_PAD_LEFT:
    case KEY_STICK_LEFT:
      return KEY_LEFT;
    case KEY_PAD_RIGHT:
    case KEY_STICK_RIGHT:
      return KEY_RIGHT;
    case KEY_PAD_DOWN:
    case KEY_STICK_DOWN:
      return KEY_DOWN;
    case KEY_PAD_UP:
    case KEY_STICK_UP:
      // Up drops the pair on the keyboard; a stick pushed a little too far must not.
      return playing ? 0 : KEY_UP;
    case KEY_PAD_A:
      return playing ? KEY_SPACE : KEY_RETURN;
    case KEY_PAD_B:
      return playing ? KEY_B : 0;
    case KEY_PAD_X:
    case KEY_PAD_RIGHTSHOULDER:
      // The drop of the scheme in force.
      if (!playing) return 0;
      return altcontrols ? KEY_NUMPAD0 : KEY_UP;
    case KEY_PAD_START:
      return playing || state == PAUSED ? KEY_P : KEY_RETURN;
    case KEY_PAD_BACK:
      return KEY_ESCAPE;
    default:
      return 0;
  }
}

const std::vector<int>& statetable::padcodes() {
  static const std::vector<int> codes{KEY_PAD_A,    KEY_PAD_B,     KEY_PAD_X,     KEY_PAD_RIGHTSHOULDER,
                                      KEY_PAD_UP,   KEY_PAD_DOWN,  KEY_PAD_LEFT,  KEY_PAD_RIGHT,
                                      KEY_PAD_START, KEY_PAD_BACK, KEY_STICK_UP,  KEY_STICK_DOWN,
                                      KEY_STICK_RIGHT, KEY_STICK_LEFT};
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
