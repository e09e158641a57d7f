// SDL key codes become the virtual-key codes the game reads, always within 0..255; controller
// buttons and triggers become its pad codes, and their SDL names translate both ways.
#include "platform/keymap.h"

#include <SDL_gamecontroller.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// SDL's codes for keys without a character are their USB HID usage IDs with bit 30 set.
constexpr std::int32_t usage(int id) { return id | (1 << 30); }

struct KeyCase {
  std::int32_t sdl;
  int virtualkey;
};

class KeyMap : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyMap, TranslatesToTheGamesCode) { EXPECT_EQ(platform::virtualkey(GetParam().sdl), GetParam().virtualkey); }

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyMap,
    ::testing::Values(KeyCase{'a', 65}, KeyCase{'p', 80}, KeyCase{'z', 90}, KeyCase{'0', 48}, KeyCase{'9', 57},
                      KeyCase{'\r', 13}, KeyCase{27, 27}, KeyCase{' ', 32}, KeyCase{'\b', 8},
                      KeyCase{usage(58), 112} /* F1 */, KeyCase{usage(60), 114} /* F3 */,
                      KeyCase{usage(69), 123} /* F12 */, KeyCase{usage(80), 37} /* Left */,
                      KeyCase{usage(82), 38} /* Up */, KeyCase{usage(79), 39} /* Right */,
                      KeyCase{usage(81), 40} /* Down */, KeyCase{usage(98), 96} /* keypad 0 */,
                      KeyCase{usage(89), 97} /* keypad 1 */, KeyCase{usage(97), 105} /* keypad 9 */,
                      KeyCase{usage(88), 13} /* keypad Enter */, KeyCase{'\t', 9} /* Tab */,
                      KeyCase{usage(224), 17} /* left Ctrl */, KeyCase{usage(225), 16} /* left Shift */,
                      KeyCase{usage(228), 163} /* right Ctrl: a code of its own */,
                      KeyCase{usage(229), 161} /* right Shift: a code of its own */,
                      KeyCase{'A', -1} /* no such key code */, KeyCase{usage(127), -1} /* volume mute */));

TEST(KeyMapRange, EveryCodeIsWithin0To255OrDropped) {
  auto check = [](std::int32_t from, std::int32_t to) {
    for (std::int32_t code = from; code < to; ++code) {
      const int key = platform::virtualkey(code);
      if (key != -1 && (key < 0 || key > 255)) return code;
    }
    return std::int32_t{-1};
  };
  EXPECT_EQ(check(-1024, 0x110000), -1);
  EXPECT_EQ(check(usage(0), usage(1024)), -1);
}

TEST(PadMap, ButtonsAndTriggersBecomeTheGamesPadCodes) {
  const std::pair<int, int> buttons[] = {{SDL_CONTROLLER_BUTTON_A, 195},
                                         {SDL_CONTROLLER_BUTTON_B, 196},
                                         {SDL_CONTROLLER_BUTTON_X, 197},
                                         {SDL_CONTROLLER_BUTTON_Y, 198},
                                         {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 199},
                                         {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 200},
                                         {SDL_CONTROLLER_BUTTON_DPAD_UP, 203},
                                         {SDL_CONTROLLER_BUTTON_DPAD_DOWN, 204},
                                         {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 205},
                                         {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 206},
                                         {SDL_CONTROLLER_BUTTON_START, 207},
                                         {SDL_CONTROLLER_BUTTON_BACK, 208},
                                         {SDL_CONTROLLER_BUTTON_LEFTSTICK, 209},
                                         {SDL_CONTROLLER_BUTTON_RIGHTSTICK, 210},
                                         {SDL_CONTROLLER_BUTTON_GUIDE, -1},
                                         {SDL_CONTROLLER_BUTTON_MISC1, -1},
                                         {SDL_CONTROLLER_BUTTON_TOUCHPAD, -1},
                                         {SDL_CONTROLLER_BUTTON_INVALID, -1}};
  for (const auto& [button, code] : buttons) EXPECT_EQ(platform::padbutton(button), code) << "button " << button;
  const std::pair<int, int> axes[] = {{SDL_CONTROLLER_AXIS_TRIGGERLEFT, 201},
                                      {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 202},
                                      {SDL_CONTROLLER_AXIS_LEFTX, -1},
                                      {SDL_CONTROLLER_AXIS_RIGHTY, -1},
                                      {SDL_CONTROLLER_AXIS_INVALID, -1}};
  for (const auto& [axis, code] : axes) EXPECT_EQ(platform::padtrigger(axis), code) << "axis " << axis;
}

TEST(PadMap, EveryNamedCodeRoundTripsThroughItsSdlName) {
  std::set<std::string> names;
  for (int code = 195; code <= 214; ++code) {
    const std::string name = platform::padbuttonname(code);
    // Every button and trigger has a name; the stick's directions are never bound, so have none.
    EXPECT_EQ(name.empty(), code >= 211) << code;
    if (name.empty()) continue;
    EXPECT_EQ(platform::padbuttoncode(name), code) << name;
    EXPECT_TRUE(names.insert(name).second) << name;
  }
  EXPECT_EQ(names.size(), 16u);
}

TEST(PadMap, NamesAreSdlsOwn) {
  const std::pair<int, const char*> known[] = {
      {195, "a"},           {205, "dpleft"},       {206, "dpright"}, {200, "leftshoulder"},
      {201, "lefttrigger"}, {202, "righttrigger"}, {207, "start"},   {208, "back"},
      {209, "leftstick"}};
  for (const auto& [code, name] : known) EXPECT_EQ(platform::padbuttonname(code), name) << code;
  for (int code : {-1, 0, 65, 194, 211, 215}) EXPECT_EQ(platform::padbuttonname(code), "") << code;
}

TEST(PadMap, NamesOfNoCodeGiveNone) {
  // A hand-edited settings file may hold anything: SDL's names of what the game does not use,
  // the stick's axes, SDL's signed axis forms, keyboard names.
  for (const char* name : {"", "guide", "misc1", "leftx", "+lefttrigger", "-righttrigger", "banana", "Space", "dp"}) {
    EXPECT_EQ(platform::padbuttoncode(name), -1) << name;
  }
}

}  // namespace
