// The Controls page waiting for a key or a button: cancelling, which presses it takes, binding, refusing and its notes.
#include "app/keycapture.h"

#include <gtest/gtest.h>

#include <string>

#include "app/keycodes.h"
#include "app/screenmove.h"

namespace {

using control = controlbindings::control;
using verdict = keycapture::verdict;
using origin = keypress::origin;

// Labels as a keyboard layout might give them; the real ones need a window.
std::string keyname(int code) {
  // A code without a label here is named "key " and its number, which no expected note in these
  // tests contains.
  switch (code) {
    case KEY_B: return "B";
    case KEY_Z: return "Z";
    case KEY_F1: return "F1";
    case KEY_ESCAPE: return "Escape";
    case KEY_A: return "A";
    case KEY_W: return "W";
    case KEY_UP: return "Up";
    case KEY_RSHIFT: return "Right Shift";
    default: return "key " + std::to_string(code);
  }
}

// A first press, not a repeat, with the flag padcode gives for the code; rows that model repeats
// build their keypress by hand.
keypress fresh(int code) { return {code, origin::press, controlbindings::padcode(code)}; }

// Four tables start on their defaults: keyboard, controller, and the two versus players.
// keycapture is built on these same objects, so the tests read the tables to see what a press
// changed.
struct Capture : testing::Test {
  controlbindings keys;
  controlbindings buttons{controlbindings::device::pad};
  controlbindings player1{controlbindings::device::player1};
  controlbindings player2{controlbindings::device::player2};
  keycapture capture{keys, buttons, player1, player2, keyname};
};

TEST_F(Capture, WhatEachPressGives) {
  const struct {
    const char* what;
    bool forpad;
    control marked;
    keypress p;
    verdict expected;
    control holder;
    const char* note;
    int keyafter;     // the marked action's key ...
    int buttonafter;  // ... and button after the press
  } rows[] = {
      {"Escape cancels", false, control::turn, fresh(KEY_ESCAPE), verdict::cancelled, control::turn, "", KEY_SPACE,
       KEY_PAD_A},
      {"Back cancels", true, control::turn, fresh(KEY_PAD_BACK), verdict::cancelled, control::turn, "", KEY_SPACE,
       KEY_PAD_A},
      {"Back cancels a key's asking", false, control::turn, fresh(KEY_PAD_BACK), verdict::cancelled, control::turn, "",
       KEY_SPACE, KEY_PAD_A},
      {"Escape cancels a button's asking", true, control::turn, fresh(KEY_ESCAPE), verdict::cancelled, control::turn,
       "", KEY_SPACE, KEY_PAD_A},
      {"a key while a button is asked", true, control::turn, fresh(KEY_Z), verdict::ignored, control::turn, "",
       KEY_SPACE, KEY_PAD_A},
      {"a button while a key is asked", false, control::turn, fresh(KEY_PAD_LEFTSHOULDER), verdict::ignored,
       control::turn, "", KEY_SPACE, KEY_PAD_A},
      {"the desktop's repeat",
       false,
       control::turn,
       {KEY_Z, origin::desktoprepeat, false},
       verdict::ignored,
       control::turn,
       "",
       KEY_SPACE,
       KEY_PAD_A},
      {"the game's repeat",
       true,
       control::turn,
       {KEY_PAD_LEFT, origin::gamerepeat, true},
       verdict::ignored,
       control::turn,
       "",
       KEY_SPACE,
       KEY_PAD_A},
      {"a free key", false, control::turn, fresh(KEY_Z), verdict::bound, control::turn, "Turn is now Z", KEY_Z,
       KEY_PAD_A},
      {"a free button", true, control::drop, fresh(KEY_PAD_LEFTSHOULDER), verdict::bound, control::drop,
       "Drop is now LB", KEY_UP, KEY_PAD_LEFTSHOULDER},
      {"the action's own key", false, control::turnback, fresh(KEY_B), verdict::bound, control::turnback,
       "Turn back is now B", KEY_B, KEY_PAD_B},
      {"a taken key", false, control::turn, fresh(KEY_B), verdict::refused, control::turnback,
       "B is already used for Turn back", KEY_SPACE, KEY_PAD_A},
      {"a taken button", true, control::drop, fresh(KEY_PAD_Y), verdict::refused, control::panic,
       "Y is already used for Panic", KEY_UP, KEY_PAD_X},
      {"a key the game keeps", false, control::left, fresh(KEY_F1), verdict::refused, control::left,
       "F1 is kept by the game", KEY_LEFT, KEY_PAD_LEFT},
      {"the stick", true, control::left, fresh(KEY_STICK_LEFT), verdict::refused, control::left,
       "Stick left is kept by the game", KEY_LEFT, KEY_PAD_LEFT},
  };
  // The rows rely on these defaults: Turn is Space and A, Drop is Up and X, Turn back is B on
  // both, Left is Left on both, and Y belongs to Panic.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // Each row starts from the defaults with no note, so an earlier row's binding cannot turn a
    // later free key into a taken one.
    keys.reset();
    buttons.reset();
    capture.clearnote();
    capture.start(row.forpad);
    // A key offered while a button is asked, or a button while a key is asked, is ignored. Escape
    // and Back cancel either kind of asking.
    const keycapture::answer answer = capture.offer(row.p, row.marked);
    EXPECT_EQ(answer.what, row.expected);
    EXPECT_EQ(answer.holder, row.holder);
    EXPECT_EQ(capture.note(), row.note);
    // refused() is true only after a refusal; cancelled, ignored and bound all leave it false.
    EXPECT_EQ(capture.refused(), row.expected == verdict::refused);
    // Cancelling ends the waiting through the page that leaves; an ignored press waits on.
    const bool decided = row.expected == verdict::bound || row.expected == verdict::refused;
    EXPECT_EQ(capture.waiting(), !decided);
    EXPECT_EQ(keys.key(row.marked), row.keyafter);
    EXPECT_EQ(buttons.key(row.marked), row.buttonafter);
    // Nothing but the marked action's key in the asked column ever changes.
    for (control c : controlbindings::all()) {
      if (c == row.marked) continue;
      // Both tables are checked against their defaults for every other action.
      EXPECT_EQ(keys.key(c), keys.defaultkey(c));
      EXPECT_EQ(buttons.key(c), buttons.defaultkey(c));
    }
  }
}

