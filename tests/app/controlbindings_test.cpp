// The binding tables of keys and of controller buttons: defaults, refusing codes in use, reset,
// and the settings file's names.
#include "app/controlbindings.h"

#include <gtest/gtest.h>

#include <map>

#include "app/keycodes.h"

namespace {

using control = controlbindings::control;
using result = controlbindings::result;
using device = controlbindings::device;

// A translator like the platform's, for a handful of keys.
const std::map<std::string, int> knownkeys{{"Left", KEY_LEFT},
                                           {"Right", KEY_RIGHT},
                                           {"Down", KEY_DOWN},
                                           {"Up", KEY_UP},
                                           {"Space", KEY_SPACE},
                                           {"B", KEY_B},
                                           {"Return", KEY_RETURN},
                                           {"P", KEY_P},
                                           {"A", KEY_A},
                                           {"Z", KEY_Z},
                                           {"Escape", KEY_ESCAPE},
                                           {"F1", KEY_F1},
                                           {"Keypad 0", KEY_NUMPAD0},
                                           {"Left Ctrl", KEY_CONTROL},
                                           {"W", KEY_W},
                                           {"S", KEY_S},
                                           {"D", KEY_D},
                                           {"E", KEY_E},
                                           {"Q", KEY_Q},
                                           {"X", KEY_X},
                                           {"Tab", KEY_TAB},
                                           {"Right Ctrl", KEY_RCONTROL},
                                           {"Right Shift", KEY_RSHIFT}};

// Translates a name from the table to its key code, or -1 for any name it lacks; the unknown-name
// case shows parse then keeps that action's default.
int codeof(const std::string& name) {
  const auto found = knownkeys.find(name);
  return found == knownkeys.end() ? -1 : found->second;
}

// The reverse lookup scans the whole map and returns the first name, in the map's sorted order,
// whose code matches, or an empty string when none does.
std::string nameof(int code) {
  for (const auto& [name, key] : knownkeys) {
    if (key == code) return name;
  }
  return "";
}

// SDL's names of the controller's buttons and triggers, and one keyboard key's name.
const std::map<std::string, int> knownbuttons{{"a", KEY_PAD_A},
                                              {"b", KEY_PAD_B},
                                              {"x", KEY_PAD_X},
                                              {"y", KEY_PAD_Y},
                                              {"leftshoulder", KEY_PAD_LEFTSHOULDER},
                                              {"rightshoulder", KEY_PAD_RIGHTSHOULDER},
                                              {"lefttrigger", KEY_PAD_LEFTTRIGGER},
                                              {"righttrigger", KEY_PAD_RIGHTTRIGGER},
                                              {"dpup", KEY_PAD_UP},
                                              {"dpdown", KEY_PAD_DOWN},
                                              {"dpleft", KEY_PAD_LEFT},
                                              {"dpright", KEY_PAD_RIGHT},
                                              {"start", KEY_PAD_START},
                                              {"back", KEY_PAD_BACK},
                                              {"leftstick", KEY_PAD_LEFTSTICK},
                                              {"rightstick", KEY_PAD_RIGHTSTICK},
                                              {"Space", KEY_SPACE}};

// Same lookup over the controller table; since that table also knows Space, a keyboard code can
// reach the controller column, where parse must refuse it.
int buttonof(const std::string& name) {
  const auto found = knownbuttons.find(name);
  return found == knownbuttons.end() ? -1 : found->second;
}

// Reverse lookup for the controller table, empty when no name carries the code; format gets it as
// its translator.
std::string buttonname(int code) {
  for (const auto& [name, button] : knownbuttons) {
    if (button == code) return name;
  }
  return "";
}

// Names in the order of the control enum (left, right, down, drop, turn, turnback, panic, pause),
// which is how format writes and parse reads them, one slot per action.
controlbindings::names defaultnames() { return {"Left", "Right", "Down", "Up", "Space", "B", "Return", "P"}; }

// A default-constructed table is the keyboard's. bound is the reverse of key: the action holding a
// code, or nullopt for a free code such as A. With Numpad 0 held by no action, it is the
// alternative drop key.
TEST(ControlBindings, DefaultsAreTheKeyboardsKeys) {
  const controlbindings keys;
  EXPECT_EQ(keys.key(control::left), KEY_LEFT);
  EXPECT_EQ(keys.key(control::right), KEY_RIGHT);
  EXPECT_EQ(keys.key(control::down), KEY_DOWN);
  EXPECT_EQ(keys.key(control::drop), KEY_UP);
  EXPECT_EQ(keys.key(control::turn), KEY_SPACE);
  EXPECT_EQ(keys.key(control::turnback), KEY_B);
  EXPECT_EQ(keys.key(control::panic), KEY_RETURN);
  EXPECT_EQ(keys.key(control::pause), KEY_P);
  EXPECT_TRUE(keys.isdefault());
  EXPECT_EQ(keys.altdropkey(), KEY_NUMPAD0);
  EXPECT_EQ(keys.bound(KEY_SPACE), control::turn);
  EXPECT_EQ(keys.bound(KEY_A), std::nullopt);
}

// Binding a free key replaces the action's old one, so the old key is free at once and the table
// stops counting as default.
TEST(ControlBindings, ReboundKeyMovesAndTheOldOneIsFree) {
  controlbindings keys;
  EXPECT_EQ(keys.bind(control::left, KEY_A), result::bound);
  EXPECT_EQ(keys.key(control::left), KEY_A);
  EXPECT_EQ(keys.bound(KEY_A), control::left);
  EXPECT_EQ(keys.bound(KEY_LEFT), std::nullopt);
  EXPECT_FALSE(keys.isdefault());
  // The freed key can go to another action.
  EXPECT_EQ(keys.bind(control::drop, KEY_LEFT), result::bound);
  EXPECT_EQ(keys.bound(KEY_LEFT), control::drop);
}

// A key held by another action is refused with taken and neither action's key changes; the
// optional out-parameter receives the holder.
TEST(ControlBindings, KeyOfAnotherActionIsRefusedAndNamesIt) {
  controlbindings keys;
  // Starts as left so that reading turn afterwards proves bind wrote it.
  control holder = control::left;
  EXPECT_EQ(keys.bind(control::left, KEY_SPACE, &holder), result::taken);
  EXPECT_EQ(holder, control::turn);
  EXPECT_EQ(keys.key(control::left), KEY_LEFT);
  EXPECT_EQ(keys.key(control::turn), KEY_SPACE);
  // note builds the message shown to the player from the result: for taken it names the key and
  // the holder's label, not the action being bound.
  EXPECT_EQ(controlbindings::note(control::left, "Space", result::taken, holder), "Space is already used for Turn");
  // Its own key again is no conflict.
  EXPECT_EQ(keys.bind(control::turn, KEY_SPACE), result::bound);
}

// Keys the game uses itself (Escape, F1 to F3, F11), controller codes and the codes 0 and 256 are
// refused with reserved, and the action keeps its key.
TEST(ControlBindings, KeysTheGameKeepsAreRefused) {
  for (int key : std::initializer_list<int>{KEY_ESCAPE, KEY_F1, KEY_F2, KEY_F3, KEY_F11, KEY_PAD_A, KEY_PAD_LEFTTRIGGER,
                                            KEY_PAD_RIGHTTRIGGER, KEY_PAD_LEFTSTICK, KEY_PAD_RIGHTSTICK, KEY_STICK_LEFT,
                                            0, 256}) {
    // A fresh table per code, so one refusal cannot alter what the next iteration sees.
    controlbindings keys;
    EXPECT_EQ(keys.bind(control::pause, key), result::reserved) << key;
    EXPECT_EQ(keys.key(control::pause), KEY_P) << key;
  }
  EXPECT_EQ(controlbindings::note(control::pause, "Escape", result::reserved, control::left),
            "Escape is kept by the game");
  // The reserved message names only the key, so the holder argument plays no part; the bound
  // message names the action's label and its new key.
  EXPECT_EQ(controlbindings::note(control::turnback, "Z", result::bound, control::left), "Turn back is now Z");
}

// reset restores every action's default, so a key moved away, like A here, is unbound again.
TEST(ControlBindings, ResetBringsBackEveryDefault) {
  controlbindings keys;
  keys.bind(control::left, KEY_A);
  keys.bind(control::pause, KEY_Z);
  keys.reset();
  EXPECT_TRUE(keys.isdefault());
  EXPECT_EQ(keys.bound(KEY_A), std::nullopt);
}

// altdropkey picks the first of Numpad 0 and Left Ctrl that no action holds: with Numpad 0 on left
// it gives Left Ctrl, and once right takes Left Ctrl too it gives 0, meaning none.
TEST(ControlBindings, AlternativeDropAvoidsBoundKeys) {
  controlbindings keys;
  keys.bind(control::left, KEY_NUMPAD0);
  EXPECT_EQ(keys.altdropkey(), KEY_CONTROL);
  keys.bind(control::right, KEY_CONTROL);
  EXPECT_EQ(keys.altdropkey(), 0);
}

// format asks the given translator for each action's name in enum order: left on A and turnback on
// Left give A in the first slot and Left in the sixth. Parsing those names with codeof must
// rebuild the same keys.
TEST(ControlBindings, FormatGivesNamesThatParseBack) {
  controlbindings keys;
  keys.bind(control::left, KEY_A);
  keys.bind(control::turnback, KEY_LEFT);
  const controlbindings::names names = keys.format(nameof);
  EXPECT_EQ(names, (controlbindings::names{"A", "Right", "Down", "Up", "Space", "Left", "Return", "P"}));
  const controlbindings again = controlbindings::parse(device::keyboard, names, codeof);
  // label gives each action's display name, used here to say which action failed.
  for (control c : controlbindings::all()) EXPECT_EQ(again.key(c), keys.key(c)) << controlbindings::label(c);
}

// One settings-file case: its description (also the test's name), the names read for each action,
// where an empty name or none at all leaves that action on its default, and the codes expected
// after parsing.
struct FileCase {
  const char* what;
  controlbindings::names read;
  std::array<int, controlbindings::COUNT> keys;
};

class ParsedFile : public ::testing::TestWithParam<FileCase> {};

// parse translates each name with codeof and leaves any action whose name it cannot use on its
// default, so the result is compared slot by slot with the expected codes.
TEST_P(ParsedFile, GivesTheseKeys) {
  const controlbindings keys = controlbindings::parse(device::keyboard, GetParam().read, codeof);
  for (control c : controlbindings::all()) {
    EXPECT_EQ(keys.key(c), GetParam().keys[static_cast<int>(c)]) << controlbindings::label(c);
  }
}

// The keyboard defaults in control order, the expectation whenever a file offers nothing usable.
constexpr std::array<int, controlbindings::COUNT> defaults{KEY_LEFT,  KEY_RIGHT, KEY_DOWN,   KEY_UP,
                                                           KEY_SPACE, KEY_B,     KEY_RETURN, KEY_P};

// Banana gives codeof -1 and Escape is reserved, so left and pause keep Left and P. The swapped
// Right and Left are both accepted, so a name may be another action's default as long as that
// action moves off it in the same file; Numpad 0 and Left Ctrl bind like any other key even though
// they are the alternative drop keys.
INSTANTIATE_TEST_SUITE_P(
    Files, ParsedFile,
    ::testing::Values(
        FileCase{"nothing written", {}, defaults}, FileCase{"the defaults", defaultnames(), defaults},
        FileCase{"unknown name", {"Banana", "Right", "Down", "Up", "Space", "B", "Return", "P"}, defaults},
        FileCase{"reserved key", {"Left", "Right", "Down", "Up", "Space", "B", "Return", "Escape"}, defaults},
        FileCase{"one rebound",
                 {"A", "", "", "", "", "", "", ""},
                 {KEY_A, KEY_RIGHT, KEY_DOWN, KEY_UP, KEY_SPACE, KEY_B, KEY_RETURN, KEY_P}},
        FileCase{"swapped pair",
                 {"Right", "Left", "", "", "", "", "", ""},
                 {KEY_RIGHT, KEY_LEFT, KEY_DOWN, KEY_UP, KEY_SPACE, KEY_B, KEY_RETURN, KEY_P}},
        // Named twice: the first keeps it, the second its default.
        FileCase{"key named twice",
                 {"A", "", "", "", "A", "", "", ""},
                 {KEY_A, KEY_RIGHT, KEY_DOWN, KEY_UP, KEY_SPACE, KEY_B, KEY_RETURN, KEY_P}},
        // The later one's default is someone else's key now: every default again.
        FileCase{"no way out", {"Space", "", "", "", "Space", "", "", ""}, defaults},
        FileCase{"alternative keys are fine",
                 {"Keypad 0", "Left Ctrl", "", "", "", "", "", ""},
                 {KEY_NUMPAD0, KEY_CONTROL, KEY_DOWN, KEY_UP, KEY_SPACE, KEY_B, KEY_RETURN, KEY_P}}),
    [](const ::testing::TestParamInfo<FileCase>& info) {
      // gtest accepts only letters, digits and underscores in test names, so every other character
      // of the description becomes an underscore: "key named twice" runs as key_named_twice.
      std::string name;
      for (const char* c = info.param.what; *c != '\0'; ++c) name += std::isalnum(*c) ? *c : '_';
      return name;
    });

// The controller's column: the same table, its own defaults, names and kept codes.

struct DefaultCase {
  // The column the table is built for; code is the default expected for action in that column.
  device column;
  control action;
  int code;
  // The name the table gives the action in the settings file: a prefix per column (key, pad,
  // p1key, p2key) followed by the action, turnback spelt as one word.
  const char* setting;
};

TEST(ControlBindingsColumns, EachDeviceStartsWithItsOwnDefaultsAndSettingNames) {
  const DefaultCase cases[] = {
      {device::keyboard, control::left, KEY_LEFT, "keyleft"},
      {device::keyboard, control::turnback, KEY_B, "keyturnback"},
      {device::keyboard, control::pause, KEY_P, "keypause"},
      {device::pad, control::left, KEY_PAD_LEFT, "padleft"},
      {device::pad, control::right, KEY_PAD_RIGHT, "padright"},
      {device::pad, control::down, KEY_PAD_DOWN, "paddown"},
      {device::pad, control::drop, KEY_PAD_X, "paddrop"},
      {device::pad, control::turn, KEY_PAD_A, "padturn"},
      {device::pad, control::turnback, KEY_PAD_B, "padturnback"},
      {device::pad, control::panic, KEY_PAD_Y, "padpanic"},
      {device::pad, control::pause, KEY_PAD_START, "padpause"},
      // Two versus players at one keyboard: letters on the left, the arrows and their neighbours on the right.
      {device::player1, control::left, KEY_A, "p1keyleft"},
      {device::player1, control::right, KEY_D, "p1keyright"},
      {device::player1, control::down, KEY_S, "p1keydown"},
      {device::player1, control::drop, KEY_W, "p1keydrop"},
      {device::player1, control::turn, KEY_E, "p1keyturn"},
      {device::player1, control::turnback, KEY_Q, "p1keyturnback"},
      {device::player1, control::panic, KEY_X, "p1keypanic"},
      {device::player1, control::pause, KEY_TAB, "p1keypause"},
      {device::player2, control::left, KEY_LEFT, "p2keyleft"},
      {device::player2, control::right, KEY_RIGHT, "p2keyright"},
      {device::player2, control::down, KEY_DOWN, "p2keydown"},
      {device::player2, control::drop, KEY_UP, "p2keydrop"},
      {device::player2, control::turn, KEY_RCONTROL, "p2keyturn"},
      {device::player2, control::turnback, KEY_RSHIFT, "p2keyturnback"},
      {device::player2, control::panic, KEY_RETURN, "p2keypanic"},
      {device::player2, control::pause, KEY_P, "p2keypause"},
  };
  // For every row a fresh table must report its column, hold the code both as current and as
  // default key, map it back to the action, give the setting name and count as default.
  for (const DefaultCase& row : cases) {
    const controlbindings table(row.column);
    // SCOPED_TRACE adds the setting name to any failure inside this iteration, telling the rows
    // apart.
    SCOPED_TRACE(row.setting);
    EXPECT_EQ(table.kind(), row.column);
    EXPECT_EQ(table.key(row.action), row.code);
    EXPECT_EQ(table.defaultkey(row.action), row.code);
    EXPECT_EQ(table.bound(row.code), row.action);
    EXPECT_STREQ(table.settingkey(row.action), row.setting);
    EXPECT_TRUE(table.isdefault());
  }
  // The default-constructed table is the keyboard's, as every caller before the controller's column expects.
  EXPECT_EQ(controlbindings().kind(), device::keyboard);
  // The controller column has no alternative drop key; altdropkey reports 0.
  EXPECT_EQ(controlbindings(device::pad).altdropkey(), 0);
  // The alternative scheme is one-player play's alone.
  EXPECT_EQ(controlbindings(device::player1).altdropkey(), 0);
  EXPECT_EQ(controlbindings(device::player2).altdropkey(), 0);
}

// The versus players' tables: neither takes a key of the other's, and each keeps the keys the
// game keeps, as the one-player table does.

TEST(ControlBindingsVersus, DefaultSetsShareNoKey) {
  const controlbindings one(device::player1);
  const controlbindings two(device::player2);
  for (control c : controlbindings::all()) {
    // Checking in one direction suffices: any code in both default sets would be found by
    // two.bound.
    EXPECT_EQ(two.bound(one.key(c)), std::nullopt) << controlbindings::label(c);
    EXPECT_FALSE(one.reserved(one.key(c))) << controlbindings::label(c);
    EXPECT_FALSE(two.reserved(two.key(c))) << controlbindings::label(c);
  }
}

TEST(ControlBindingsVersus, KeyOfTheOtherPlayerIsRefusedAndNamesIt) {
  controlbindings one(device::player1);
  controlbindings two(device::player2);
  control holder = control::left;
  // Passing the other player's table makes bind refuse that table's keys too, with rivals; Right
  // Ctrl is player 2's default turn, so holder becomes turn and player 1 keeps E.
  EXPECT_EQ(one.bind(control::turn, KEY_RCONTROL, two, &holder), controlbindings::result::rivals);
  EXPECT_EQ(holder, control::turn);
  EXPECT_EQ(one.key(control::turn), KEY_E);
  // With the other table's kind as fifth argument, note names the holder as that player's action.
  EXPECT_EQ(controlbindings::note(control::turn, "Right Ctrl", controlbindings::result::rivals, holder, two.kind()),
            "Right Ctrl is already used for Player 2's Turn");
  // Its own other action's key is refused as in one table, a kept key as the game's.
  EXPECT_EQ(two.bind(control::left, KEY_UP, one, &holder), controlbindings::result::taken);
  EXPECT_EQ(holder, control::drop);
  EXPECT_EQ(two.bind(control::left, KEY_ESCAPE, one, &holder), controlbindings::result::reserved);
  // A free key binds, and the old one is then free for the other player.
  EXPECT_EQ(two.bind(control::turn, KEY_0, one, &holder), controlbindings::result::bound);
  EXPECT_EQ(one.bind(control::turn, KEY_RCONTROL, two, &holder), controlbindings::result::bound);
  EXPECT_EQ(one.key(control::turn), KEY_RCONTROL);
}

TEST(ControlBindingsVersus, FormatGivesNamesThatParseBack) {
  controlbindings one(device::player1);
  controlbindings two(device::player2);
  // Player 2's pause leaves P for B first; only then is P free for player 1's turnback, since bind
  // checks the rival table as it stands.
  ASSERT_EQ(two.bind(control::pause, KEY_B, one), controlbindings::result::bound);
  ASSERT_EQ(one.bind(control::turnback, KEY_P, two), controlbindings::result::bound);
  const controlbindings::names first = one.format(nameof);
  const controlbindings::names second = two.format(nameof);
  EXPECT_EQ(first, (controlbindings::names{"A", "D", "S", "W", "E", "P", "X", "Tab"}));
  EXPECT_EQ(second,
            (controlbindings::names{"Left", "Right", "Down", "Up", "Right Ctrl", "Right Shift", "Return", "B"}));
  // parseversus reads both players' names together and returns the two tables as a pair, player
  // 1's first.
  const auto [again1, again2] = controlbindings::parseversus(first, second, codeof);
  for (control c : controlbindings::all()) {
    EXPECT_EQ(again1.key(c), one.key(c)) << controlbindings::label(c);
    EXPECT_EQ(again2.key(c), two.key(c)) << controlbindings::label(c);
  }
}

TEST(ControlBindingsVersus, FilesThatShareKeysBetweenThePlayers) {
  // One file case: the names read for player 1 and player 2 and the codes each table should then
  // hold, in control order.
  const struct {
    const char* what;
    controlbindings::names first, second;
    std::array<int, controlbindings::COUNT> one, two;
  } cases[] = {
      {"nothing written",
       {},
       {},
       {KEY_A, KEY_D, KEY_S, KEY_W, KEY_E, KEY_Q, KEY_X, KEY_TAB},
       {KEY_LEFT, KEY_RIGHT, KEY_DOWN, KEY_UP, KEY_RCONTROL, KEY_RSHIFT, KEY_RETURN, KEY_P}},
      // Named for both: player 1 keeps it, player 2's action its default.
      {"a key named for both",
       {"", "", "", "", "Z", "", "", ""},
       {"", "", "", "", "", "Z", "", ""},
       {KEY_A, KEY_D, KEY_S, KEY_W, KEY_Z, KEY_Q, KEY_X, KEY_TAB},
       {KEY_LEFT, KEY_RIGHT, KEY_DOWN, KEY_UP, KEY_RCONTROL, KEY_RSHIFT, KEY_RETURN, KEY_P}},
      // Player 1 took a key that is player 2's default: player 2 cannot fall back, so both start afresh.
      {"no way out",
       {"Up", "", "", "", "", "", "", ""},
       {"", "", "", "Up", "", "", "", ""},
       {KEY_A, KEY_D, KEY_S, KEY_W, KEY_E, KEY_Q, KEY_X, KEY_TAB},
       {KEY_LEFT, KEY_RIGHT, KEY_DOWN, KEY_UP, KEY_RCONTROL, KEY_RSHIFT, KEY_RETURN, KEY_P}},
      // The same key in the one-player table is no clash: that table is never in play beside them.
      {"apart from each other",
       {"Left", "Right", "", "", "", "", "", ""},
       {"A", "D", "", "", "", "", "", ""},
       {KEY_LEFT, KEY_RIGHT, KEY_S, KEY_W, KEY_E, KEY_Q, KEY_X, KEY_TAB},
       {KEY_A, KEY_D, KEY_DOWN, KEY_UP, KEY_RCONTROL, KEY_RSHIFT, KEY_RETURN, KEY_P}},
  };
  // In the last case each player takes the other's default keys; both are accepted, as player 1
  // moves off A and D and player 2 off the arrows, so the final tables share nothing.
  for (const auto& row : cases) {
    SCOPED_TRACE(row.what);
    const auto [one, two] = controlbindings::parseversus(row.first, row.second, codeof);
    // Each returned table carries its own player's column.
    EXPECT_EQ(one.kind(), device::player1);
    EXPECT_EQ(two.kind(), device::player2);
    for (control c : controlbindings::all()) {
      EXPECT_EQ(one.key(c), row.one[static_cast<int>(c)]) << controlbindings::label(c);
      EXPECT_EQ(two.key(c), row.two[static_cast<int>(c)]) << controlbindings::label(c);
    }
  }
}

// Binding a free button frees the one it replaces, as keys do.
TEST(ControlBindingsPad, FreeButtonsAndTriggersBindAndFreeTheOldOne) {
  controlbindings pad(device::pad);
  EXPECT_EQ(pad.bind(control::left, KEY_PAD_LEFTSHOULDER), result::bound);
  EXPECT_EQ(pad.bound(KEY_PAD_LEFTSHOULDER), control::left);
  EXPECT_EQ(pad.bound(KEY_PAD_LEFT), std::nullopt);
  EXPECT_FALSE(pad.isdefault());
  // The freed D-pad direction, the triggers and the stick clicks are all the player's to give.
  EXPECT_EQ(pad.bind(control::drop, KEY_PAD_LEFT), result::bound);
  EXPECT_EQ(pad.bind(control::turn, KEY_PAD_RIGHTTRIGGER), result::bound);
  EXPECT_EQ(pad.bind(control::turnback, KEY_PAD_LEFTTRIGGER), result::bound);
  EXPECT_EQ(pad.bind(control::panic, KEY_PAD_RIGHTSTICK), result::bound);
  EXPECT_EQ(pad.key(control::drop), KEY_PAD_LEFT);
  EXPECT_EQ(pad.key(control::turn), KEY_PAD_RIGHTTRIGGER);
  EXPECT_EQ(pad.key(control::turnback), KEY_PAD_LEFTTRIGGER);
  EXPECT_EQ(pad.key(control::panic), KEY_PAD_RIGHTSTICK);
  // reset restores the pad defaults, not the keyboard's, since the table keeps its column.
  pad.reset();
  EXPECT_TRUE(pad.isdefault());
  EXPECT_EQ(pad.kind(), device::pad);
  EXPECT_EQ(pad.key(control::left), KEY_PAD_LEFT);
  EXPECT_EQ(pad.bound(KEY_PAD_LEFTSHOULDER), std::nullopt);
}

// A button held by another action is refused with taken, the holder reported and both buttons left
// as they were.
TEST(ControlBindingsPad, ButtonOfAnotherActionIsRefusedAndNamesIt) {
  controlbindings pad(device::pad);
  control holder = control::left;
  EXPECT_EQ(pad.bind(control::pause, KEY_PAD_A, &holder), result::taken);
  EXPECT_EQ(holder, control::turn);
  EXPECT_EQ(pad.key(control::pause), KEY_PAD_START);
  EXPECT_EQ(pad.key(control::turn), KEY_PAD_A);
  // padlabel turns the code into the display name A that note puts in the message.
  EXPECT_EQ(controlbindings::note(control::pause, controlbindings::padlabel(KEY_PAD_A), result::taken, holder),
            "A is already used for Turn");
  // Binding turn to its current button succeeds with bound, as on the keyboard.
  EXPECT_EQ(pad.bind(control::turn, KEY_PAD_A), result::bound);
}

TEST(ControlBindingsPad, CodesTheControllerColumnNeverBinds) {
  // Back is the controller's Escape; the stick always moves; keys belong to the other column.
  for (int code : std::initializer_list<int>{KEY_PAD_BACK, KEY_STICK_UP, KEY_STICK_DOWN, KEY_STICK_LEFT,
                                             KEY_STICK_RIGHT, KEY_SPACE, KEY_LEFT, KEY_A, KEY_ESCAPE, KEY_RETURN, 0, -1,
                                             KEY_PAD_A - 1, KEY_STICK_LEFT + 1, 256}) {
    // The list covers Back, the stick directions, keyboard codes, 0, -1, the codes just below and
    // just above the controller range, and 256; each must be reported by reserved and refused by
    // bind without touching pause.
    controlbindings pad(device::pad);
    EXPECT_TRUE(pad.reserved(code)) << code;
    EXPECT_EQ(pad.bind(control::pause, code), result::reserved) << code;
    EXPECT_EQ(pad.key(control::pause), KEY_PAD_START) << code;
  }
  // Every other controller code is free for it, and every controller code is kept from the keyboard.
  const controlbindings pad(device::pad);
  const controlbindings keys;
  // These loops take controller codes to run contiguously from KEY_PAD_A, buttons ending at
  // KEY_PAD_RIGHTSTICK and stick directions ending at KEY_STICK_LEFT; among buttons only Back is
  // refused.
  for (int code = KEY_PAD_A; code <= KEY_PAD_RIGHTSTICK; ++code) {
    EXPECT_EQ(pad.reserved(code), code == KEY_PAD_BACK) << code;
  }
  // The keyboard column refuses every controller code, stick directions included.
  for (int code = KEY_PAD_A; code <= KEY_STICK_LEFT; ++code) EXPECT_TRUE(keys.reserved(code)) << code;
  EXPECT_EQ(
      controlbindings::note(control::pause, controlbindings::padlabel(KEY_PAD_BACK), result::reserved, control::left),
      "Back is kept by the game");
}

// format with buttonname writes SDL button names in control order, and parse in the pad column
// reads them back to the same buttons.
TEST(ControlBindingsPad, FormatGivesButtonNamesThatParseBack) {
  controlbindings pad(device::pad);
  pad.bind(control::left, KEY_PAD_LEFTTRIGGER);
  pad.bind(control::drop, KEY_PAD_LEFT);
  pad.bind(control::pause, KEY_PAD_LEFTSTICK);
  const controlbindings::names names = pad.format(buttonname);
  // Untouched actions keep their defaults: right dpright, down dpdown, turn a, turnback b, panic
  // y.
  EXPECT_EQ(names, (controlbindings::names{"lefttrigger", "dpright", "dpdown", "dpleft", "a", "b", "y", "leftstick"}));
  const controlbindings again = controlbindings::parse(device::pad, names, buttonof);
  EXPECT_EQ(again.kind(), device::pad);
  for (control c : controlbindings::all()) EXPECT_EQ(again.key(c), pad.key(c)) << controlbindings::label(c);
}

// The controller defaults in control order: D-pad for moving, X drop, A turn, B turn back, Y
// panic, Start pause.
constexpr std::array<int, controlbindings::COUNT> paddefaults{KEY_PAD_LEFT, KEY_PAD_RIGHT, KEY_PAD_DOWN, KEY_PAD_X,
                                                              KEY_PAD_A,    KEY_PAD_B,     KEY_PAD_Y,    KEY_PAD_START};

class ParsedPadFile : public ::testing::TestWithParam<FileCase> {};

TEST_P(ParsedPadFile, GivesTheseButtons) {
  // The same parse as the keyboard's, given the pad column and buttonof; any name it cannot place
  // leaves that action's default.
  const controlbindings pad = controlbindings::parse(device::pad, GetParam().read, buttonof);
  EXPECT_EQ(pad.kind(), device::pad);
  for (control c : controlbindings::all()) {
    EXPECT_EQ(pad.key(c), GetParam().keys[static_cast<int>(c)]) << controlbindings::label(c);
  }
}

// Banana gives -1, back is reserved and Space translates to a keyboard code the pad column
// refuses, so all three keep the defaults. Triggers and a stick click bind freely, and x and a
// swap between drop and turn.
INSTANTIATE_TEST_SUITE_P(
    Files, ParsedPadFile,
    ::testing::Values(FileCase{"nothing written", {}, paddefaults},
                      FileCase{
                          "the defaults", {"dpleft", "dpright", "dpdown", "x", "a", "b", "y", "start"}, paddefaults},
                      FileCase{"unknown name", {"banana", "", "", "", "", "", "", ""}, paddefaults},
                      FileCase{"back is kept", {"", "", "", "", "", "", "", "back"}, paddefaults},
                      FileCase{"a keyboard key", {"Space", "", "", "", "", "", "", ""}, paddefaults},
                      FileCase{"triggers and clicks",
                               {"lefttrigger", "righttrigger", "leftstick", "", "", "", "", ""},
                               {KEY_PAD_LEFTTRIGGER, KEY_PAD_RIGHTTRIGGER, KEY_PAD_LEFTSTICK, KEY_PAD_X, KEY_PAD_A,
                                KEY_PAD_B, KEY_PAD_Y, KEY_PAD_START}},
                      FileCase{"swapped pair",
                               {"", "", "", "a", "x", "", "", ""},
                               {KEY_PAD_LEFT, KEY_PAD_RIGHT, KEY_PAD_DOWN, KEY_PAD_A, KEY_PAD_X, KEY_PAD_B, KEY_PAD_Y,
                                KEY_PAD_START}},
                      // Named twice: the first keeps it, the second its default.
                      FileCase{"button named twice",
                               {"rightshoulder", "", "", "", "", "", "rightshoulder", ""},
                               {KEY_PAD_RIGHTSHOULDER, KEY_PAD_RIGHT, KEY_PAD_DOWN, KEY_PAD_X, KEY_PAD_A, KEY_PAD_B,
                                KEY_PAD_Y, KEY_PAD_START}},
                      // The later one's default is someone else's button now: every default again.
                      FileCase{"no way out", {"a", "", "", "", "a", "", "", ""}, paddefaults}),
    [](const ::testing::TestParamInfo<FileCase>& info) {
      // Same conversion of the description into a valid test name.
      std::string name;
      for (const char* c = info.param.what; *c != '\0'; ++c) name += std::isalnum(*c) ? *c : '_';
      return name;
    });

// Every code from KEY_PAD_A through KEY_STICK_LEFT must count as a controller code with a
// non-empty label no other code shares; seen maps each label to its first code, so a clash reports
// both.
TEST(ControlBindingsPad, EveryControllerCodeHasItsOwnLabelAndNoKeyHasOne) {
  std::map<std::string, int> seen;
  for (int code = KEY_PAD_A; code <= KEY_STICK_LEFT; ++code) {
    EXPECT_TRUE(controlbindings::padcode(code)) << code;
    const std::string label = controlbindings::padlabel(code);
    EXPECT_FALSE(label.empty()) << code;
    EXPECT_TRUE(seen.emplace(label, code).second) << label << " names " << code << " and " << seen[label];
  }
  // Spot checks of the display names, including the short shoulder, trigger and stick-click names.
  const std::pair<int, const char*> known[] = {{KEY_PAD_A, "A"},
                                               {KEY_PAD_BACK, "Back"},
                                               {KEY_PAD_START, "Start"},
                                               {KEY_PAD_LEFTSHOULDER, "LB"},
                                               {KEY_PAD_RIGHTSHOULDER, "RB"},
                                               {KEY_PAD_LEFTTRIGGER, "LT"},
                                               {KEY_PAD_RIGHTTRIGGER, "RT"},
                                               {KEY_PAD_LEFTSTICK, "LS"},
                                               {KEY_PAD_RIGHTSTICK, "RS"},
                                               {KEY_PAD_UP, "D-pad up"},
                                               {KEY_PAD_LEFT, "D-pad left"},
                                               {KEY_STICK_UP, "Stick up"},
                                               {KEY_STICK_DOWN, "Stick down"},
                                               {KEY_STICK_LEFT, "Stick left"},
                                               {KEY_STICK_RIGHT, "Stick right"}};
  for (const auto& [code, label] : known) EXPECT_EQ(controlbindings::padlabel(code), label) << code;
  // Codes outside the controller range, including the neighbours on each side, are no controller
  // codes and get an empty label.
  for (int code : std::initializer_list<int>{0, -1, KEY_A, KEY_SPACE, KEY_F1, KEY_PAD_A - 1, KEY_STICK_LEFT + 1, 255}) {
    EXPECT_FALSE(controlbindings::padcode(code)) << code;
    EXPECT_EQ(controlbindings::padlabel(code), "") << code;
  }
}

}  // namespace
