// The binding table: defaults, refusing keys in use, reset, and the settings file's names.
#include "app/controlbindings.h"

#include <gtest/gtest.h>

#include <map>

#include "app/keycodes.h"

namespace {

using control = controlbindings::control;
using result = controlbindings::result;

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
                                           {"Left Ctrl", KEY_CONTROL}};

int codeof(const std::string& name) {
  const auto found = knownkeys.find(name);
  return found == knownkeys.end() ? -1 : found->second;
}

std::string nameof(int code) {
  for (const auto& [name, key] : knownkeys) {
    if (key == code) return name;
  }
  return "";
}

controlbindings::names defaultnames() { return {"Left", "Right", "Down", "Up", "Space", "B", "Return", "P"}; }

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

TEST(ControlBindings, KeyOfAnotherActionIsRefusedAndNamesIt) {
  controlbindings keys;
  control holder = control::left;
  EXPECT_EQ(keys.bind(control::left, KEY_SPACE, &holder), result::taken);
  EXPECT_EQ(holder, control::turn);
  EXPECT_EQ(keys.key(control::left), KEY_LEFT);
  EXPECT_EQ(keys.key(control::turn), KEY_SPACE);
  EXPECT_EQ(controlbindings::note(control::left, "Space", result::taken, holder), "Space is already used for Turn");
  // Its own key again is no conflict.
  EXPECT_EQ(keys.bind(control::turn, KEY_SPACE), result::bound);
}

TEST(ControlBindings, KeysTheGameKeepsAreRefused) {
  for (int key :
       std::initializer_list<int>{KEY_ESCAPE, KEY_F1, KEY_F2, KEY_F3, KEY_F11, KEY_PAD_A, KEY_STICK_LEFT, 0, 256}) {
    controlbindings keys;
    EXPECT_EQ(keys.bind(control::pause, key), result::reserved) << key;
    EXPECT_EQ(keys.key(control::pause), KEY_P) << key;
  }
  EXPECT_EQ(controlbindings::note(control::pause, "Escape", result::reserved, control::left),
            "Escape is kept by the game");
  EXPECT_EQ(controlbindings::note(control::turnback, "Z", result::bound, control::left), "Turn back is now Z");
}

TEST(ControlBindings, ResetBringsBackEveryDefault) {
  controlbindings keys;
  keys.bind(control::left, KEY_A);
  keys.bind(control::pause, KEY_Z);
  keys.reset();
  EXPECT_TRUE(keys.isdefault());
  EXPECT_EQ(keys.bound(KEY_A), std::nullopt);
}

TEST(ControlBindings, AlternativeDropAvoidsBoundKeys) {
  controlbindings keys;
  keys.bind(control::left, KEY_NUMPAD0);
  EXPECT_EQ(keys.altdropkey(), KEY_CONTROL);
  keys.bind(control::right, KEY_CONTROL);
  EXPECT_EQ(keys.altdropkey(), 0);
}

TEST(ControlBindings, FormatGivesNamesThatParseBack) {
  controlbindings keys;
  keys.bind(control::left, KEY_A);
  keys.bind(control::turnback, KEY_LEFT);
  const controlbindings::names names = keys.format(nameof);
  EXPECT_EQ(names, (controlbindings::names{"A", "Right", "Down", "Up", "Space", "Left", "Return", "P"}));
  const controlbindings again = controlbindings::parse(names, codeof);
  for (control c : controlbindings::all()) EXPECT_EQ(again.key(c), keys.key(c)) << controlbindings::label(c);
}

struct FileCase {
  const char* what;
  controlbindings::names read;
  std::array<int, controlbindings::COUNT> keys;
};

class ParsedFile : public ::testing::TestWithParam<FileCase> {};

TEST_P(ParsedFile, GivesTheseKeys) {
  const controlbindings keys = controlbindings::parse(GetParam().read, codeof);
  for (control c : controlbindings::all()) {
    EXPECT_EQ(keys.key(c), GetParam().keys[static_cast<int>(c)]) << controlbindings::label(c);
  }
}

constexpr std::array<int, controlbindings::COUNT> defaults{KEY_LEFT,  KEY_RIGHT, KEY_DOWN,   KEY_UP,
                                                           KEY_SPACE, KEY_B,     KEY_RETURN, KEY_P};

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
      std::string name;
      for (const char* c = info.param.what; *c != '\0'; ++c) name += std::isalnum(*c) ? *c : '_';
      return name;
    });

}  // namespace
