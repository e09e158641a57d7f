// The Controls page's own keys: asking for a key, the reset, the repeat's lines, the marker and Escape.
#include "app/controlsscreen.h"

#include <gtest/gtest.h>

#include "app/controlbindings.h"
#include "app/keycodes.h"

namespace {

using action = screenmove::action;
using actions = std::vector<action>;

// Builds a Controls page position with the line marker at the given line. The third field is 5 so
// the tests can check that the options' marker comes through unchanged, both on this page and on
// the way back to Options.
screenmove::position page(int line, bool capturing = false) { return {CONTROLS, 0, 5, line, capturing}; }

// Enter asks for a key only on an action's line, from 0 to controlbindings::COUNT - 1. It does
// nothing on the repeat lines. On the reset line it emits resetcontrols then savesettings, in that
// order. While a key is already being asked for, Enter changes nothing on any line, so a reset
// cannot start mid-capture.
TEST(ControlsScreen, EnterAsksForTheMarkedActionsKeyOrResets) {
  struct Case {
    const char* name;
    int line;
    bool capturing;
    bool asks;
    // The expected actions are compared as a whole vector, so their order matters.
    actions done;
  };
  const Case cases[] = {
      {"the first action", 0, false, true, {}},
      {"the last action", controlbindings::COUNT - 1, false, true, {}},
      {"the repeat delay", screenmove::DELAYLINE, false, false, {}},
      {"the repeat rate", screenmove::RATELINE, false, false, {}},
      {"the reset", screenmove::RESETLINE, false, false, {action::resetcontrols, action::savesettings}},
      {"while asking already", 2, true, true, {}},
      {"the reset while asking", screenmove::RESETLINE, true, true, {}},
  };
  // Whatever Enter does, each case checks that it neither leaves the page nor moves the line
  // marker.
  for (const Case& c : cases) {
    const auto out = controlsscreen::enter(page(c.line, c.capturing));
    EXPECT_EQ(out.next.state, CONTROLS) << c.name;
    EXPECT_EQ(out.next.capturing, c.asks) << c.name;
    EXPECT_EQ(out.next.controlpos, c.line) << c.name;
    EXPECT_EQ(out.actions, c.done) << c.name;
  }
}

TEST(ControlsScreen, ArrowsMoveTheMarkerAndSetTheRepeat) {
  struct Case {
    int line, key;
    bool capturing;
    std::optional<actions> done;  // nothing: not the page's key
    int to;
  };
  const Case cases[] = {
      {0, KEY_UP, false, actions{}, screenmove::RESETLINE},
      {screenmove::RESETLINE, KEY_DOWN, false, actions{}, 0},
      {2, KEY_DOWN, false, actions{}, 3},
      {screenmove::DELAYLINE, KEY_LEFT, false, actions{action::delayshorter, action::savesettings},
       screenmove::DELAYLINE},
      {screenmove::DELAYLINE, KEY_RIGHT, false, actions{action::delaylonger, action::savesettings},
       screenmove::DELAYLINE},
      {screenmove::RATELINE, KEY_LEFT, false, actions{action::ratelower, action::savesettings}, screenmove::RATELINE},
      {screenmove::RATELINE, KEY_RIGHT, false, actions{action::ratehigher, action::savesettings}, screenmove::RATELINE},
      {screenmove::DELAYLINE, KEY_LEFT, true, actions{}, screenmove::DELAYLINE},
      {screenmove::RESETLINE, KEY_RIGHT, false, actions{}, screenmove::RESETLINE},
      {2, KEY_RETURN, false, std::nullopt, 2},
      {2, KEY_SPACE, false, std::nullopt, 2},
  };
  for (const Case& c : cases) {
    const auto out = controlsscreen::key(page(c.line, c.capturing), c.key);
    // ASSERT stops the test at a mismatch, so an empty result is never dereferenced below. Keys
    // the page does not handle skip the remaining checks.
    ASSERT_EQ(out.has_value(), c.done.has_value()) << c.line << " " << c.key;
    if (!out) continue;
    EXPECT_EQ(out->actions, *c.done) << c.line << " " << c.key;
    EXPECT_EQ(out->next.controlpos, c.to) << c.line << " " << c.key;
    EXPECT_EQ(out->next.optionpos, 5) << "the options' marker stays";
  }
}

// On an action line, Right steps from the key column to player 1, to player 2, and round again.
// Left steps the other way. The repeat lines and a running capture hold the column.
TEST(ControlsScreen, LeftAndRightMarkAnotherColumnOfKeys) {
  struct Case {
    int line, from, key;
    bool capturing;
    int to;
  };
  const Case cases[] = {
      {0, screenmove::KEYCOLUMN, KEY_RIGHT, false, screenmove::PLAYER1COLUMN},
      {3, screenmove::PLAYER1COLUMN, KEY_RIGHT, false, screenmove::PLAYER2COLUMN},
      {7, screenmove::PLAYER2COLUMN, KEY_RIGHT, false, screenmove::KEYCOLUMN},
      {0, screenmove::KEYCOLUMN, KEY_LEFT, false, screenmove::PLAYER2COLUMN},
      // The reset resets the marked column, so it can be marked there too.
      {screenmove::RESETLINE, screenmove::PLAYER2COLUMN, KEY_LEFT, false, screenmove::PLAYER1COLUMN},
      // The repeat's lines use the arrows for their values, and the asking holds the column.
      {screenmove::DELAYLINE, screenmove::PLAYER1COLUMN, KEY_RIGHT, false, screenmove::PLAYER1COLUMN},
      {screenmove::RATELINE, screenmove::KEYCOLUMN, KEY_LEFT, false, screenmove::KEYCOLUMN},
      {2, screenmove::PLAYER1COLUMN, KEY_RIGHT, true, screenmove::PLAYER1COLUMN},
  };
  // The line is checked as well: changing column never moves the line marker.
  for (const Case& c : cases) {
    screenmove::position at = page(c.line, c.capturing);
    at.keycolumn = c.from;
    const auto out = controlsscreen::key(at, c.key);
    ASSERT_TRUE(out.has_value());
    EXPECT_EQ(out->next.keycolumn, c.to) << c.line << " " << c.from << " " << c.key;
    EXPECT_EQ(out->next.controlpos, c.line);
  }
  // Enter asks in the marked column: the column stays for the key capture to read.
  screenmove::position second = page(1);
  second.keycolumn = screenmove::PLAYER2COLUMN;
  const auto asked = controlsscreen::enter(second);
  EXPECT_TRUE(asked.next.capturing);
  EXPECT_EQ(asked.next.keycolumn, screenmove::PLAYER2COLUMN);
}

// Escape works in two steps. The first only ends the capture and stays on the page. The second
// returns to Options with its marker still at 5. Neither step emits an action.
TEST(ControlsScreen, EscapeCallsOffTheAskingThenGoesBack) {
  const auto calledoff = controlsscreen::escape(page(3, true));
  EXPECT_EQ(calledoff.next.state, CONTROLS);
  EXPECT_FALSE(calledoff.next.capturing);
  EXPECT_TRUE(calledoff.actions.empty());
  // The second call is fed the first call's resulting position, as the page would see it on the
  // next keypress.
  const auto back = controlsscreen::escape(calledoff.next);
  EXPECT_EQ(back.next.state, OPTIONS);
  EXPECT_EQ(back.next.optionpos, 5);
  EXPECT_TRUE(back.actions.empty());
}

}  // namespace
