// The direction a controller's D-pad or stick points to.
#include "app/paddirection.h"

#include "app/keycodes.h"

std::optional<heldrepeat::direction> paddirection(int code) {
  using direction = heldrepeat::direction;
  // The D-pad and the stick give the same four directions, so a tilt and a press act alike.
  // Buttons and every other code give none.
  switch (code) {
    case KEY_PAD_LEFT:
    case KEY_STICK_LEFT: return direction::left;
    case KEY_PAD_RIGHT:
    case KEY_STICK_RIGHT: return direction::right;
    case KEY_PAD_UP:
    case KEY_STICK_UP: return direction::up;
    case KEY_PAD_DOWN:
    case KEY_STICK_DOWN: return direction::down;
    default: return std::nullopt;
  }
}
