// The pause's own keys: only the pause key resumes; Escape leaves the game; A and Start do nothing.
#include "app/pausescreen.h"

#include <gtest/gtest.h>

#include "app/keycodes.h"

namespace {

using action = screenmove::action;
using actions = std::vector<action>;
using control = controlbindings::control;

// Loops over every control from controlbindings::all(). Only control::pause may yield an outcome,
// and it must resume to RUNNING with switchmusic alone. Every other control must give nullopt.
TEST(PauseScreen, OnlyThePauseKeyResumes) {
  const screenmove::position paused{PAUSED, 0, 0};
  for (control c : controlbindings::all()) {
    const auto out = pausescreen::key(paused, c);
    ASSERT_EQ(out.has_value(), c == control::pause) << controlbindings::label(c);
    if (!out) continue;
    EXPECT_EQ(out->next.state, RUNNING);
    EXPECT_EQ(out->actions, actions{action::switchmusic});
  }
  // nullopt stands for a key bound to no control, and it must do nothing either.
  EXPECT_FALSE(pausescreen::key(paused, std::nullopt).has_value()) << "a key bound to nothing";
}

// Escape's three actions are checked in order: the same list the page screens expect when they go
// back to the title.
TEST(PauseScreen, EscapeLeavesTheGameForTheTitle) {
  const auto out = pausescreen::escape({PAUSED, 0, 0});
  EXPECT_EQ(out.next.state, TITLE);
  EXPECT_EQ(out.actions, (actions{action::menueffect, action::resetgame, action::tutorialrestart}));
}

// padkey turns a controller code into a keyboard key using both sets of bindings. The pad's pause
// button gives whatever key the keyboard binds to pause, here Z after the rebinding. Back gives
// Escape and directions give the arrow keys. A and X give 0.
TEST(PauseScreen, TheControllersPauseButtonIsThePauseKey) {
  controlbindings keys;
  ASSERT_EQ(keys.bind(control::pause, KEY_Z), controlbindings::result::bound);
  controlbindings buttons(controlbindings::device::pad);
  struct Case {
    int code, key;
  };
  const Case defaults[] = {{KEY_PAD_START, KEY_Z},     {KEY_PAD_A, 0}, {KEY_PAD_BACK, KEY_ESCAPE}, {KEY_PAD_UP, KEY_UP},
                           {KEY_STICK_LEFT, KEY_LEFT}, {KEY_PAD_X, 0}};
  for (const Case& c : defaults) EXPECT_EQ(pausescreen::padkey(c.code, keys, buttons), c.key) << c.code;
  // Pause moved to A: A resumes, and Start, no longer the pause button, does nothing here.
  ASSERT_EQ(buttons.bind(control::turn, KEY_PAD_RIGHTSHOULDER), controlbindings::result::bound);
  // The line above moves turn off A, its default button, so A is free when pause is bound to it.
  ASSERT_EQ(buttons.bind(control::pause, KEY_PAD_A), controlbindings::result::bound);
  EXPECT_EQ(pausescreen::padkey(KEY_PAD_A, keys, buttons), KEY_Z);
  // A return of 0 means the code stands for no key on the pause screen.
  EXPECT_EQ(pausescreen::padkey(KEY_PAD_START, keys, buttons), 0);
}

}  // namespace
