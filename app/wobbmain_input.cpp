// The application's input: presses in the order made, held directions repeating, the name entry and key capture.
#include <algorithm>

#include "app/gamedefs.h"
#include "app/keycodes.h"
#include "app/prompttext.h"
#include "app/statetable.h"
#include "app/wobbmain.h"
#include "engine/kx_2d_opengl.h"
#include "platform/clock.h"
#include "platform/windowsystem.h"

bool wobbmain::readinput(bool& escaped) {
  const platform::Clock& clock = platform::Clock::system();
  const std::int64_t now = clock.ticks();
  const double ms = inputticks == 0
                        ? 0.0
                        : static_cast<double>(now - inputticks) * 1000.0 / static_cast<double>(clock.ticksPerSecond());
  inputticks = now;
  // After a stall (a machine suspended, a window dragged) a held direction moves on as if a
  // second had passed, not in a burst of every repeat the stall would have held.
  constexpr double MAXSTALLMS = 1000.0;
  // The repeats that fell due since the last reading come before the presses made since.
  std::vector<heldrepeat::repeat> due;
  repeats.advance(std::min(ms, MAXSTALLMS), due);
  for (const heldrepeat::repeat& r : due) {
    if (!press(r.source, origin::gamerepeat, escaped)) return false;
  }
  for (const kx_2d_input::keyevent& event : kx_2d_opengl::takekeyevents()) {
    if (!event.down) {
      repeats.release(event.key);
      continue;
    }
    if (!press(event.key, event.repeat ? origin::desktoprepeat : origin::press, escaped)) return false;
    if (gamestate == SHUTDOWN) break;
  }
  return true;
}

bool wobbmain::press(int code, origin from, bool& escaped) {
  const bool pad = controlbindings::padcode(code);
  frompad = pad;
  if (!acts(code, from, pad)) return true;
  if (capturing) return capturepress(code, from, pad, escaped);
  if (gamestate == GAMEOVER && listed() && nameentrypress(code, pad)) {
    drawn = false;
    return true;
  }
  const int key = pad ? statetable::padkey(gamestate, code, altcontrols, bindings, buttons) : code;
  if (key == 0) return true;
  if (key == KEY_ESCAPE) {
    escaped = true;
    return apply(statetable::escape(position()));
  }
  const bool readsenter =
      gamestate == TITLE || gamestate == OPTIONS || gamestate == CONTROLS || (gamestate == GAMEOVER && listed());
  if (key == KEY_RETURN && readsenter) {
    capturingpad = pad;
    return apply(statetable::screenenter(position()));
  }
  return apply(statetable::loopkey(position(), key, altcontrols, bindings));
}

bool wobbmain::acts(int code, origin from, bool pad) {
  if (from != origin::gamerepeat) usedevice(pad);
  if (from == origin::desktoprepeat) {
    // In play the game repeats held directions itself, and nothing else repeats. The desktop
    // repeats the key pressed last, and only on the screen where it went down: Escape held on
    // the pause screen leads to the title, and must not go on to end the program there.
    if (gamestate == RUNNING || gamestate == PAUSED || code != repeatkey || gamestate != repeatstate) return false;
  } else if (from == origin::press && !pad) {
    repeatkey = code;
    repeatstate = gamestate;
  }
  if (from == origin::press) {
    // A direction held already by another key or button moves no further.
    const std::optional<heldrepeat::direction> held = helddirection(code);
    if (held && !repeats.press(code, *held)) return false;
  }
  return true;
}

bool wobbmain::capturepress(int code, origin from, bool pad, bool& escaped) {
  if (code == KEY_ESCAPE || code == KEY_PAD_BACK) {
    escaped = true;
    return apply(statetable::escape(position()));
  }
  // A key is asked for with the keyboard, a button with the controller.
  if (from == origin::press && pad == capturingpad) capturekey(code);
  return true;
}

namespace {

// The direction a controller's D-pad or stick points to, if the code is one of them.
std::optional<heldrepeat::direction> paddirection(int code) {
  using direction = heldrepeat::direction;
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

}  // namespace

std::optional<heldrepeat::direction> wobbmain::helddirection(int code) const {
  using direction = heldrepeat::direction;
  using control = controlbindings::control;
  if (capturing || gamestate == PAUSED) return std::nullopt;
  // On the other screens the keyboard has the desktop's repeat; the controller has the game's.
  if (gamestate != RUNNING) return paddirection(code);
  // Left, Right and Down repeat wherever the player put them; the stick always steers, and
  // never drops.
  if (code >= KEY_STICK_UP && code <= KEY_STICK_LEFT) {
    const std::optional<direction> stick = paddirection(code);
    return stick == direction::up ? std::nullopt : stick;
  }
  const std::optional<control> bound = (controlbindings::padcode(code) ? buttons : bindings).bound(code);
  if (bound == control::left) return direction::left;
  if (bound == control::right) return direction::right;
  if (bound == control::down) return direction::down;
  return std::nullopt;
}

bool wobbmain::nameentrypress(int code, bool pad) {
  // Keys that type nothing go on to Enter, Escape and the keys of every screen.
  if (!pad) return entry.type(code);
  if (code == KEY_PAD_A) {
    entry.confirm();
    return true;
  }
  const std::optional<heldrepeat::direction> d = paddirection(code);
  if (!d) return false;
  switch (*d) {
    case heldrepeat::direction::up: entry.up(); break;
    case heldrepeat::direction::down: entry.down(); break;
    case heldrepeat::direction::left: entry.left(); break;
    case heldrepeat::direction::right: entry.right(); break;
  }
  return true;
}

void wobbmain::usedevice(bool pad) {
  if (pad == padinuse) return;
  padinuse = pad;
  drawn = false;
}

void wobbmain::capturekey(int pressed) {
  const auto marked = controlbindings::all()[static_cast<size_t>(controlpos)];
  controlbindings& column = capturingpad ? buttons : bindings;
  controlbindings::control holder = marked;
  const controlbindings::result result = column.bind(marked, pressed, &holder);
  const std::string name = capturingpad ? controlbindings::padlabel(pressed) : keylabel(pressed);
  controlsnote = controlbindings::note(marked, name, result, holder);
  controlsrefused = result != controlbindings::result::bound;
  capturing = false;
  drawn = false;
  if (result == controlbindings::result::bound) savesettings();
}

std::string wobbmain::keylabel(int key) {
  const std::string label = kx_2d_opengl::windowsystem().keylabel(key);
  return label.empty() ? "key " + std::to_string(key) : label;
}

std::string wobbmain::prompt(const char* text) const {
  const prompttext::context context{bindings, buttons, padinuse, keylabel, controlbindings::padlabel};
  return prompttext::fill(text, context);
}
