// The controller's D-pad and stick as directions; no other code is one.
#include "app/paddirection.h"

#include <gtest/gtest.h>

#include "app/keycodes.h"

namespace {

using direction = heldrepeat::direction;

// The table pairs each code with the direction paddirection must give. D-pad and stick codes for
// one way map alike. Face buttons, Start, the stick's click and the keyboard's own arrow codes
// must all give nullopt, so the keyboard's arrows are never read as controller directions.
TEST(PadDirection, DPadAndStickAlike) {
  const struct {
    int code;
    std::optional<direction> d;
  } rows[] = {
      {KEY_PAD_LEFT, direction::left},
      {KEY_STICK_LEFT, direction::left},
      {KEY_PAD_RIGHT, direction::right},
      {KEY_STICK_RIGHT, direction::right},
      {KEY_PAD_UP, direction::up},
      {KEY_STICK_UP, direction::up},
      {KEY_PAD_DOWN, direction::down},
      {KEY_STICK_DOWN, direction::down},
      {KEY_PAD_A, std::nullopt},
      {KEY_PAD_START, std::nullopt},
      {KEY_PAD_LEFTSTICK, std::nullopt},
      {KEY_LEFT, std::nullopt},
      {KEY_UP, std::nullopt},
      {KEY_RIGHT, std::nullopt},
      {KEY_DOWN, std::nullopt},
  };
  for (const auto& row : rows) {
    // The trace labels any failure with its row's code, because the loop body alone cannot tell
    // the rows apart.
    SCOPED_TRACE(row.code);
    EXPECT_EQ(paddirection(row.code), row.d);
  }
}

}  // namespace