TEST_F(Capture, TakesOnePressAndOnlyWhileAsking) {
  // Before start nothing is waited for, so even a free key is ignored and Turn keeps Space.
  EXPECT_EQ(capture.offer(fresh(KEY_Z), control::turn).what, verdict::ignored) << "nothing asked yet";
  EXPECT_EQ(keys.key(control::turn), KEY_SPACE);

  capture.start(false);
  // A button while a key is asked does not end the asking, so the next key still binds.
  EXPECT_EQ(capture.offer(fresh(KEY_PAD_A), control::turn).what, verdict::ignored);
  EXPECT_EQ(capture.offer(fresh(KEY_Z), control::turn).what, verdict::bound);
  // One binding ends the waiting, so a later press changes nothing.
  EXPECT_EQ(capture.offer(fresh(KEY_0), control::turn).what, verdict::ignored) << "the page asked once";
  EXPECT_EQ(keys.key(control::turn), KEY_Z);

  // The next asking starts without the last note; the one after a refusal too.
  capture.start(false);
  EXPECT_EQ(capture.note(), "");
  // B belongs to Turn back, so Turn refuses it and refused() turns on.
  EXPECT_EQ(capture.offer(fresh(KEY_B), control::turn).what, verdict::refused);
  ASSERT_TRUE(capture.refused());
  // start clears both the refusal and its note, and forpad reports which kind is now asked.
  capture.start(true);
  EXPECT_TRUE(capture.forpad());
  EXPECT_EQ(capture.note(), "");
  EXPECT_FALSE(capture.refused());
  // stop ends the waiting without any press; a button offered afterwards leaves the controller
  // table at KEY_PAD_A.
  capture.stop();
  EXPECT_FALSE(capture.waiting());
  EXPECT_EQ(capture.offer(fresh(KEY_PAD_LEFTSHOULDER), control::turn).what, verdict::ignored);
  EXPECT_EQ(buttons.key(control::turn), KEY_PAD_A);

  // A note from elsewhere on the page is never a refusal.
  capture.start(false);
  capture.offer(fresh(KEY_B), control::turn);
  // tell replaces the refusal's note and clears the refused flag.
  capture.tell("Every key is back to its default");
  EXPECT_EQ(capture.note(), "Every key is back to its default");
  EXPECT_FALSE(capture.refused());
}

}  // namespace

