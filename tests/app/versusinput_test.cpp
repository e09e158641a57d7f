// Whose a press is in a match: the two key sets, seated controllers, and the lone player against the computer.
#include "app/versusinput.h"

#include <gtest/gtest.h>

#include <optional>

#include "app/keycodes.h"

namespace {

using control = controlbindings::control;
using target = versusinput::target;

keypress key(int code) { return {code, keypress::origin::press, false, 0}; }
keypress pad(int code, int controller) { return {code, keypress::origin::press, true, controller}; }

struct Sides : testing::Test {
  controlbindings p1{controlbindings::device::player1};
  controlbindings p2{controlbindings::device::player2};
  controlbindings buttons{controlbindings::device::pad};
  versusinput seats;

  std::optional<target> of(const keypress& p) const { return seats.of(p, p1, p2, buttons); }
};

TEST_F(Sides, TwoPlayersEachHaveTheirOwnKeys) {
  seats.reset(2);
  EXPECT_EQ(of(key(p1.key(control::left))), (target{0, control::left}));
  EXPECT_EQ(of(key(p2.key(control::left))), (target{1, control::left}));
  EXPECT_EQ(of(key(p2.key(control::pause))), (target{1, control::pause}));
  // A key of neither set plays nobody.
  EXPECT_EQ(of(key(KEY_F3)), std::nullopt);
}

TEST_F(Sides, AgainstTheComputerBothKeySetsPlayTheLeftSide) {
  seats.reset(1);
  EXPECT_EQ(of(key(p1.key(control::drop))), (target{0, control::drop}));
  EXPECT_EQ(of(key(p2.key(control::drop))), (target{0, control::drop}));
}

TEST_F(Sides, ControllersTakeTheFreeSidesInTurn) {
  seats.reset(2);
  // With nobody seated no controller plays two people's match.
  EXPECT_EQ(of(pad(KEY_PAD_A, 3)), std::nullopt);
  EXPECT_TRUE(seats.seat(3));
  EXPECT_FALSE(seats.seat(3)) << "a controller takes one side";
  EXPECT_TRUE(seats.seat(1));
  EXPECT_FALSE(seats.seat(2)) << "both sides are taken";
  EXPECT_EQ(seats.controllerof(0), 3);
  EXPECT_EQ(seats.controllerof(1), 1);
  EXPECT_EQ(of(pad(KEY_PAD_A, 3)), (target{0, buttons.bound(KEY_PAD_A).value()}));
  EXPECT_EQ(of(pad(KEY_STICK_LEFT, 1)), (target{1, control::left}));
  // The stick never drops; a controller without a side plays nobody.
  EXPECT_EQ(of(pad(KEY_STICK_UP, 1)), std::nullopt);
  EXPECT_EQ(of(pad(KEY_PAD_A, 2)), std::nullopt);
}

TEST_F(Sides, AgainstTheComputerAnyControllerPlaysButOnlyOneSeatIsFree) {
  seats.reset(1);
  EXPECT_EQ(of(pad(KEY_PAD_DOWN, 2)), (target{0, control::down}));
  EXPECT_TRUE(seats.seat(2));
  EXPECT_FALSE(seats.seat(1)) << "the computer's side takes no controller";
  EXPECT_EQ(seats.controllerof(1), 0);
}

}  // namespace
