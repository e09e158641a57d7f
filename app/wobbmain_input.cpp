// The application's input: each press that acts carried to the screen, the name entry or the key capture.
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
  std::vector<pressfilter::event> events;
  for (const kx_2d_input::keyevent& e : kx_2d_opengl::takekeyevents())
    events.push_back({e.key, e.down, e.repeat, e.pad});
  const auto now = [this] {
    return pressfilter::screen{at.state,     capture.waiting(),    bindings, buttons, &player1keys,
                               &player2keys, seats.controllerof(1)};
  };
  // A press that ends the program ends the reading.
  const bool read = input.read(clock.ticks(), clock.ticksPerSecond(), events, now,
                               [&](const keypress& p) { return press(p, escaped) && at.state != SHUTDOWN; });
  // The prompts follow the device used last.
  if (input.deviceswitched()) drawn = false;
  return read;
}

bool wobbmain::press(const keypress& p, bool& escaped) {
  frompad = p.pad;  // a move goes to the players who answer to this device
  if (capture.waiting()) return capturepress(p, escaped);
  // Keys that type nothing, and buttons that neither step nor confirm, go on to Enter, Escape and
  // the keys of every screen.
  if (at.state == GAMEOVER && listed() && (p.pad ? entry.padpress(p.code) : entry.type(p.code))) {
    drawn = false;
    return true;
  }
  // On the versus page a controller's Start takes a side first.
  if (at.state == VERSUSSETUP && p.pad && p.code == KEY_PAD_START && p.from == keypress::origin::press &&
      seats.seat(p.controller)) {
    drawn = false;
    return true;
  }
  if (matchpress(p)) return versuspress(p, escaped);
  const int key = p.pad ? statetable::padkey(at.state, p.code, altcontrols, bindings, buttons) : p.code;
  if (key == 0) return true;
  if (key == KEY_ESCAPE) {
    escaped = true;
    return apply(statetable::escape(position()));
  }
  const bool readsenter = at.state == TITLE || at.state == OPTIONS || at.state == CONTROLS || at.state == VERSUSSETUP ||
                          at.state == VERSUSPAUSED || at.state == ROUNDOVER || (at.state == GAMEOVER && listed());
  if (key == KEY_RETURN && readsenter) {
    return apply(statetable::screenenter(position()));
  }
  return apply(statetable::loopkey(position(), key, altcontrols, bindings));
}

bool wobbmain::matchpress(const keypress& p) const {
  // In a match every press but the keyboard's Escape is a side's; paused, the keyboard's pause
  // keys resume and the menus' keys do the rest.
  if (at.state == VERSUS) return p.pad || p.code != KEY_ESCAPE;
  return at.state == VERSUSPAUSED && !p.pad && p.code != KEY_ESCAPE && p.code != KEY_RETURN;
}

bool wobbmain::capturepress(const keypress& p, bool& escaped) {
  const keycapture::answer answer = capture.offer(p, controlbindings::all()[static_cast<size_t>(at.controlpos)]);
  if (answer.what == keycapture::verdict::cancelled) {
    escaped = true;
    return apply(statetable::escape(position()));
  }
  if (answer.what == keycapture::verdict::ignored) return true;
  drawn = false;
  if (answer.what == keycapture::verdict::bound) {
    if (!capture.forpad() && capture.column() != screenmove::KEYCOLUMN) versuskeyschanged = true;
    savesettings();
  }
  return true;
}

std::string wobbmain::keylabel(int key) {
  const std::string label = kx_2d_opengl::windowsystem().keylabel(key);
  return label.empty() ? "key " + std::to_string(key) : label;
}

std::string wobbmain::prompt(const char* text) const {
  const prompttext::context context{bindings, buttons, input.padinuse(), keylabel, controlbindings::padlabel};
  return prompttext::fill(text, context);
}
