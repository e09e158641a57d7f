// The pages that Enter leaves: the high-score list, the credits and the tutorial, and their Escape.
#include <gtest/gtest.h>

#include "app/creditsscreen.h"
#include "app/keycodes.h"
#include "app/scorelistscreen.h"
#include "app/tutorialscreen.h"

namespace {

using action = screenmove::action;
using actions = std::vector<action>;
using outcome = screenmove::outcome;

// One row per page screen: its state constant, its key and Escape handlers as function pointers,
// and the action lists expected from Enter and from Escape.
struct Page {
  const char* name;
  int state;
  std::optional<outcome> (*key)(const screenmove::position&, int);
  outcome (*escape)(const screenmove::position&);
  actions enter;    // what Enter does on the way to the title
  actions escaped;  // ... and Escape
};

// These are the actions expected when the list's or the tutorial's Escape goes back to the title.
// EXPECT_EQ on vectors compares their order as well.
const actions backtotitle{action::menueffect, action::resetgame, action::tutorialrestart};

// The credits page's Escape expects only menueffect, unlike the other two pages. The tutorial's
// Enter expects backtotitle's three actions in reverse order.
const Page pages[] = {
    {"list", SCORE, scorelistscreen::key, scorelistscreen::escape, {action::menueffect}, backtotitle},
    {"credits", CREDITS, creditsscreen::key, creditsscreen::escape, {action::menueffect}, {action::menueffect}},
    {"tutorial",
     TUTORIAL,
     tutorialscreen::key,
     tutorialscreen::escape,
     {action::tutorialrestart, action::resetgame, action::menueffect},
     backtotitle},
};

TEST(PageScreens, EnterAndEscapeGoBackToTheTitle) {
  for (const Page& p : pages) {
    // The position puts the title's menu marker at 2, so the check below can tell that Enter keeps
    // it rather than resetting it.
    const auto entered = p.key({p.state, 2, 1}, KEY_RETURN);
    ASSERT_TRUE(entered.has_value()) << p.name;
    EXPECT_EQ(entered->next.state, TITLE) << p.name;
    EXPECT_EQ(entered->actions, p.enter) << p.name;
    EXPECT_EQ(entered->next.menupos, 2) << p.name << ": the title's marker stays";
    const auto escaped = p.escape({p.state, 2, 1});
    EXPECT_EQ(escaped.next.state, TITLE) << p.name;
    EXPECT_EQ(escaped.actions, p.escaped) << p.name;
  }
}

// Arrows, Space, P, F1 and F2 must each give nullopt on every page, meaning the page's key handler
// does not take them.
TEST(PageScreens, NoOtherKeyIsTheirs) {
  for (const Page& p : pages) {
    for (int key : {int{KEY_UP}, int{KEY_DOWN}, int{KEY_LEFT}, int{KEY_RIGHT}, int{KEY_SPACE}, int{KEY_P}, int{KEY_F1},
                    int{KEY_F2}}) {
      EXPECT_FALSE(p.key({p.state, 0, 0}, key).has_value()) << p.name << " " << key;
    }
  }
}

}  // namespace
