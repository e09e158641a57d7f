// The helpers the screens' keys are written with: markers that wrap, and the controller on the menus.
#include "app/screenmove.h"

#include <gtest/gtest.h>

#include "app/gamedefs.h"
#include "app/keycodes.h"

namespace {

using action = screenmove::action;
using actions = std::vector<action>;

// Each case is a marker at pos on a menu of lines lines, moved down or up: 5 of 6 down wraps to 0,
// 0 of 6 up wraps to 5, and on a one-line menu the marker stays on 0 either way.
TEST(ScreenMove, MarkerWrapsAtBothEnds) {
  struct Case {
    int pos, lines;
    bool down;
    int to;
  };
  const Case cases[] = {{0, 6, true, 1},  {5, 6, true, 0}, {0, 6, false, 5},
                        {3, 6, false, 2}, {0, 1, true, 0}, {0, 1, false, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(screenmove::markerstep(c.pos, c.lines, c.down), c.to) << c.pos << " of " << c.lines << " " << c.down;
  }
}

TEST(ScreenMove, MenusReadTheControllerAsArrowsEnterAndEscape) {
  struct Case {
    int code, key;
  };
  // The D-pad and the stick give the same arrow, A and Start both give Return, Back gives Escape,
  // and buttons with no meaning on a menu give 0.
  const Case cases[] = {
      {KEY_PAD_LEFT, KEY_LEFT},
      {KEY_STICK_LEFT, KEY_LEFT},
      {KEY_PAD_RIGHT, KEY_RIGHT},
      {KEY_STICK_RIGHT, KEY_RIGHT},
      {KEY_PAD_UP, KEY_UP},
      {KEY_STICK_UP, KEY_UP},
      {KEY_PAD_DOWN, KEY_DOWN},
      {KEY_STICK_DOWN, KEY_DOWN},
      {KEY_PAD_A, KEY_RETURN},
      {KEY_PAD_START, KEY_RETURN},
      {KEY_PAD_BACK, KEY_ESCAPE},
      {KEY_PAD_B, 0},
      {KEY_PAD_X, 0},
      {KEY_PAD_Y, 0},
      {KEY_PAD_LEFTSHOULDER, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(screenmove::menupadkey(c.code), c.key) << c.code;
}

TEST(ScreenMove, MovesKeepTheMarksAndTakeTheActions) {
  // Each marker gets a different number, so a move that copied one marker into another's place
  // would fail a check below.
  const screenmove::position at{OPTIONS, 2, 3, 4, true, true};
  const auto moved = screenmove::to(at, CONTROLS, {action::savesettings});
  EXPECT_EQ(moved.next.state, CONTROLS);
  EXPECT_EQ(moved.next.menupos, 2);
  EXPECT_EQ(moved.next.optionpos, 3);
  EXPECT_EQ(moved.next.controlpos, 4);
  EXPECT_TRUE(moved.next.capturing);
  EXPECT_EQ(moved.actions, actions{action::savesettings});
  const auto kept = screenmove::stay(at);
  EXPECT_EQ(kept.next.state, OPTIONS);
  EXPECT_TRUE(kept.actions.empty());
  // Back to the title: the menu effect anew, and the game and the tutorial afresh.
  const auto home = screenmove::totitle(at);
  EXPECT_EQ(home.next.state, TITLE);
  EXPECT_EQ(home.actions, (actions{action::menueffect, action::resetgame, action::tutorialrestart}));
}

}  // namespace
