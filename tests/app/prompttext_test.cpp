// The prompts' placeholders filled for the keyboard and the controller, bound as the player chose.
#include "app/prompttext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/keycodes.h"
#include "support/promptplayer.h"

namespace {

using control = controlbindings::control;

// A prompt text and what fill must turn it into.
struct Case {
  std::string text, expected;
};

// Fills each case's text with one player and labels any failure with the input text.
void expectfilled(const promptplayer& player, const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(player.fill(c.text), c.expected) << c.text;
}

}  // namespace

// With the default keys and the keyboard every placeholder gives its words, whatever they say.
TEST(PromptText, DefaultKeysOnTheKeyboardGiveTheDefaultWords) {
  // A placeholder reads {name:words}. With the keyboard's default keys, fill returns the words
  // after the colon unchanged, even empty ones as in {turn:}. The device form returns the part
  // before the bar for the keyboard.
  expectfilled(promptplayer::keyboard(), {
                                             {"{left:to the left}", "to the left"},
                                             {"{right:Right}", "Right"},
                                             {"{down:down}", "down"},
                                             {"{drop:the up-key}", "the up-key"},
                                             {"{turn:space}", "space"},
                                             {"{turnback:'b'}", "'b'"},
                                             {"{panic:Return}", "Return"},
                                             {"{pause:P}", "P"},
                                             {"{moves:the arrow-keys}", "the arrow-keys"},
                                             {"{escape:Esc}", "Esc"},
                                             {"{enter:Enter}", "Enter"},
                                             {"{select:Return}", "Return"},
                                             {"{device:a key|a button}", "a key"},
                                             {"{turn:}", ""},
                                         });
}

// A rebound key is named by its label; an action still on its default key keeps its words.
TEST(PromptText, ReboundKeysAreNamedByTheirLabels) {
  // left, right, down, drop, turn and turnback are named by their new labels. panic, pause,
  // escape, enter and select keep their words. moves joins the three movement labels with slashes.
  // Placeholders inside longer text are replaced in place, and the text around them is kept.
  expectfilled(promptplayer::reboundkeys(), {
                                                {"{left:Left}", "A"},
                                                {"{right:Right}", "D"},
                                                {"{down:Down}", "S"},
                                                {"{drop:the up-key}", "W"},
                                                {"{turn:space}", "X"},
                                                {"{turnback:B}", "N"},
                                                {"{panic:the panic key}", "the panic key"},
                                                {"{pause:P}", "P"},
                                                {"{moves:the arrow-keys}", "A/D/S"},
                                                {"{escape:Escape}", "Escape"},
                                                {"{enter:Return}", "Return"},
                                                {"{select:Return}", "Return"},
                                                {"{device:a key|a button}", "a key"},
                                                {"Use {turn:space} or '{turnback:B}'!", "Use X or 'N'!"},
                                            });
}

// Once any of Left, Right and Down leaves its default key, the three are named by their labels.
TEST(PromptText, MovesNameAllThreeKeysOnceOneIsRebound) {
  // Each case rebinds one control on a default keyboard player. Moving left, right or down makes
  // moves list all three labels, with the untouched ones under their default labels; for example,
  // left on 'A' gives "A/Right/Down". Moving turn leaves the words as written.
  const struct {
    control moved;
    int key;
    std::string expected;
  } cases[] = {
      {control::left, 'A', "A/Right/Down"},
      {control::right, 'D', "Left/D/Down"},
      {control::down, 'S', "Left/Right/S"},
      {control::turn, 'X', "the arrow-keys"},
  };
  // A fresh player for each case, so one rebinding does not carry into the next.
  for (const auto& c : cases) {
    promptplayer player = promptplayer::keyboard();
    ASSERT_EQ(player.keys.bind(c.moved, c.key), controlbindings::result::bound);
    EXPECT_EQ(player.fill("{moves:the arrow-keys}"), c.expected) << controlbindings::label(c.moved);
  }
}

// While the controller is in use its buttons are named, whatever the keyboard's keys.
TEST(PromptText, TheControllerNamesItsButtons) {
  // The controller's name for each placeholder, which replaces the placeholder's words. Both enter
  // and pause read Start, while select reads A.
  const std::vector<Case> defaults = {
      {"{left:Left}", "D-pad left"},
      {"{right:Right}", "D-pad right"},
      {"{down:Down}", "D-pad down"},
      {"{drop:the up-key}", "X"},
      {"{turn:space}", "A"},
      {"{turnback:B}", "B"},
      {"{panic:Return}", "Y"},
      {"{pause:P}", "Start"},
      {"{moves:the arrow-keys}", "the D-pad"},
      {"{escape:Escape}", "Back"},
      {"{enter:Return}", "Start"},
      {"{select:Return}", "A"},
      {"{device:a key|a button}", "a button"},
  };
  {
    // Both players below are checked against the one table, so the keyboard's bindings behind a
    // player do not change the button names fill gives.
    SCOPED_TRACE("rebound keys");
    expectfilled(promptplayer::controller(), defaults);
  }
  {
    SCOPED_TRACE("default keys");
    promptplayer player = promptplayer::keyboard();
    // Setting pad on a keyboard player is enough to switch fill to button names.
    player.pad = true;
    expectfilled(player, defaults);
  }
}

