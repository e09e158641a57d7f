// The binding table of the play actions: refusal of keys in use, reset, parse and format.
#include "app/controlbindings.h"

#include "app/keycodes.h"

namespace {

using control = controlbindings::control;
using device = controlbindings::device;

struct info {
  const char* label;
  const char* keysetting;
  const char* padsetting;
  int key;
  int button;
};

constexpr info infos[controlbindings::COUNT] = {
    {"Left", "keyleft", "padleft", KEY_LEFT, KEY_PAD_LEFT},
    {"Right", "keyright", "padright", KEY_RIGHT, KEY_PAD_RIGHT},
    {"Down", "keydown", "paddown", KEY_DOWN, KEY_PAD_DOWN},
    {"Drop", "keydrop", "paddrop", KEY_UP, KEY_PAD_X},
    {"Turn", "keyturn", "padturn", KEY_SPACE, KEY_PAD_A},
    {"Turn back", "keyturnback", "padturnback", KEY_B, KEY_PAD_B},
    {"Panic", "keypanic", "padpanic", KEY_RETURN, KEY_PAD_Y},
    {"Pause", "keypause", "padpause", KEY_P, KEY_PAD_START},
};

// The controller's codes in the order Windows numbers them, from KEY_PAD_A on.
constexpr const char* padlabels[] = {"A",  "B",        "X",          "Y",          "RB",          "LB",        "LT",
                                     "RT", "D-pad up", "D-pad down", "D-pad left", "D-pad right", "Start",     "Back",
                                     "LS", "RS",       "Stick up",   "Stick down", "Stick right", "Stick left"};
static_assert(sizeof padlabels / sizeof *padlabels == KEY_STICK_LEFT - KEY_PAD_A + 1);

bool padstick(int code) { return code >= KEY_STICK_UP && code <= KEY_STICK_LEFT; }

}  // namespace

const std::array<control, controlbindings::COUNT>& controlbindings::all() {
  static const std::array<control, COUNT> every{control::left, control::right,    control::down,  control::drop,
                                                control::turn, control::turnback, control::panic, control::pause};
  return every;
}

controlbindings::controlbindings(device d) : column(d) { reset(); }

const char* controlbindings::label(control c) { return infos[index(c)].label; }

const char* controlbindings::settingkey(control c) const {
  return column == device::pad ? infos[index(c)].padsetting : infos[index(c)].keysetting;
}

int controlbindings::defaultkey(control c) const {
  return column == device::pad ? infos[index(c)].button : infos[index(c)].key;
}

bool controlbindings::padcode(int code) { return code >= KEY_PAD_A && code <= KEY_STICK_LEFT; }

std::string controlbindings::padlabel(int code) { return padcode(code) ? padlabels[code - KEY_PAD_A] : ""; }

bool controlbindings::reserved(int code) const {
  // Back is the controller's Escape; the stick always moves the pair, whatever is bound.
  if (column == device::pad) return !padcode(code) || code == KEY_PAD_BACK || padstick(code);
  // Escape leaves every screen; F1, F2, F3 and F11 act everywhere; the controller's codes
  // never come from a keyboard.
  return code <= 0 || code > 255 || code == KEY_ESCAPE || code == KEY_F1 || code == KEY_F2 || code == KEY_F3 ||
         code == KEY_F11 || padcode(code);
}

void controlbindings::reset() {
  for (control c : all()) keys[index(c)] = defaultkey(c);
}

bool controlbindings::isdefault() const {
  for (control c : all()) {
    if (key(c) != defaultkey(c)) return false;
  }
  return true;
}

std::optional<control> controlbindings::bound(int code) const {
  for (control c : all()) {
    if (key(c) == code) return c;
  }
  return std::nullopt;
}

int controlbindings::altdropkey() const {
  if (column == device::pad) return 0;
  if (!bound(KEY_NUMPAD0)) return KEY_NUMPAD0;
  if (!bound(KEY_CONTROL)) return KEY_CONTROL;
  return 0;
}

controlbindings::result controlbindings::bind(control c, int code, control* holder) {
  if (reserved(code)) return result::reserved;
  const std::optional<control> other = bound(code);
  if (other && *other != c) {
    if (holder != nullptr) *holder = *other;
    return result::taken;
  }
  keys[index(c)] = code;
  return result::bound;
}

std::string controlbindings::note(control c, const std::string& keyname, result outcome, control holder) {
  switch (outcome) {
    case result::bound: return std::string(label(c)) + " is now " + keyname;
    case result::taken: return keyname + " is already used for " + label(holder);
    case result::reserved: return keyname + " is kept by the game";
  }
  return {};
}

controlbindings controlbindings::parse(device d, const names& read,
                                       const std::function<int(const std::string&)>& codeof) {
  controlbindings table(d);
  for (control c : all()) {
    const std::string& name = read[index(c)];
    const int code = name.empty() ? -1 : codeof(name);
    if (code > 0 && !table.reserved(code)) table.keys[index(c)] = code;
  }
  // A key named for two actions goes to the first; the later one keeps its default.
  for (int later = 1; later < COUNT; ++later) {
    for (int first = 0; first < later; ++first) {
      if (table.keys[later] == table.keys[first]) table.keys[later] = table.defaultkey(all()[later]);
    }
  }
  for (int later = 1; later < COUNT; ++later) {
    for (int first = 0; first < later; ++first) {
      if (table.keys[later] == table.keys[first]) return controlbindings(d);
    }
  }
  return table;
}

controlbindings::names controlbindings::format(const std::function<std::string(int)>& nameof) const {
  names out;
  for (control c : all()) out[index(c)] = nameof(key(c));
  return out;
}
