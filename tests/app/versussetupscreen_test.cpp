// The versus page's own keys: the marker, changing the opponent and the rounds, Start and Escape.
#include "app/versussetupscreen.h"

#include <gtest/gtest.h>

#include "app/controlsscreen.h"
#include "app/gamesettings.h"
#include "app/keycodes.h"
#include "app/statetable.h"

namespace {

using action = screenmove::action;
using actions = std::vector<action>;

// Title marker 1 and third field 4 are arbitrary but fixed, so the tests can check that the page's
// keys leave them untouched while only versuspos moves.
screenmove::position page(int line) {
  screenmove::position at{VERSUSSETUP, 1, 4};
  at.versuspos = line;
  return at;
}

TEST(VersusSetupScreen, EnterChangesAChoiceOrStartsTheMatch) {
  struct Case {
    const char* name;
    int line;
    int next;
    actions done;
  };
  // VERSUSLINES is used as a line past the page's last; Enter there keeps the page and gives no
  // actions.
  const Case cases[] = {
      {"the opponent", screenmove::OPPONENTLINE, VERSUSSETUP, {action::opponentnext, action::savesettings}},
      {"the rounds", screenmove::ROUNDSLINE, VERSUSSETUP, {action::roundsmore, action::savesettings}},
      {"Start", screenmove::STARTLINE, VERSUS, {action::startmatch}},
      {"off the page", screenmove::VERSUSLINES, VERSUSSETUP, {}},
  };
  for (const Case& c : cases) {
    // Through the state table, as the application reads Enter on this page.
    const auto out = statetable::screenenter(page(c.line));
    EXPECT_EQ(out.next.state, c.next) << c.name;
    EXPECT_EQ(out.actions, c.done) << c.name;
    // Enter never moves the page's marker, whatever it does.
    EXPECT_EQ(out.next.versuspos, c.line) << c.name;
    EXPECT_EQ(out.next.menupos, 1) << c.name << ": the title's marker stays";
  }
}

// Up and down wrap between the first and last lines, left and right change only the opponent and
// rounds lines, and each change is saved at once.
TEST(VersusSetupScreen, ArrowsMoveTheMarkerAndChangeTheMarkedChoice) {
  struct Case {
    int line, key;
    std::optional<actions> done;  // nothing: not the page's key
    int to;
  };
  // On Start, left and right still count as the page's keys but do nothing (an empty list); Space
  // and P give nullopt and are left for the caller.
  const Case cases[] = {
      {screenmove::OPPONENTLINE, KEY_UP, actions{}, screenmove::STARTLINE},
      {screenmove::STARTLINE, KEY_DOWN, actions{}, screenmove::OPPONENTLINE},
      {screenmove::OPPONENTLINE, KEY_DOWN, actions{}, screenmove::ROUNDSLINE},
      {screenmove::OPPONENTLINE, KEY_RIGHT, actions{action::opponentnext, action::savesettings},
       screenmove::OPPONENTLINE},
      {screenmove::OPPONENTLINE, KEY_LEFT, actions{action::opponentprevious, action::savesettings},
       screenmove::OPPONENTLINE},
      {screenmove::ROUNDSLINE, KEY_RIGHT, actions{action::roundsmore, action::savesettings}, screenmove::ROUNDSLINE},
      {screenmove::ROUNDSLINE, KEY_LEFT, actions{action::roundsfewer, action::savesettings}, screenmove::ROUNDSLINE},
      {screenmove::STARTLINE, KEY_LEFT, actions{}, screenmove::STARTLINE},
      {screenmove::STARTLINE, KEY_RIGHT, actions{}, screenmove::STARTLINE},
      {screenmove::OPPONENTLINE, KEY_SPACE, std::nullopt, screenmove::OPPONENTLINE},
      {screenmove::OPPONENTLINE, KEY_P, std::nullopt, screenmove::OPPONENTLINE},
  };
  for (const Case& c : cases) {
    const auto out = versussetupscreen::key(page(c.line), c.key);
    // Asserting here stops the case before *c.done would read an empty optional.
    ASSERT_EQ(out.has_value(), c.done.has_value()) << c.line << " " << c.key;
    if (!out) continue;
    EXPECT_EQ(out->actions, *c.done) << c.line << " " << c.key;
    EXPECT_EQ(out->next.versuspos, c.to) << c.line << " " << c.key;
    EXPECT_EQ(out->next.state, VERSUSSETUP);
  }
}

TEST(VersusSetupScreen, EscapeGoesBackToTheTitleAndKeepsTheMarks) {
  // Escape is taken from the rounds line to show that the marked line does not matter.
  const auto out = statetable::escape(page(screenmove::ROUNDSLINE));
  EXPECT_EQ(out.next.state, TITLE);
  EXPECT_EQ(out.actions, actions{action::menueffect});
  EXPECT_EQ(out.next.menupos, 1) << "Versus stays marked on the title";
  // The controller's Back is Escape here, A and Start are Enter, as on the other menus.
  EXPECT_EQ(statetable::padkey(VERSUSSETUP, KEY_PAD_BACK, false), KEY_ESCAPE);
  EXPECT_EQ(statetable::padkey(VERSUSSETUP, KEY_PAD_A, false), KEY_RETURN);
  // The controller's pad left arrives as the left arrow, so changing a choice works the same with
  // the pad.
  EXPECT_EQ(statetable::padkey(VERSUSSETUP, KEY_PAD_LEFT, false), KEY_LEFT);
}

TEST(VersusSetupScreen, NamesTheOpponentAndFitsTheKeysNames) {
  EXPECT_EQ(versussetupscreen::opponentname(1), "Computer 1");
  EXPECT_EQ(versussetupscreen::opponentname(4), "Computer 4");
  // The PLAYER2 setting names the second person; the numbers 1 and 4 name computer opponents.
  EXPECT_EQ(versussetupscreen::opponentname(gamesettings::PLAYER2), "Player 2");
  // The keys' table (and the Controls page's versus columns) has eight letters a key.
  const std::pair<const char*, const char*> names[] = {
      {"Right Ctrl", "R Ctrl"},  {"Right Shift", "R Shift"},
      {"Left", "Left"},          {"Right", "Right"},
      {"Keypad 0", "Kp 0"},      {"Return", "Return"},
      {"Backspace", "Backspac"}, {"", ""},
      {"Left Alt", "L Alt"},     {"Tab", "Tab"},
  };
  // As these cases show, a name longer than eight letters is shortened, first by abbreviating
  // words such as Right, Left and Keypad and otherwise by cutting at eight; short names and the
  // empty name come back as they were.
  for (const auto& [name, shown] : names) EXPECT_EQ(controlsscreen::narrowkey(name), shown) << name;
}

}  // namespace

namespace {

TEST(VersusSetupScreen, SaysWhichControllerTookWhichSide) {
  const struct {
    int left, right;
    const char* line;
  } rows[] = {
      {0, 0, "Controllers: press Start to take a side"},
      {2, 0, "Controller 2: Player 1"},
      {0, 1, "Controller 1: Player 2"},
      {3, 1, "Controller 3: Player 1   Controller 1: Player 2"},
  };
  // Each argument is the controller seated on that side, 0 meaning none; with nobody seated the
  // line invites a Start press, and with both seated the left side comes first, three spaces
  // apart.
  for (const auto& row : rows) EXPECT_EQ(versussetupscreen::seatsline(row.left, row.right), row.line);
}

}  // namespace