TEST(PromptText, ReboundButtonsAreNamedByTheirLabels) {
  // Left, right, drop and turn are named by the buttons they are rebound to, while down stays
  // "D-pad down". Because of this, moves joins the three labels instead of saying "the D-pad".
  expectfilled(promptplayer::reboundbuttons(), {
                                                   {"{left:Left}", "LB"},
                                                   {"{right:Right}", "RB"},
                                                   {"{down:Down}", "D-pad down"},
                                                   {"{drop:the up-key}", "RT"},
                                                   {"{turn:space}", "LT"},
                                                   {"{turnback:B}", "B"},
                                                   {"{panic:Return}", "Y"},
                                                   {"{moves:the arrow-keys}", "LB/RB/D-pad down"},
                                                   {"{escape:Escape}", "Back"},
                                                   {"{select:Return}", "A"},
                                               });
}

// "the D-pad" only while each of the three is on the D-pad's own direction.
TEST(PromptText, TheDPadStandsForTheMovesOnlyInItsOwnDirections) {
  promptplayer player = promptplayer::keyboard();
  player.pad = true;
  // Down on the D-pad's up: still all on the D-pad, but not as its directions say.
  ASSERT_EQ(player.buttons.bind(control::down, 'U'), controlbindings::result::bound);
  // In this output down is named "D-pad up". It no longer sits on the D-pad's own down, so moves
  // lists all three labels.
  EXPECT_EQ(player.fill("{moves:the arrow-keys}"), "D-pad left/D-pad right/D-pad up");
}

TEST(PromptText, TheDeviceFormPicksTheWordsOfTheDeviceInUse) {
  promptplayer player = promptplayer::keyboard();
  // The device form splits at the first bar only. The keyboard gets the text before it and the
  // controller everything after, so "{device:a|b|c}" gives "a" and "b|c". An empty side gives
  // nothing, which leaves " to leave" with its leading space.
  const std::vector<std::string> forms = {"{device:Escape|Back} to leave", "{device:|the button} to leave",
                                          "{device:press a key|} to leave", "{device:a|b|c} to leave"};
  const std::vector<std::string> keyboard = {"Escape to leave", " to leave", "press a key to leave", "a to leave"};
  const std::vector<std::string> controller = {"Back to leave", "the button to leave", " to leave", "b|c to leave"};
  // pad is switched for each form, so one player fills every text for both devices.
  for (size_t i = 0; i < forms.size(); ++i) {
    player.pad = false;
    EXPECT_EQ(player.fill(forms[i]), keyboard[i]) << forms[i];
    player.pad = true;
    EXPECT_EQ(player.fill(forms[i]), controller[i]) << forms[i];
  }
}

// What is not a placeholder the game knows reaches the screen as written, for either device.
TEST(PromptText, UnknownAndUnclosedBracesStayAsWritten) {
  // Text that fill does not recognise is copied as written: unknown names, a name in different
  // case, a name without a colon, an empty name, a device form without a bar, and unclosed braces.
  // A known placeholder inside extra braces is still filled, so "{{turn:space}}" gives "{X}" or
  // "{A}". A stray "{" before a placeholder does not swallow it.
  const struct {
    std::string text, keyboard, controller;
  } cases[] = {
      {"", "", ""},
      {"no braces at all", "no braces at all", "no braces at all"},
      {"{jump:J} to jump", "{jump:J} to jump", "{jump:J} to jump"},
      {"{Left:Left}", "{Left:Left}", "{Left:Left}"},
      {"{left}", "{left}", "{left}"},
      {"{}", "{}", "{}"},
      {"{:words}", "{:words}", "{:words}"},
      {"{device:no bar}", "{device:no bar}", "{device:no bar}"},
      {"press {turn:space", "press {turn:space", "press {turn:space"},
      {"press {", "press {", "press {"},
      {"} closed {left:Left", "} closed {left:Left", "} closed {left:Left"},
      {"{{turn:space}}", "{X}", "{A}"},
      {"{ {turn:space} or {turnback:B}", "{ X or N", "{ A or B"},
      {"{jump:J}{turn:space}{jump:K}", "{jump:J}X{jump:K}", "{jump:J}A{jump:K}"},
  };
  // With rebound keys a filled placeholder differs from its words (turn shows X), so text left as
  // written can be told apart from filled text.
  promptplayer player = promptplayer::reboundkeys();
  for (const auto& c : cases) {
    player.pad = false;
    EXPECT_EQ(player.fill(c.text), c.keyboard) << c.text;
    player.pad = true;
    EXPECT_EQ(player.fill(c.text), c.controller) << c.text;
  }
}
