// The binding table of the play actions: refusal of keys in use, reset, parse and format.
#include "app/controlbindings.h"

#include <utility>

#include "app/keycodes.h"

namespace {

using control = controlbindings::control;
using device = controlbindings::device;

// An action's name, its setting keys and defaults in each column: the one-player keys, the
// controller, and the two versus players sharing a keyboard (letters left, the arrows right).
struct info {
  const char* label;
  const char* keysetting;
  const char* padsetting;
  const char* player1setting;
  const char* player2setting;
  // These four defaults follow the same column order as the four setting names above; defaultkey
  // picks one of them by the table's device.
  int key;
  int button;
  int player1key;
  int player2key;
};

// Rows are indexed through index(c), so they must stay in the order of the control enum.
constexpr info infos[controlbindings::COUNT] = {
    {"Left", "keyleft", "padleft", "p1keyleft", "p2keyleft", KEY_LEFT, KEY_PAD_LEFT, KEY_A, KEY_LEFT},
    {"Right", "keyright", "padright", "p1keyright", "p2keyright", KEY_RIGHT, KEY_PAD_RIGHT, KEY_D, KEY_RIGHT},
    {"Down", "keydown", "paddown", "p1keydown", "p2keydown", KEY_DOWN, KEY_PAD_DOWN, KEY_S, KEY_DOWN},
    {"Drop", "keydrop", "paddrop", "p1keydrop", "p2keydrop", KEY_UP, KEY_PAD_X, KEY_W, KEY_UP},
    {"Turn", "keyturn", "padturn", "p1keyturn", "p2keyturn", KEY_SPACE, KEY_PAD_A, KEY_E, KEY_RCONTROL},
    {"Turn back", "keyturnback", "padturnback", "p1keyturnback", "p2keyturnback", KEY_B, KEY_PAD_B, KEY_Q, KEY_RSHIFT},
    {"Panic", "keypanic", "padpanic", "p1keypanic", "p2keypanic", KEY_RETURN, KEY_PAD_Y, KEY_X, KEY_RETURN},
    {"Pause", "keypause", "padpause", "p1keypause", "p2keypause", KEY_P, KEY_PAD_START, KEY_TAB, KEY_P},
};

// The controller's codes in the order Windows numbers them, from KEY_PAD_A on.
constexpr const char* padlabels[] = {"A",  "B",        "X",          "Y",          "RB",          "LB",        "LT",
                                     "RT", "D-pad up", "D-pad down", "D-pad left", "D-pad right", "Start",     "Back",
                                     "LS", "RS",       "Stick up",   "Stick down", "Stick right", "Stick left"};
// This ties the labels to the contiguous range of controller codes, so padlabel's index code -
// KEY_PAD_A stays inside the array for every code that padcode accepts.
static_assert(sizeof padlabels / sizeof *padlabels == KEY_STICK_LEFT - KEY_PAD_A + 1);

// The four stick directions sit at the end of the controller range; reserved uses this to refuse
// them in the controller column.
bool padstick(int code) { return code >= KEY_STICK_UP && code <= KEY_STICK_LEFT; }

}  // namespace

// A function-local static gives every caller one array in enum order, so all()[i] and keys[i]
// always name the same action.
const std::array<control, controlbindings::COUNT>& controlbindings::all() {
  static const std::array<control, COUNT> every{control::left, control::right,    control::down,  control::drop,
                                                control::turn, control::turnback, control::panic, control::pause};
  return every;
}

// reset fills every entry of keys with the device's defaults, so a new table has no unset key.
controlbindings::controlbindings(device d) : column(d) { reset(); }

const char* controlbindings::label(control c) { return infos[index(c)].label; }

const char* controlbindings::settingkey(control c) const {
  const info& i = infos[index(c)];
  switch (column) {
    case device::pad: return i.padsetting;
    case device::player1: return i.player1setting;
    case device::player2: return i.player2setting;
    case device::keyboard: break;
  }
  return i.keysetting;
}

int controlbindings::defaultkey(control c) const {
  const info& i = infos[index(c)];
  switch (column) {
    case device::pad: return i.button;
    case device::player1: return i.player1key;
    case device::player2: return i.player2key;
    case device::keyboard: break;
  }
  return i.key;
}

const char* controlbindings::owner(device d) {
  switch (d) {
    case device::player1: return "Player 1";
    case device::player2: return "Player 2";
    case device::keyboard:
    case device::pad: break;
  }
  return "";
}

// The test relies on the controller codes being contiguous from KEY_PAD_A to KEY_STICK_LEFT.
bool controlbindings::padcode(int code) { return code >= KEY_PAD_A && code <= KEY_STICK_LEFT; }

