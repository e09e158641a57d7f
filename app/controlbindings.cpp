// The binding table of the play actions: refusal of keys in use, reset, parse and format.
#include "app/controlbindings.h"

#include "app/keycodes.h"

namespace {

using control = controlbindings::control;

struct info {
  const char* label;
  const char* setting;
  int key;
};

constexpr info infos[controlbindings::COUNT] = {
    {"Left", "keyleft", KEY_LEFT},     {"Right", "keyright", KEY_RIGHT}, {"Down", "keydown", KEY_DOWN},
    {"Drop", "keydrop", KEY_UP},       {"Turn", "keyturn", KEY_SPACE},   {"Turn back", "keyturnback", KEY_B},
    {"Panic", "keypanic", KEY_RETURN}, {"Pause", "keypause", KEY_P},
};

}  // namespace

const std::array<control, controlbindings::COUNT>& controlbindings::all() {
  static const std::array<control, COUNT> every{control::left, control::right,    control::down,  control::drop,
                                                control::turn, control::turnback, control::panic, control::pause};
  return every;
}

const char* controlbindings::label(control c) { return infos[index(c)].label; }
const char* controlbindings::settingkey(control c) { return infos[index(c)].setting; }
int controlbindings::defaultkey(control c) { return infos[index(c)].key; }

bool controlbindings::reserved(int key) {
  // Escape leaves every screen; F1, F2, F3 and F11 act everywhere; the controller's codes
  // never come from a keyboard.
  return key <= 0 || key > 255 || key == KEY_ESCAPE || key == KEY_F1 || key == KEY_F2 || key == KEY_F3 ||
         key == KEY_F11 || (key >= KEY_PAD_A && key <= KEY_STICK_LEFT);
}

controlbindings::controlbindings() { reset(); }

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

controlbindings controlbindings::parse(const names& read, const std::function<int(const std::string&)>& codeof) {
  controlbindings table;
  for (control c : all()) {
    const std::string& name = read[index(c)];
    const int code = name.empty() ? -1 : codeof(name);
    if (code > 0 && !reserved(code)) table.keys[index(c)] = code;
  }
  // A key named for two actions goes to the first; the later one keeps its default.
  for (int later = 1; later < COUNT; ++later) {
    for (int first = 0; first < later; ++first) {
      if (table.keys[later] == table.keys[first]) table.keys[later] = infos[later].key;
    }
  }
  for (int later = 1; later < COUNT; ++later) {
    for (int first = 0; first < later; ++first) {
      if (table.keys[later] == table.keys[first]) return controlbindings();
    }
  }
  return table;
}

controlbindings::names controlbindings::format(const std::function<std::string(int)>& nameof) const {
  names out;
  for (control c : all()) out[index(c)] = nameof(key(c));
  return out;
}
