// SDL key codes become the virtual-key codes the game reads, always within 0..255.
#include "platform/keymap.h"

#include <gtest/gtest.h>

namespace {

// SDL's codes for keys without a character are their USB HID usage IDs with bit 30 set.
constexpr std::int32_t usage(int id) { return id | (1 << 30); }

struct KeyCase {
  std::int32_t sdl;
  int virtualkey;
};

class KeyMap : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyMap, TranslatesToTheGamesCode) { EXPECT_EQ(platform::virtualkey(GetParam().sdl), GetParam().virtualkey); }

INSTANTIATE_TEST_SUITE_P(Keys, KeyMap,
                         ::testing::Values(KeyCase{'a', 65}, KeyCase{'p', 80}, KeyCase{'z', 90}, KeyCase{'0', 48},
                                           KeyCase{'9', 57}, KeyCase{'\r', 13}, KeyCase{27, 27}, KeyCase{' ', 32},
                                           KeyCase{'\b', 8}, KeyCase{usage(58), 112} /* F1 */,
                                           KeyCase{usage(60), 114} /* F3 */, KeyCase{usage(69), 123} /* F12 */,
                                           KeyCase{usage(80), 37} /* Left */, KeyCase{usage(82), 38} /* Up */,
                                           KeyCase{usage(79), 39} /* Right */, KeyCase{usage(81), 40} /* Down */,
                                           KeyCase{usage(98), 96} /* keypad 0 */, KeyCase{usage(89), 97} /* keypad 1 */,
                                           KeyCase{usage(97), 105} /* keypad 9 */,
                                           KeyCase{usage(88), 13} /* keypad Enter */,
                                           KeyCase{'A', -1} /* no such key code */,
                                           KeyCase{usage(127), -1} /* volume mute */));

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

}  // namespace
