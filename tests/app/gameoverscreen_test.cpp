// Game over's own keys: a listed result is kept by Enter and by Escape; an unlisted one leaves for the title.
#include "app/gameoverscreen.h"

#include <gtest/gtest.h>

namespace {

using action = screenmove::action;
using actions = std::vector<action>;

// Either key adds a listed result, unloads the menu and starts the fires. Escape also emits
// keptname right after addscore. Without a listed result, Enter does nothing and Escape returns to
// the title with only the menu effect.
TEST(GameOverScreen, EnterAndEscapeByWhetherTheResultIsListed) {
  struct Case {
    const char* name;
    bool listed;
    bool escape;
    int next;
    actions done;
  };
  const Case cases[] = {
      {"Enter keeps a listed result", true, false, SCORE, {action::addscore, action::unloadmenu, action::fires}},
      {"Escape keeps it under the name shown",
       true,
       true,
       SCORE,
       {action::addscore, action::keptname, action::unloadmenu, action::fires}},
      {"Enter does nothing without a listed result", false, false, GAMEOVER, {}},
      {"Escape leaves an unlisted result", false, true, TITLE, {action::menueffect}},
  };
  for (const Case& c : cases) {
    // The menu marker starts at 3 and must come through every case unchanged.
    screenmove::position at{GAMEOVER, 3, 2};
    at.listed = c.listed;
    const auto out = c.escape ? gameoverscreen::escape(at) : gameoverscreen::enter(at);
    EXPECT_EQ(out.next.state, c.next) << c.name;
    EXPECT_EQ(out.actions, c.done) << c.name;
    EXPECT_EQ(out.next.menupos, 3) << c.name;
  }
}

}  // namespace
