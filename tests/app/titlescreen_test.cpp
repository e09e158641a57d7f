// The title's own keys: the menu's marker, Enter on each entry, Escape, and the controller's Back.
#include "app/titlescreen.h"

#include <gtest/gtest.h>

#include "app/keycodes.h"

namespace {

using action = screenmove::action;
using actions = std::vector<action>;

TEST(TitleScreen, EnterOpensTheMarkedEntry) {
  struct Case {
    const char* entry;
    int next;
    actions done;
  };
  // The rows are the same as the title rows in statetable's EnterOnEveryTitleEntry, and an array
  // sized by ENTRIES cannot take more rows than there are entries.
  const Case cases[titlescreen::ENTRIES] = {
      {"New Game", RUNNING, {action::resetgame, action::unloadmenu}},
      {"Versus", VERSUSSETUP, {action::unloadmenu}},
      {"Highscores", SCORE, {action::unloadmenu, action::fires}},
      {"Tutorial", TUTORIAL, {action::tutorialrestart, action::resetgame, action::unloadmenu}},
      {"Credits", CREDITS, {action::unloadmenu, action::creditseffect}},
      {"Options", OPTIONS, {action::resetgame, action::unloadmenu}},
      {"Quit", SHUTDOWN, {action::unloadmenu}},
  };
  for (int entry = 0; entry < titlescreen::ENTRIES; ++entry) {
    const auto out = titlescreen::enter({TITLE, entry, 0});
    EXPECT_EQ(out.next.state, cases[entry].next) << cases[entry].entry;
    EXPECT_EQ(out.actions, cases[entry].done) << cases[entry].entry;
    // The title's marker stays on the entry it opened, so coming back finds it there.
    EXPECT_EQ(out.next.menupos, entry) << cases[entry].entry;
  }
  // The versus page opens at its first line, whatever was marked there when it was left.
  screenmove::position back{TITLE, 1, 0};
  // STARTLINE stands for a marker left over from an earlier visit; opening the page again resets
  // it to OPPONENTLINE.
  back.versuspos = screenmove::STARTLINE;
  EXPECT_EQ(titlescreen::enter(back).next.versuspos, screenmove::OPPONENTLINE);
  // A marker off the menu opens nothing.
  const auto off = titlescreen::enter({TITLE, titlescreen::ENTRIES, 0});
  EXPECT_EQ(off.next.state, TITLE);
  EXPECT_TRUE(off.actions.empty());
}

// key returns an empty optional for any key the title does not take, and here Left, Right, Return,
// F1 and Space all come back empty. Down from 6 wraps to 0, and Up from 0 wraps to 6.
TEST(TitleScreen, UpAndDownAreItsOnlyKeys) {
  struct Case {
    int from, key;
    std::optional<int> to;  // the marker's new line; nothing: not the title's key
  };
  const Case cases[] = {
      {0, KEY_DOWN, 1},  {5, KEY_DOWN, 6},   {6, KEY_DOWN, 0},    {0, KEY_UP, 6},  {3, KEY_UP, 2},
      {2, KEY_LEFT, {}}, {2, KEY_RIGHT, {}}, {2, KEY_RETURN, {}}, {2, KEY_F1, {}}, {2, KEY_SPACE, {}},
  };
  for (const Case& c : cases) {
    const auto out = titlescreen::key({TITLE, c.from, 3}, c.key);
    ASSERT_EQ(out.has_value(), c.to.has_value()) << c.from << " " << c.key;
    if (!out) continue;
    EXPECT_EQ(out->next.menupos, *c.to) << c.from << " " << c.key;
    EXPECT_EQ(out->next.optionpos, 3) << "the options' marker stays";
    EXPECT_EQ(out->next.state, TITLE);
    EXPECT_TRUE(out->actions.empty());
  }
}

// Escape asks for end and leaves the state as it is. The controller's Back is mapped to 0 on the
// title, so it never reaches that Escape.
TEST(TitleScreen, EscapeEndsTheProgramButTheControllersBackDoesNot) {
  const auto out = titlescreen::escape({TITLE, 2, 0});
  EXPECT_EQ(out.next.state, TITLE);
  EXPECT_EQ(out.actions, actions{action::end});
  EXPECT_EQ(titlescreen::padkey(KEY_PAD_BACK), 0);
  EXPECT_EQ(titlescreen::padkey(KEY_PAD_A), KEY_RETURN);
  EXPECT_EQ(titlescreen::padkey(KEY_PAD_START), KEY_RETURN);
  EXPECT_EQ(titlescreen::padkey(KEY_STICK_DOWN), KEY_DOWN);
}

}  // namespace
