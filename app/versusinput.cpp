// A press in a match to its side and control: the two key sets, the seated controllers and the stick.
#include "app/versusinput.h"

#include "app/keycodes.h"

using control = controlbindings::control;

void versusinput::reset(int count) {
  humans = count == 2 ? 2 : 1;
  seats = {0, 0};
}

bool versusinput::seat(int controller) {
  if (controller <= 0 || sideofcontroller(controller)) return false;
  for (int side = 0; side < humans; ++side) {
    if (seats[static_cast<std::size_t>(side)] == 0) {
      seats[static_cast<std::size_t>(side)] = controller;
      return true;
    }
  }
  return false;
}

std::optional<int> versusinput::sideofcontroller(int controller) const {
  for (int side = 0; side < 2; ++side) {
    if (controller != 0 && seats[static_cast<std::size_t>(side)] == controller) return side;
  }
  return std::nullopt;
}

std::optional<versusinput::target> versusinput::of(const keypress& p, const controlbindings& p1,
                                                   const controlbindings& p2, const controlbindings& buttons) const {
  if (p.pad) {
    std::optional<int> side = sideofcontroller(p.controller);
    // Against the computer any controller plays; two players must each have taken a side.
    if (!side && humans == 1) side = 0;
    if (!side) return std::nullopt;
    // The stick always steers and never drops.
    switch (p.code) {
      case KEY_STICK_LEFT: return target{*side, control::left};
      case KEY_STICK_RIGHT: return target{*side, control::right};
      case KEY_STICK_DOWN: return target{*side, control::down};
      case KEY_STICK_UP: return std::nullopt;
      default: break;
    }
    const std::optional<control> bound = buttons.bound(p.code);
    return bound ? std::optional<target>(target{*side, *bound}) : std::nullopt;
  }
  if (const std::optional<control> bound = p1.bound(p.code)) return target{0, *bound};
  if (const std::optional<control> bound = p2.bound(p.code)) return target{humans == 2 ? 1 : 0, *bound};
  return std::nullopt;
}