// For example, KEY_PAD_A gives "A" and KEY_PAD_A + 5 gives "LB".
std::string controlbindings::padlabel(int code) { return padcode(code) ? padlabels[code - KEY_PAD_A] : ""; }

// The controller column accepts only controller codes other than Back and the stick directions.
// The keyboard columns accept codes 1 to 255 minus the listed keys, so 0 and negative codes are
// reserved too.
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

// Returns the first action in all() order that holds the code.
std::optional<control> controlbindings::bound(int code) const {
  for (control c : all()) {
    if (key(c) == code) return c;
  }
  return std::nullopt;
}

// Numpad 0 is preferred. For example, with Numpad 0 bound to Drop and Ctrl free, the result is
// KEY_CONTROL.
int controlbindings::altdropkey() const {
  if (column != device::keyboard) return 0;
  if (!bound(KEY_NUMPAD0)) return KEY_NUMPAD0;
  if (!bound(KEY_CONTROL)) return KEY_CONTROL;
  return 0;
}

// The reserved check comes first, so a reserved code reports reserved even if some action holds
// it. When the holder is c itself, the same code is written back unchanged. holder is written only
// for taken.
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

// The rival table is checked before this one, so a key held on both sides reports rivals. holder
// then names the rival's action, which note labels with rivalside.
controlbindings::result controlbindings::bind(control c, int code, const controlbindings& rival, control* holder) {
  if (reserved(code)) return result::reserved;
  if (const std::optional<control> theirs = rival.bound(code)) {
    if (holder != nullptr) *holder = *theirs;
    return result::rivals;
  }
  return bind(c, code, holder);
}

std::string controlbindings::note(control c, const std::string& keyname, result outcome, control holder,
                                  device rivalside) {
  // holder is read only for taken and rivals; for bound and reserved its value is ignored.
  switch (outcome) {
    case result::bound: return std::string(label(c)) + " is now " + keyname;
    case result::taken: return keyname + " is already used for " + label(holder);
    case result::rivals: return keyname + " is already used for " + owner(rivalside) + "'s " + label(holder);
    case result::reserved: return keyname + " is kept by the game";
  }
  return {};
}

controlbindings controlbindings::parse(device d, const names& read,
                                       const std::function<int(const std::string&)>& codeof) {
  controlbindings table(d);
  for (control c : all()) {
    const std::string& name = read[index(c)];
    // An empty name skips codeof and becomes -1, which fails the code > 0 test, so the default
    // stays.
    const int code = name.empty() ? -1 : codeof(name);
    if (code > 0 && !table.reserved(code)) table.keys[index(c)] = code;
  }
  // A key named for two actions goes to the first; the later one keeps its default.
  for (int later = 1; later < COUNT; ++later) {
    for (int first = 0; first < later; ++first) {
      // Example: with Left and Drop both named "W" on player 1, Drop (later 3, first 0) goes back
      // to its default KEY_W, which still equals Left. The next pass catches that case.
      if (table.keys[later] == table.keys[first]) table.keys[later] = table.defaultkey(all()[later]);
    }
  }
  // A restored default can still equal an earlier key; when any pair still matches, the whole
  // table falls back to the device's defaults.
  for (int later = 1; later < COUNT; ++later) {
    for (int first = 0; first < later; ++first) {
      if (table.keys[later] == table.keys[first]) return controlbindings(d);
    }
  }
  return table;
}

std::pair<controlbindings, controlbindings> controlbindings::parseversus(
    const names& first, const names& second, const std::function<int(const std::string&)>& codeof) {
  // Each table is parsed alone first, so each holds distinct keys before the two are compared.
  controlbindings one = parse(device::player1, first, codeof);
  controlbindings two = parse(device::player2, second, codeof);
  // A key named for both players goes to player 1; player 2's action keeps its default.
  for (control c : all()) {
    // Player 1 keeps any key both players named; player 2's action takes its default instead.
    if (one.bound(two.key(c))) two.keys[index(c)] = two.defaultkey(c);
  }
  for (control c : all()) {
    // After that reset, a player 2 default may equal one of player 1's keys, or an earlier player
    // 2 action's key (bound then returns that action, not c). Either case gives both tables their
    // defaults.
    if (one.bound(two.key(c)) || two.bound(two.key(c)) != c) {
      return {controlbindings(device::player1), controlbindings(device::player2)};
    }
  }
  return {one, two};
}

controlbindings::names controlbindings::format(const std::function<std::string(int)>& nameof) const {
  names out;
  // Names are written in all() order, the same order in which parse reads them.
  for (control c : all()) out[index(c)] = nameof(key(c));
  return out;
}
