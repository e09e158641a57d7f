// Every transition of the game states, every key in every state, and the controller's buttons.
#include "app/statetable.h"

#include <gtest/gtest.h>

#include "app/gamedefs.h"
#include "app/keycodes.h"

namespace {

using action = statetable::action;
using actions = std::vector<action>;
using position = statetable::position;

// The loops below walk over this list, so a state left out of it is never checked for P, the
// function keys, the display's loss or going away.
const int allstates[] = {RUNNING, PAUSED,   TITLE,   SCORE,    GAMEOVER,   SHUTDOWN,
                         CREDITS, TUTORIAL, OPTIONS, CONTROLS, VERSUSSETUP};
// The actions of a full return to the title, expected when leaving the pause, the list, the
// tutorial or the options; the versus page, the credits and a plain game over ask only for
// menueffect.
const actions backtotitle{action::menueffect, action::resetgame, action::tutorialrestart};

// name labels a failure; state is the position's state, except in EnterOnEveryTitleEntry, where it
// is the title's marked entry; next and done are the expected state and actions.
struct Row {
  const char* name;
  int state;
  int next;
  actions done;
};

// The markers start at 2 and 1, so the checks show that no branch moves them. Title and shutdown
// keep their state, and only the title asks to end.
TEST(StateTable, EscapeInEveryState) {
  const Row rows[] = {
      {"play pauses", RUNNING, PAUSED, {action::switchmusic}},
      {"pause leaves the game", PAUSED, TITLE, backtotitle},
      {"list", SCORE, TITLE, backtotitle},
      {"tutorial", TUTORIAL, TITLE, backtotitle},
      {"options", OPTIONS, TITLE, backtotitle},
      {"controls go back to the options", CONTROLS, OPTIONS, {}},
      {"the versus page goes back to the title", VERSUSSETUP, TITLE, {action::menueffect}},
      {"title ends the program", TITLE, TITLE, {action::end}},
      {"credits", CREDITS, TITLE, {action::menueffect}},
      {"game over without a listed result", GAMEOVER, TITLE, {action::menueffect}},
      {"shutting down", SHUTDOWN, SHUTDOWN, {}},
  };
  for (const Row& row : rows) {
    // The three numbers are the state, the title's marker and the options' marker; the fields left
    // out take their defaults.
    const auto out = statetable::escape({row.state, 2, 1});
    EXPECT_EQ(out.next.state, row.next) << row.name;
    EXPECT_EQ(out.actions, row.done) << row.name;
    EXPECT_EQ(out.next.menupos, 2) << row.name;
    EXPECT_EQ(out.next.optionpos, 1) << row.name;
  }
}

// With listed set, GAMEOVER is the name entry. Escape still adds the score and goes to the list,
// with the same actions as Enter there (EnterOnTheNameEntryOnlyWhenListed) plus keptname right
// after addscore.
TEST(StateTable, EscapeOnTheNameEntryKeepsTheResult) {
  position entering{GAMEOVER, 2, 1};
  entering.listed = true;
  const auto out = statetable::escape(entering);
  EXPECT_EQ(out.next.state, SCORE);
  EXPECT_EQ(out.actions, (actions{action::addscore, action::keptname, action::unloadmenu, action::fires}));
}

// The title's entries 0 to 6 in menu order. Each leaves with unloadmenu, and New Game, Tutorial
// and Options ask for resetgame before it.
TEST(StateTable, EnterOnEveryTitleEntry) {
  const Row rows[] = {
      {"New Game", 0, RUNNING, {action::resetgame, action::unloadmenu}},
      {"Versus", 1, VERSUSSETUP, {action::unloadmenu}},
      {"Highscores", 2, SCORE, {action::unloadmenu, action::fires}},
      {"Tutorial", 3, TUTORIAL, {action::tutorialrestart, action::resetgame, action::unloadmenu}},
      {"Credits", 4, CREDITS, {action::unloadmenu, action::creditseffect}},
      {"Options", 5, OPTIONS, {action::resetgame, action::unloadmenu}},
      {"Quit", 6, SHUTDOWN, {action::unloadmenu}},
  };
  for (const Row& row : rows) {
    // The row's number goes in the title's marker, and the state is always TITLE.
    const auto out = statetable::screenenter({TITLE, row.state, 0});
    EXPECT_EQ(out.next.state, row.next) << row.name;
    EXPECT_EQ(out.actions, row.done) << row.name;
  }
}

TEST(StateTable, EnterOnEveryOptionsLineChangesItAndSaves) {
  const actions expected[] = {{action::togglemusic, action::savesettings},
                              {action::togglesound, action::savesettings},
                              {action::nexteyecandy, action::savesettings},
                              {action::togglefullscreen, action::switchdisplay, action::savesettings},
                              {action::togglesymbols, action::savesettings}};
  for (int line = 0; line < 5; ++line) {
    const auto out = statetable::screenenter({OPTIONS, 0, line});
    EXPECT_EQ(out.next.state, OPTIONS) << line;
    EXPECT_EQ(out.actions, expected[line]) << line;
  }
  // The Controls line opens its page on its first line, changing nothing yet.
  const auto out = statetable::screenenter({OPTIONS, 0, statetable::CONTROLSLINE, 5, true});
  EXPECT_EQ(out.next.state, CONTROLS);
  EXPECT_EQ(out.next.controlpos, 0);
  EXPECT_FALSE(out.next.capturing);
  EXPECT_EQ(out.next.optionpos, statetable::CONTROLSLINE);
  EXPECT_TRUE(out.actions.empty());
}

TEST(ControlsPage, EnterAsksForAKeyOrResets) {
  // Every binding line, 0 up to controlbindings::COUNT - 1, starts asking for a key and keeps the
  // marker on that line; the reset, delay and rate lines never ask.
  for (int line = 0; line < controlbindings::COUNT; ++line) {
    const auto out = statetable::screenenter({CONTROLS, 0, 4, line, false});
    EXPECT_EQ(out.next.state, CONTROLS) << line;
    EXPECT_TRUE(out.next.capturing) << line;
    EXPECT_EQ(out.next.controlpos, line);
    EXPECT_TRUE(out.actions.empty()) << line;
  }
  const auto reset = statetable::screenenter({CONTROLS, 0, 4, statetable::RESETLINE, false});
  EXPECT_FALSE(reset.next.capturing);
  EXPECT_EQ(reset.actions, (actions{action::resetcontrols, action::savesettings}));
  // The repeat's lines are set with Left and Right; Enter there does nothing.
  for (int line : {statetable::DELAYLINE, statetable::RATELINE}) {
    const auto out = statetable::screenenter({CONTROLS, 0, 4, line, false});
    EXPECT_FALSE(out.next.capturing) << line;
    EXPECT_TRUE(out.actions.empty()) << line;
  }
}

// On the delay line Left shortens and Right lengthens; on the rate line Left lowers and Right
// raises. Each change is followed by savesettings, and the marker stays.
TEST(ControlsPage, LeftAndRightSetTheRepeatOnItsLines) {
  struct Case {
    int line;
    int key;
    action done;
  };
  const Case cases[] = {
      {statetable::DELAYLINE, KEY_LEFT, action::delayshorter},
      {statetable::DELAYLINE, KEY_RIGHT, action::delaylonger},
      {statetable::RATELINE, KEY_LEFT, action::ratelower},
      {statetable::RATELINE, KEY_RIGHT, action::ratehigher},
  };
  for (const Case& c : cases) {
    const auto out = statetable::loopkey({CONTROLS, 0, 4, c.line, false}, c.key, false);
    EXPECT_EQ(out.actions, (actions{c.done, action::savesettings})) << c.line << " " << c.key;
    EXPECT_EQ(out.next.controlpos, c.line);
  }
  // Not while a key is asked for, and not on the other lines.
  EXPECT_TRUE(statetable::loopkey({CONTROLS, 0, 4, statetable::DELAYLINE, true}, KEY_LEFT, false).actions.empty());
  EXPECT_TRUE(statetable::loopkey({CONTROLS, 0, 4, statetable::RESETLINE, false}, KEY_LEFT, false).actions.empty());
}

// Escape takes two steps on this page. With capturing on, it only turns capturing off and keeps
// the marker on 3; the next Escape goes to the options with their marker as passed in, 4.
TEST(ControlsPage, EscapeCallsOffTheAskingThenLeaves) {
  auto out = statetable::escape({CONTROLS, 0, 4, 3, true});
  EXPECT_EQ(out.next.state, CONTROLS);
  EXPECT_FALSE(out.next.capturing);
  EXPECT_EQ(out.next.controlpos, 3);
  EXPECT_TRUE(out.actions.empty());
  out = statetable::escape(out.next);
  EXPECT_EQ(out.next.state, OPTIONS);
  EXPECT_EQ(out.next.optionpos, 4);
}

// RESETLINE is the page's last line: Up from 0 lands on it, and Down from it lands on 0.
TEST(ControlsPage, MarkerWrapsOverTheActionsAndTheReset) {
  EXPECT_EQ(statetable::loopkey({CONTROLS, 0, 4, 0}, KEY_UP, false).next.controlpos, statetable::RESETLINE);
  EXPECT_EQ(statetable::loopkey({CONTROLS, 0, 4, statetable::RESETLINE}, KEY_DOWN, false).next.controlpos, 0);
  EXPECT_EQ(statetable::loopkey({CONTROLS, 0, 4, 2}, KEY_DOWN, false).next.controlpos, 3);
  // Play keys do nothing on the page.
  for (int key : {int{KEY_SPACE}, int{KEY_B}, int{KEY_P}, int{KEY_LEFT}}) {
    const auto out = statetable::loopkey({CONTROLS, 0, 4, 2}, key, false);
    EXPECT_EQ(out.next.state, CONTROLS) << key;
    EXPECT_TRUE(out.actions.empty()) << key;
  }
}

// Binding an action to a new key frees its old one. With left on A, pause on Z and drop on Left,
// the arrow Left drops, while Up (drop's key in PlayKeysActOnlyInPlay) and P do nothing.
TEST(ReboundKeys, PlayByThePlayersKeysOnly) {
  controlbindings keys;
  keys.bind(controlbindings::control::left, KEY_A);
  keys.bind(controlbindings::control::pause, KEY_Z);
  keys.bind(controlbindings::control::drop, KEY_LEFT);
  const position playing{RUNNING, 0, 0};
  EXPECT_EQ(statetable::loopkey(playing, KEY_A, false, keys).actions, actions{action::left});
  EXPECT_EQ(statetable::loopkey(playing, KEY_LEFT, false, keys).actions, actions{action::drop});
  // The old keys of rebound actions are free, and do nothing in play.
  EXPECT_TRUE(statetable::loopkey(playing, KEY_UP, false, keys).actions.empty());
  const auto p = statetable::loopkey(playing, KEY_P, false, keys);
  EXPECT_EQ(p.next.state, RUNNING);
  EXPECT_TRUE(p.actions.empty());
  // The new pause key pauses and resumes; Escape still pauses.
  const auto paused = statetable::loopkey(playing, KEY_Z, false, keys);
  EXPECT_EQ(paused.next.state, PAUSED);
  EXPECT_EQ(paused.actions, actions{action::switchmusic});
  EXPECT_EQ(statetable::loopkey(paused.next, KEY_Z, false, keys).next.state, RUNNING);
  // In the pause P no longer resumes; only the bound pause key does.
  EXPECT_EQ(statetable::loopkey(paused.next, KEY_P, false, keys).next.state, PAUSED);
  EXPECT_EQ(statetable::escape(playing).next.state, PAUSED);
  // Menus keep their keys: Left on the title is no move, A types nothing there.
  EXPECT_EQ(statetable::loopkey({TITLE, 2, 0}, KEY_UP, false, keys).next.menupos, 1);
  EXPECT_TRUE(statetable::loopkey({TITLE, 2, 0}, KEY_A, false, keys).actions.empty());
}

// In the alternative scheme the drop key turns, and dropping moves to Numpad 0 and Control. With
// drop bound to A, A turns, as Up does in PlayKeysActOnlyInPlay.
TEST(ReboundKeys, AlternativeSchemeTurnsWithTheDropKey) {
  controlbindings keys;
  keys.bind(controlbindings::control::drop, KEY_A);
  const position playing{RUNNING, 0, 0};
  EXPECT_EQ(statetable::loopkey(playing, KEY_A, true, keys).actions, actions{action::turn});
  EXPECT_EQ(statetable::loopkey(playing, KEY_NUMPAD0, true, keys).actions, actions{action::drop});
  EXPECT_EQ(statetable::loopkey(playing, KEY_CONTROL, true, keys).actions, actions{action::drop});
  // A key the player gave to an action keeps that action.
  keys.bind(controlbindings::control::turnback, KEY_CONTROL);
  // Once Control is bound to turnback, the scheme's own use of it gives way.
  EXPECT_EQ(statetable::loopkey(playing, KEY_CONTROL, true, keys).actions, actions{action::turnback});
  // With the scheme on, the controller's X sends Numpad 0, the scheme's drop key, even though drop
  // is bound to A.
  EXPECT_EQ(statetable::padkey(RUNNING, KEY_PAD_X, true, keys), KEY_NUMPAD0);
}

// Without button bindings, a button sends the keyboard key bound to its action. The D-pad's and
// the stick's left send A, the A button turns with Z, B turns back with 0, and Start pauses with
// B.
TEST(ReboundKeys, ControllerButtonsStandForThePlayersKeys) {
  controlbindings keys;
  keys.bind(controlbindings::control::left, KEY_A);
  keys.bind(controlbindings::control::turn, KEY_Z);
  keys.bind(controlbindings::control::pause, KEY_B);  // B is Turn back's: refused
  keys.bind(controlbindings::control::turnback, KEY_0);
  // Once Turn back has moved to 0, the same binding of B to pause goes through.
  keys.bind(controlbindings::control::pause, KEY_B);
  EXPECT_EQ(statetable::padkey(RUNNING, KEY_PAD_LEFT, false, keys), KEY_A);
  EXPECT_EQ(statetable::padkey(RUNNING, KEY_STICK_LEFT, false, keys), KEY_A);
  EXPECT_EQ(statetable::padkey(RUNNING, KEY_PAD_A, false, keys), KEY_Z);
  EXPECT_EQ(statetable::padkey(RUNNING, KEY_PAD_B, false, keys), KEY_0);
  EXPECT_EQ(statetable::padkey(RUNNING, KEY_PAD_START, false, keys), KEY_B);
  // Start sends the pause key in the pause too, so it resumes the game.
  EXPECT_EQ(statetable::padkey(PAUSED, KEY_PAD_START, false, keys), KEY_B);
  // Menus still move with the arrows.
  EXPECT_EQ(statetable::padkey(TITLE, KEY_PAD_LEFT, false, keys), KEY_LEFT);
  EXPECT_EQ(statetable::padkey(CONTROLS, KEY_PAD_A, false, keys), KEY_RETURN);

  // Buttons the player chose: turn on the right shoulder, pause on Y (panic's, refused), then
  // panic on X and pause on Y.
  controlbindings buttons(controlbindings::device::pad);
  // Buttons bound on a device::pad set are looked up for their action, and padkey sends that
  // action's key from keys. The right shoulder turns, so it sends Z; X panics, so it sends Return,
  // the panic key in PlayKeysActOnlyInPlay; Y pauses, so it sends B.
  buttons.bind(controlbindings::control::turn, KEY_PAD_RIGHTSHOULDER);
  buttons.bind(controlbindings::control::drop, KEY_PAD_LEFTSHOULDER);
  buttons.bind(controlbindings::control::panic, KEY_PAD_X);
  buttons.bind(controlbindings::control::pause, KEY_PAD_Y);
  EXPECT_EQ(statetable::padkey(RUNNING, KEY_PAD_RIGHTSHOULDER, false, keys, buttons), KEY_Z);
  EXPECT_EQ(statetable::padkey(RUNNING, KEY_PAD_A, false, keys, buttons), 0) << "A is free now";
  EXPECT_EQ(statetable::padkey(RUNNING, KEY_PAD_X, false, keys, buttons), KEY_RETURN);
  // With the scheme on, the left shoulder, bound to drop, sends Numpad 0, the scheme's drop key.
  EXPECT_EQ(statetable::padkey(RUNNING, KEY_PAD_LEFTSHOULDER, true, keys, buttons), KEY_NUMPAD0);
  EXPECT_EQ(statetable::padkey(RUNNING, KEY_PAD_Y, false, keys, buttons), KEY_B);
  EXPECT_EQ(statetable::padkey(PAUSED, KEY_PAD_Y, false, keys, buttons), KEY_B);
  // Start sends nothing now, even in the pause, because pause has moved to Y.
  EXPECT_EQ(statetable::padkey(PAUSED, KEY_PAD_START, false, keys, buttons), 0);
  // The stick steers whatever the D-pad's buttons do.
  ASSERT_EQ(buttons.bind(controlbindings::control::left, KEY_PAD_LEFTTRIGGER), controlbindings::result::bound);
  EXPECT_EQ(statetable::padkey(RUNNING, KEY_PAD_LEFTTRIGGER, false, keys, buttons), KEY_A);
  EXPECT_EQ(statetable::padkey(RUNNING, KEY_STICK_LEFT, false, keys, buttons), KEY_A);
  // The D-pad's left, left's old button, is free and sends nothing, while the stick still follows
  // the action.
  EXPECT_EQ(statetable::padkey(RUNNING, KEY_PAD_LEFT, false, keys, buttons), 0);
  // Off the field the D-pad is the arrows, whatever its buttons do in play.
  EXPECT_EQ(statetable::padkey(OPTIONS, KEY_PAD_LEFT, false, keys, buttons), KEY_LEFT);
}

// Enter takes the name entry's path only when listed is set; it adds the score without the
// keptname that Escape adds. Without listed, game over stays and does nothing.
TEST(StateTable, EnterOnTheNameEntryOnlyWhenListed) {
  position entering{GAMEOVER, 0, 0};
  entering.listed = true;
  auto out = statetable::screenenter(entering);
  EXPECT_EQ(out.next.state, SCORE);
  EXPECT_EQ(out.actions, (actions{action::addscore, action::unloadmenu, action::fires}));
  out = statetable::screenenter({GAMEOVER, 0, 0});
  EXPECT_EQ(out.next.state, GAMEOVER);
  EXPECT_TRUE(out.actions.empty());
}

// Each key's actions in play under the normal and the alternative scheme. The alternative turns on
// Up and drops on Numpad 0 and Control, which do nothing in the normal scheme. In the pause, game
// over and shutdown no play key acts, Return included.
TEST(StateTable, PlayKeysActOnlyInPlay) {
  struct Key {
    int key;
    actions normal;
    actions alternative;
  };
  const Key keys[] = {
      {KEY_RETURN, {action::panik}, {action::panik}},
      {KEY_DOWN, {action::stepdown}, {action::stepdown}},
      {KEY_UP, {action::drop}, {action::turn}},
      {KEY_NUMPAD0, {}, {action::drop}},
      {KEY_CONTROL, {}, {action::drop}},
      {KEY_LEFT, {action::left}, {action::left}},
      {KEY_RIGHT, {action::right}, {action::right}},
      {KEY_SPACE, {action::turn}, {action::turn}},
      {KEY_B, {action::turnback}, {action::turnback}},
  };
  for (const Key& k : keys) {
    EXPECT_EQ(statetable::loopkey({RUNNING, 0, 0}, k.key, false).actions, k.normal) << k.key;
    EXPECT_EQ(statetable::loopkey({RUNNING, 0, 0}, k.key, true).actions, k.alternative) << k.key;
    for (int state : {PAUSED, GAMEOVER, SHUTDOWN}) {
      const auto out = statetable::loopkey({state, 0, 0}, k.key, true);
      EXPECT_TRUE(out.actions.empty()) << k.key << " in " << state;
      EXPECT_EQ(out.next.state, state) << k.key << " in " << state;
    }
  }
}

// P flips between RUNNING and PAUSED with switchmusic both ways, and leaves every other state as
// it is with no action.
TEST(StateTable, PauseKey) {
  for (int state : allstates) {
    const auto out = statetable::loopkey({state, 0, 0}, KEY_P, false);
    const int expected = state == RUNNING ? PAUSED : state == PAUSED ? RUNNING : state;
    EXPECT_EQ(out.next.state, expected) << state;
    EXPECT_EQ(out.actions, (state == RUNNING || state == PAUSED ? actions{action::switchmusic} : actions{})) << state;
  }
}

// Enter here goes through loopkey, not screenenter. Leaving the tutorial asks for tutorialrestart
// and resetgame, as the title's Tutorial entry does, and then menueffect.
TEST(StateTable, EnterLeavesTheListCreditsAndTutorial) {
  const Row rows[] = {
      {"list", SCORE, TITLE, {action::menueffect}},
      {"credits", CREDITS, TITLE, {action::menueffect}},
      {"tutorial", TUTORIAL, TITLE, {action::tutorialrestart, action::resetgame, action::menueffect}},
      {"pause does nothing", PAUSED, PAUSED, {}},
      {"title (its own Enter came first)", TITLE, TITLE, {}},
  };
  for (const Row& row : rows) {
    const auto out = statetable::loopkey({row.state, 0, 0}, KEY_RETURN, false);
    EXPECT_EQ(out.next.state, row.next) << row.name;
    EXPECT_EQ(out.actions, row.done) << row.name;
  }
}

// The title's markers wrap over 0 to 6 and the options' over 0 to 5. Title rows start with the
// options' marker on 1, and options rows start with the title's marker on 4.
TEST(StateTable, MenusWrapBothWays) {
  struct Move {
    int state;
    int key;
    int from;
    int to;
  };
  const Move moves[] = {{TITLE, KEY_UP, 0, 6},     {TITLE, KEY_DOWN, 6, 0}, {TITLE, KEY_DOWN, 2, 3},
                        {TITLE, KEY_UP, 3, 2},     {OPTIONS, KEY_UP, 0, 5}, {OPTIONS, KEY_DOWN, 5, 0},
                        {OPTIONS, KEY_DOWN, 1, 2}, {OPTIONS, KEY_UP, 2, 1}};
  for (const Move& m : moves) {
    const bool title = m.state == TITLE;
    const auto out = statetable::loopkey({m.state, title ? m.from : 4, title ? 1 : m.from}, m.key, false);
    EXPECT_EQ(title ? out.next.menupos : out.next.optionpos, m.to) << m.state << " " << m.key << " " << m.from;
    // The other screen's marker stays where it was.
    EXPECT_EQ(title ? out.next.optionpos : out.next.menupos, title ? 1 : 4);
    EXPECT_TRUE(out.actions.empty());
  }
}

TEST(StateTable, LeftAndRightSetTheVolumesOnTheOptionsMusicAndSoundLines) {
  struct Case {
    int line;
    int key;
    actions done;
  };
  const Case cases[] = {
      {0, KEY_LEFT, {action::musicquieter, action::savesettings}},
      {0, KEY_RIGHT, {action::musiclouder, action::savesettings}},
      {1, KEY_LEFT, {action::soundquieter, action::savesettings}},
      {1, KEY_RIGHT, {action::soundlouder, action::savesettings}},
      {2, KEY_LEFT, {}},
      {3, KEY_RIGHT, {}},
  };
  for (const Case& c : cases) {
    const auto out = statetable::loopkey({OPTIONS, 0, c.line}, c.key, false);
    EXPECT_EQ(out.actions, c.done) << c.line << " " << c.key;
    EXPECT_EQ(out.next.state, OPTIONS);
  }
  EXPECT_TRUE(statetable::loopkey({TITLE, 0, 0}, KEY_LEFT, false).actions.empty());
}

// In every state, F1 and F11 ask for the same two actions, F2 asks for the alternative controls
// and F3 for the frame rate, and the state never changes.
TEST(StateTable, FunctionKeysActInEveryState) {
  for (int state : allstates) {
    for (int key : {int{KEY_F1}, int{KEY_F11}}) {
      EXPECT_EQ(statetable::loopkey({state, 0, 0}, key, false).actions,
                (actions{action::switchdisplay, action::togglefullscreen}))
          << state << " " << key;
    }
    EXPECT_EQ(statetable::loopkey({state, 0, 0}, KEY_F2, false).actions, actions{action::altcontrols}) << state;
    EXPECT_EQ(statetable::loopkey({state, 0, 0}, KEY_F3, false).actions, actions{action::framerate}) << state;
    EXPECT_EQ(statetable::loopkey({state, 0, 0}, KEY_F1, false).next.state, state) << state;
  }
}

TEST(StateTable, EventsOfTheFieldAndTheDisplay) {
  // With true, play ends in GAMEOVER and the music switches; with false, nothing happens. Losing
  // the display leads to SHUTDOWN from any state.
  EXPECT_EQ(statetable::fieldfull({RUNNING, 0, 0}, true).next.state, GAMEOVER);
  EXPECT_EQ(statetable::fieldfull({RUNNING, 0, 0}, true).actions, actions{action::switchmusic});
  EXPECT_TRUE(statetable::fieldfull({RUNNING, 0, 0}, false).actions.empty());
  for (int state : allstates) EXPECT_EQ(statetable::displaylost({state, 0, 0}).next.state, SHUTDOWN);
  // Going away pauses a game in play and nothing else.
  for (int state : allstates) {
    const auto out = statetable::away({state, 0, 0});
    EXPECT_EQ(out.next.state, state == RUNNING ? PAUSED : state) << state;
    EXPECT_EQ(out.actions, (state == RUNNING ? actions{action::switchmusic} : actions{})) << state;
  }
}

// Without bindings, what a button sends depends on the state and the scheme. In play, A turns
// (Space), B turns back, X drops with Up (or Numpad 0 in the alternative scheme), Y panics with
// Return and Start pauses with P, while Up on the D-pad or stick and the right shoulder send
// nothing. On menus A and Start are Return. Back is Escape except on the title, where it sends 0.
TEST(StateTable, GameControllerStandsForKeys) {
  struct Case {
    int code;
    int state;
    bool alt;
    int key;
  };
  const Case cases[] = {
      {KEY_PAD_LEFT, RUNNING, false, KEY_LEFT},
      {KEY_STICK_LEFT, TITLE, false, KEY_LEFT},
      {KEY_PAD_RIGHT, OPTIONS, false, KEY_RIGHT},
      {KEY_STICK_DOWN, RUNNING, false, KEY_DOWN},
      {KEY_PAD_UP, TITLE, false, KEY_UP},
      {KEY_PAD_UP, RUNNING, false, 0},
      {KEY_STICK_UP, RUNNING, true, 0},
      {KEY_PAD_A, RUNNING, false, KEY_SPACE},
      {KEY_PAD_A, TITLE, false, KEY_RETURN},
      {KEY_PAD_A, GAMEOVER, false, KEY_RETURN},
      {KEY_PAD_B, RUNNING, false, KEY_B},
      {KEY_PAD_B, TITLE, false, 0},
      {KEY_PAD_X, RUNNING, false, KEY_UP},
      {KEY_PAD_X, RUNNING, true, KEY_NUMPAD0},
      {KEY_PAD_RIGHTSHOULDER, RUNNING, false, 0},
      {KEY_PAD_X, SCORE, false, 0},
      {KEY_PAD_START, RUNNING, false, KEY_P},
      {KEY_PAD_START, PAUSED, false, KEY_P},
      {KEY_PAD_A, PAUSED, false, 0},
      {KEY_PAD_START, TITLE, false, KEY_RETURN},
      {KEY_PAD_START, TUTORIAL, false, KEY_RETURN},
      {KEY_PAD_BACK, RUNNING, false, KEY_ESCAPE},
      {KEY_PAD_BACK, GAMEOVER, false, KEY_ESCAPE},
      {KEY_PAD_BACK, PAUSED, false, KEY_ESCAPE},
      {KEY_PAD_BACK, TITLE, false, 0},
      {KEY_PAD_Y, RUNNING, false, KEY_RETURN},
      {KEY_PAD_Y, TITLE, false, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(statetable::padkey(c.state, c.code, c.alt), c.key) << c.code << " in " << c.state;
  }
}

}  // namespace
