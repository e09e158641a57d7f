// The helpers every screen's keys are written with, and the controller on the menu screens.
#include "app/screenmove.h"

#include "app/gamedefs.h"
#include "app/keycodes.h"
#include "app/paddirection.h"

using outcome = screenmove::outcome;

// at is a copy, so only the returned position gets the new state; every other field carries over
// unchanged.
outcome screenmove::to(position at, int state, std::vector<action> actions) {
  at.state = state;
  return {at, std::move(actions)};
}

outcome screenmove::stay(const position& at, std::vector<action> actions) { return {at, std::move(actions)}; }

outcome screenmove::totitle(const position& at) {
  return to(at, TITLE, {action::menueffect, action::resetgame, action::tutorialrestart});
}

// Adding lines - 1 instead of subtracting 1 keeps the sum non-negative for %: up from 0 of 6 gives
// 5, down from 5 gives 0.
int screenmove::markerstep(int pos, int lines, bool down) { return (pos + (down ? 1 : lines - 1)) % lines; }

// Directions from the D-pad or stick are checked first; any other unmapped code returns 0.
int screenmove::menupadkey(int padcode) {
  if (const std::optional<heldrepeat::direction> d = paddirection(padcode)) {
    switch (*d) {
      case heldrepeat::direction::left: return KEY_LEFT;
      case heldrepeat::direction::right: return KEY_RIGHT;
      case heldrepeat::direction::down: return KEY_DOWN;
      case heldrepeat::direction::up: return KEY_UP;
    }
  }
  switch (padcode) {
    case KEY_PAD_BACK: return KEY_ESCAPE;
    case KEY_PAD_A:
    case KEY_PAD_START: return KEY_RETURN;
    default: return 0;
  }
}
