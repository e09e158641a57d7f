// The helpers every screen's keys are written with, and the controller on the menu screens.
#include "app/screenmove.h"

#include "app/gamedefs.h"
#include "app/keycodes.h"

using outcome = screenmove::outcome;

outcome screenmove::to(position at, int state, std::vector<action> actions) {
  at.state = state;
  return {at, std::move(actions)};
}

outcome screenmove::stay(const position& at, std::vector<action> actions) { return {at, std::move(actions)}; }

outcome screenmove::totitle(const position& at) {
  return to(at, TITLE, {action::menueffect, action::resetgame, action::tutorialrestart});
}

int screenmove::markerstep(int pos, int lines, bool down) { return (pos + (down ? 1 : lines - 1)) % lines; }

int screenmove::menupadkey(int padcode) {
  switch (padcode) {
    case KEY_PAD_BACK: return KEY_ESCAPE;
    case KEY_PAD_LEFT:
    case KEY_STICK_LEFT: return KEY_LEFT;
    case KEY_PAD_RIGHT:
    case KEY_STICK_RIGHT: return KEY_RIGHT;
    case KEY_PAD_DOWN:
    case KEY_STICK_DOWN: return KEY_DOWN;
    case KEY_PAD_UP:
    case KEY_STICK_UP: return KEY_UP;
    case KEY_PAD_A:
    case KEY_PAD_START: return KEY_RETURN;
    default: return 0;
  }
}