namespace {

// The versus players' columns: a key goes into the marked player's table, and a key of the
// other player's (or of the same player's other action) is refused with its holder named.
TEST_F(Capture, VersusColumnsBindBesideEachOther) {
  const struct {
    const char* what;
    int column;
    control marked;
    int key;
    verdict expected;
    control holder;
    const char* note;
  } rows[] = {
      {"a free key for player 1", screenmove::PLAYER1COLUMN, control::turn, KEY_Z, verdict::bound, control::turn,
       "Turn is now Z"},
      {"player 2's Drop for player 1", screenmove::PLAYER1COLUMN, control::turn, KEY_UP, verdict::refused,
       control::drop, "Up is already used for Player 2's Drop"},
      {"player 1's Left for player 2", screenmove::PLAYER2COLUMN, control::panic, KEY_A, verdict::refused,
       control::left, "A is already used for Player 1's Left"},
      {"player 2's own other key", screenmove::PLAYER2COLUMN, control::left, KEY_RSHIFT, verdict::refused,
       control::turnback, "Right Shift is already used for Turn back"},
      {"a key the game keeps", screenmove::PLAYER2COLUMN, control::left, KEY_F1, verdict::refused, control::left,
       "F1 is kept by the game"},
      // The one-player keys are another game's: a versus key is theirs to take too.
      {"one-player keys ignore the versus sets", screenmove::KEYCOLUMN, control::turn, KEY_W, verdict::bound,
       control::turn, "Turn is now W"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // Only the three key tables are reset, because no row here writes to the controller table.
    keys.reset();
    player1.reset();
    player2.reset();
    // The column picks the table: KEYCOLUMN binds into keys, PLAYER1COLUMN and PLAYER2COLUMN into
    // player1 and player2.
    capture.start(false, row.column);
    EXPECT_EQ(capture.column(), row.column);
    const keycapture::answer answer = capture.offer(fresh(row.key), row.marked);
    EXPECT_EQ(answer.what, row.expected);
    EXPECT_EQ(answer.holder, row.holder);
    // A key held in the other player's table is named with "Player N's"; one held in the marked
    // player's own table is named without it.
    EXPECT_EQ(capture.note(), row.note);
    // Only the marked column's marked action may change, and only when bound.
    controlbindings* const tables[] = {&keys, &player1, &player2};
    for (int column = 0; column < screenmove::KEYCOLUMNS; ++column) {
      const controlbindings& t = *tables[column];
      for (control c : controlbindings::all()) {
        // Only a binding changes anything, and then only the marked action in the marked column's
        // table.
        const bool changed = row.expected == verdict::bound && column == row.column && c == row.marked;
        EXPECT_EQ(t.key(c), changed ? row.key : t.defaultkey(c)) << column << " " << controlbindings::label(c);
      }
    }
  }
}

TEST_F(Capture, ButtonAskedOnAVersusColumnGoesToTheController) {
  // When a button is asked, the column does not choose the table: the button goes into the shared
  // controller table and player2 stays on its defaults.
  capture.start(true, screenmove::PLAYER2COLUMN);
  EXPECT_EQ(capture.offer(fresh(KEY_PAD_LEFTSHOULDER), control::turn).what, verdict::bound);
  EXPECT_EQ(buttons.key(control::turn), KEY_PAD_LEFTSHOULDER);
  EXPECT_TRUE(player2.isdefault());
}

}  // namespace
