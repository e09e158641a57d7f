// Play's own keys and buttons: the player's play keys, the alternative drop, and what is left to every screen.
#include "app/playscreen.h"

#include <gtest/gtest.h>

#include "app/keycodes.h"

namespace {

using action = screenmove::action;
using actions = std::vector<action>;
using control = controlbindings::control;

// The position passed to each call below: RUNNING, with zeros for the rest.
const screenmove::position playing{RUNNING, 0, 0};

// With default keys, alt changes what Up does: drop without alt, turn with it. Numpad 0, Ctrl and
// right Ctrl drop only with alt, and give nullopt without it. Return gives panik, and P moves to
// PAUSED with switchmusic. F1 and A are not play keys.
TEST(PlayScreen, ThePlayersKeysMoveAndPause) {
  struct Case {
    int key;
    bool alt;
    std::optional<actions> done;  // nothing: not a play key, left to the keys of every screen
    // The expected next state, checked only when an outcome comes back.
    int next;
  };
  const Case cases[] = {
      {KEY_LEFT, false, actions{action::left}, RUNNING},
      {KEY_RIGHT, false, actions{action::right}, RUNNING},
      {KEY_DOWN, false, actions{action::stepdown}, RUNNING},
      {KEY_UP, false, actions{action::drop}, RUNNING},
      {KEY_UP, true, actions{action::turn}, RUNNING},
      {KEY_SPACE, false, actions{action::turn}, RUNNING},
      {KEY_B, true, actions{action::turnback}, RUNNING},
      {KEY_RETURN, false, actions{action::panik}, RUNNING},
      {KEY_P, false, actions{action::switchmusic}, PAUSED},
      {KEY_NUMPAD0, true, actions{action::drop}, RUNNING},
      {KEY_CONTROL, true, actions{action::drop}, RUNNING},
      {KEY_RCONTROL, true, actions{action::drop}, RUNNING},  // the right Ctrl has its own code
      {KEY_RCONTROL, false, std::nullopt, RUNNING},
      {KEY_NUMPAD0, false, std::nullopt, RUNNING},
      {KEY_F1, false, std::nullopt, RUNNING},
      {KEY_A, false, std::nullopt, RUNNING},
  };
  for (const Case& c : cases) {
    // controlbindings{} supplies the default key bindings.
    const auto out = playscreen::key(playing, c.key, c.alt, controlbindings{});
    ASSERT_EQ(out.has_value(), c.done.has_value()) << c.key << " alt " << c.alt;
    if (!out) continue;
    EXPECT_EQ(out->actions, *c.done) << c.key << " alt " << c.alt;
    EXPECT_EQ(out->next.state, c.next) << c.key << " alt " << c.alt;
  }
}

// Once Ctrl is bound to turnback, it acts as turnback even with alt on, so a bound key wins over
// the alternative drop. B, no longer bound to anything, gives nullopt.
TEST(PlayScreen, AKeyGivenToAnActionIsNoLongerTheAlternativeDrop) {
  controlbindings keys;
  ASSERT_EQ(keys.bind(control::turnback, KEY_CONTROL), controlbindings::result::bound);
  EXPECT_EQ(playscreen::key(playing, KEY_CONTROL, true, keys)->actions, actions{action::turnback});
  // B, the old turn-back key, is no play key now.
  EXPECT_FALSE(playscreen::key(playing, KEY_B, true, keys).has_value());
}

// Escape in play pauses, with the same switchmusic action that the P key gives.
TEST(PlayScreen, EscapePauses) {
  const auto out = playscreen::escape(playing);
  EXPECT_EQ(out.next.state, PAUSED);
  EXPECT_EQ(out.actions, actions{action::switchmusic});
}

// padkey maps a controller code to the keyboard key bound to the same control. With left rebound
// to A, both stick left and D-pad left give KEY_A. Up on the stick or the D-pad gives 0, so
// neither drops. X gives Up, or Numpad 0 with alt. A gives Space, Start gives P, Back gives
// Escape, and the right shoulder gives 0.
TEST(PlayScreen, TheControllerStandsForThePlayersKeys) {
  controlbindings keys;
  ASSERT_EQ(keys.bind(control::left, KEY_A), controlbindings::result::bound);
  const controlbindings buttons(controlbindings::device::pad);
  struct Case {
    int code;
    bool alt;
    int key;
  };
  const Case cases[] = {
      {KEY_PAD_BACK, false, KEY_ESCAPE},
      {KEY_STICK_LEFT, false, KEY_A},
      {KEY_PAD_LEFT, false, KEY_A},
      {KEY_STICK_RIGHT, false, KEY_RIGHT},
      {KEY_STICK_DOWN, false, KEY_DOWN},
      {KEY_STICK_UP, false, 0},
      {KEY_PAD_UP, false, 0},
      {KEY_PAD_X, false, KEY_UP},
      {KEY_PAD_X, true, KEY_NUMPAD0},
      {KEY_PAD_A, false, KEY_SPACE},
      {KEY_PAD_START, false, KEY_P},
      {KEY_PAD_RIGHTSHOULDER, false, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(playscreen::padkey(c.code, c.alt, keys, buttons), c.key) << c.code << " alt " << c.alt;
  }
}

}  // namespace
