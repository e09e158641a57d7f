// The press rules: which presses act, the held directions' repeats before the new presses, and the stall cap.
#include "app/pressfilter.h"

#include <algorithm>

#include "app/gamedefs.h"
#include "app/keycodes.h"
#include "app/paddirection.h"

namespace {

// After a stall (a machine suspended, a window dragged) a held direction moves on as if a
// second had passed, not in a burst of every repeat the stall would have held.
constexpr double MAXSTALLMS = 1000.0;

}  // namespace

bool pressfilter::read(std::int64_t ticks, std::int64_t ticksPerSecond, const std::vector<event>& events,
                       const std::function<screen()>& now, const std::function<bool(const keypress&)>& act) {
  switched = false;
  // The repeats that fell due since the last reading come before the presses made since.
  std::vector<heldrepeat::repeat> due;
  const double ms = elapsedms(ticks, ticksPerSecond);
  held.advance(ms, due);
  rightheld.advance(ms, due);
  for (const heldrepeat::repeat& r : due) {
    const int code = codeof(r.source);
    if (!act({code, keypress::origin::gamerepeat, controlbindings::padcode(code), controllerof(r.source)})) {
      return false;
    }
  }
  for (const event& e : events) {
    const std::optional<keypress> p = take(e, now());
    if (p && !act(*p)) return false;
  }
  return true;
}

double pressfilter::elapsedms(std::int64_t ticks, std::int64_t ticksPerSecond) {
  const double ms =
      lastticks ? static_cast<double>(ticks - *lastticks) * 1000.0 / static_cast<double>(ticksPerSecond) : 0.0;
  lastticks = ticks;
  return std::min(ms, MAXSTALLMS);
}

std::optional<keypress> pressfilter::take(const event& e, const screen& s) {
  if (!e.down) {
    held.release(sourceof(e.code, e.controller));
    rightheld.release(sourceof(e.code, e.controller));
    return std::nullopt;
  }
  const keypress p{e.code, e.repeat ? keypress::origin::desktoprepeat : keypress::origin::press,
                   controlbindings::padcode(e.code), e.controller};
  usedevice(p.pad);
  if (p.from == keypress::origin::desktoprepeat) {
    // In play the game repeats held directions itself, and nothing else repeats. The desktop
    // repeats the key pressed last, and only on the screen where it went down: Escape held on
    // the pause screen leads to the title, and must not go on to end the program there.
    const bool play = s.state == RUNNING || s.state == PAUSED || s.state == VERSUS || s.state == VERSUSPAUSED;
    const bool ownscreen = !play && s.state == repeatstate;
    return ownscreen && p.code == repeatkey ? std::optional<keypress>(p) : std::nullopt;
  }
  if (!p.pad) {
    repeatkey = p.code;
    repeatstate = s.state;
  }
  // A direction held already by another key or button moves no further.
  const std::optional<heldrepeat::direction> d = helddirection(p.code, s);
  heldrepeat& side = sideof(p, s) == 1 ? rightheld : held;
  if (d && !side.press(sourceof(p.code, p.controller), *d)) return std::nullopt;
  return p;
}

void pressfilter::letgocontroller(int controller) {
  // A press the window system did not number may be this controller's too.
  const auto its = [controller](int source) {
    return controlbindings::padcode(codeof(source)) &&
           (controllerof(source) == controller || controllerof(source) == 0);
  };
  held.releaseif(its);
  rightheld.releaseif(its);
}

void pressfilter::settiming(heldrepeat::timing t) {
  held.settiming(t);
  rightheld.settiming(t);
}

void pressfilter::releaseall() {
  held.releaseall();
  rightheld.releaseall();
}

int pressfilter::sideof(const keypress& p, const screen& s) {
  if (s.state != VERSUS) return 0;
  if (p.pad) return s.rightcontroller != 0 && p.controller == s.rightcontroller ? 1 : 0;
  return s.player2 != nullptr && s.player2->bound(p.code) ? 1 : 0;
}

void pressfilter::usedevice(bool padpress) {
  if (padpress == pad) return;
  pad = padpress;
  switched = true;
}

std::optional<heldrepeat::direction> pressfilter::helddirection(int code, const screen& s) {
  using direction = heldrepeat::direction;
  using control = controlbindings::control;
  if (s.capturing || s.state == PAUSED || s.state == VERSUSPAUSED) return std::nullopt;
  // On the other screens the keyboard has the desktop's repeat; the controller has the game's.
  if (s.state != RUNNING && s.state != VERSUS) return paddirection(code);
  // Left, Right and Down repeat wherever the player put them; the stick always steers, and
  // never drops.
  if (code >= KEY_STICK_UP && code <= KEY_STICK_LEFT) {
    const std::optional<direction> stick = paddirection(code);
    return stick == direction::up ? std::nullopt : stick;
  }
  std::optional<control> bound = (controlbindings::padcode(code) ? s.buttons : s.keys).bound(code);
  if (s.state == VERSUS && !controlbindings::padcode(code)) {
    // Either player's keys; the one-player keys play no part in a match.
    bound = s.player1 != nullptr ? s.player1->bound(code) : std::nullopt;
    if (!bound && s.player2 != nullptr) bound = s.player2->bound(code);
  }
  if (bound == control::left) return direction::left;
  if (bound == control::right) return direction::right;
  if (bound == control::down) return direction::down;
  return std::nullopt;
}
