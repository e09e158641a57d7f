// The options' own keys: Enter on each line, the marker, and the volumes on the music and sound lines.
#include "app/optionsscreen.h"

#include <gtest/gtest.h>

#include "app/keycodes.h"

namespace {

using action = screenmove::action;
using actions = std::vector<action>;

TEST(OptionsScreen, EnterChangesTheLineAndSavesOrOpensTheControls) {
  struct Case {
    int line;
    int next;
    actions done;
  };
  const Case cases[] = {
      {0, OPTIONS, {action::togglemusic, action::savesettings}},
      {1, OPTIONS, {action::togglesound, action::savesettings}},
      {2, OPTIONS, {action::nexteyecandy, action::savesettings}},
      {3, OPTIONS, {action::togglefullscreen, action::switchdisplay, action::savesettings}},
      {4, OPTIONS, {action::togglesymbols, action::savesettings}},
      {screenmove::CONTROLSLINE, CONTROLS, {}},
      {screenmove::OPTIONLINES, OPTIONS, {}},
      {-1, OPTIONS, {}},
  };
  for (const Case& c : cases) {
    const auto out = optionsscreen::enter({OPTIONS, 0, c.line, 7, true});
    EXPECT_EQ(out.next.state, c.next) << c.line;
    EXPECT_EQ(out.actions, c.done) << c.line;
    // The marker stays on the line Enter was pressed on, whatever the line did.
    EXPECT_EQ(out.next.optionpos, c.line) << c.line;
    if (c.next == CONTROLS) {
      // The page opens on its first line, asking for nothing.
      EXPECT_EQ(out.next.controlpos, 0);
      EXPECT_FALSE(out.next.capturing);
    }
  }
}

TEST(OptionsScreen, ArrowsMoveTheMarkerAndSetTheVolumes) {
  struct Case {
    int line, key;
    std::optional<actions> done;  // nothing: not the options' key
    int to;                       // the marker's line after it
  };
  const Case cases[] = {
      {0, KEY_DOWN, actions{}, 1},
      {5, KEY_DOWN, actions{}, 0},
      {0, KEY_UP, actions{}, 5},
      {0, KEY_LEFT, actions{action::musicquieter, action::savesettings}, 0},
      {0, KEY_RIGHT, actions{action::musiclouder, action::savesettings}, 0},
      {1, KEY_LEFT, actions{action::soundquieter, action::savesettings}, 1},
      {1, KEY_RIGHT, actions{action::soundlouder, action::savesettings}, 1},
      {2, KEY_RIGHT, actions{}, 2},
      {5, KEY_LEFT, actions{}, 5},
      {2, KEY_RETURN, std::nullopt, 2},
      {2, KEY_F3, std::nullopt, 2},
  };
  for (const Case& c : cases) {
    const auto out = optionsscreen::key({OPTIONS, 4, c.line}, c.key);
    ASSERT_EQ(out.has_value(), c.done.has_value()) << c.line << " " << c.key;
    // With no answer there is no next state to check.
    if (!out) continue;
    EXPECT_EQ(out->actions, *c.done) << c.line << " " << c.key;
    EXPECT_EQ(out->next.optionpos, c.to) << c.line << " " << c.key;
    EXPECT_EQ(out->next.menupos, 4) << "the title's marker stays";
  }
}

TEST(OptionsScreen, EscapeGoesBackToTheTitle) {
  // Escape leaves for TITLE with the menu effect, a game reset and a tutorial restart, in that
  // order.
  const auto out = optionsscreen::escape({OPTIONS, 4, 2});
  EXPECT_EQ(out.next.state, TITLE);
  EXPECT_EQ(out.actions, (actions{action::menueffect, action::resetgame, action::tutorialrestart}));
}

}  // namespace
