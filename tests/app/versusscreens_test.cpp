// The versus screens' keys and a round's result lines: pause, resume, leave, the next round and the match's end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/roundoverscreen.h"
#include "app/versuspausescreen.h"
#include "app/versusscreen.h"

namespace {

using action = screenmove::action;
using actions = std::vector<action>;
using control = controlbindings::control;

// Every case that ends on the title expects this same list, so leaving the pause, ending the
// deciding round and leaving after a round must all carry these three actions in this order, since
// the vectors are compared element by element.
const actions TOTITLE{action::menueffect, action::resetgame, action::tutorialrestart};

TEST(VersusKeys, EachScreensKeysLeadWhereTheyShould) {
  // Each position has menupos 2, so the check after each case can prove the screens change only
  // the state and keep the rest of the position.
  const screenmove::position playing{VERSUS, 2, 0};
  const screenmove::position paused{VERSUSPAUSED, 2, 0};
  const screenmove::position over{ROUNDOVER, 2, 0};
  struct Case {
    const char* what;
    screenmove::outcome out;
    int state;
    actions did;
  };
  // The screens' static functions are called directly, with no screen built;
  // roundoverscreen::enter's flag tells whether the match is over, which picks the next round or
  // the title.
  const Case cases[] = {
      {"Escape in play pauses", versusscreen::escape(playing), VERSUSPAUSED, {action::switchmusic}},
      {"Enter in the pause resumes", versuspausescreen::enter(paused), VERSUS, {action::switchmusic}},
      {"Escape in the pause leaves", versuspausescreen::escape(paused), TITLE, TOTITLE},
      {"Enter after a round: the next", roundoverscreen::enter(over, false), VERSUS, {action::nextround}},
      {"Enter after the deciding round", roundoverscreen::enter(over, true), TITLE, TOTITLE},
      {"Escape after a round leaves", roundoverscreen::escape(over), TITLE, TOTITLE},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.out.next.state, c.state) << c.what;
    EXPECT_EQ(c.out.actions, c.did) << c.what;
    EXPECT_EQ(c.out.next.menupos, 2) << c.what << ": the rest of the position is kept";
  }
}

TEST(VersusKeys, OnlyThePauseKeyResumesAPausedMatch) {
  const screenmove::position paused{VERSUSPAUSED, 0, 0};
  // Every control is tried: only pause gives an outcome, and every other control gives nullopt, so
  // the paused screen ignores it.
  for (control c : controlbindings::all()) {
    const auto out = versuspausescreen::key(paused, c);
    ASSERT_EQ(out.has_value(), c == control::pause) << controlbindings::label(c);
    if (!out) continue;
    EXPECT_EQ(out->next.state, VERSUS);
    EXPECT_EQ(out->actions, actions{action::switchmusic});
  }
  // An empty optional stands for a press that is bound to no control.
  EXPECT_FALSE(versuspausescreen::key(paused, std::nullopt).has_value()) << "a key bound to nothing";
}

// The scores 120 and 4500 come in as arguments rather than from shown; winner -1 reads as a drawn
// round, the second line stays empty until the match is over, and the last line keeps its
// {enter:Enter} placeholder unfilled.
TEST(RoundOver, LinesTellTheRoundTheMatchAndWhatEnterDoes) {
  versusshown shown;
  shown.names = {"Player 1", "Computer 3"};
  shown.roundstowin = 2;
  struct Case {
    int winner;
    std::array<int, 2> won;
    bool matchover;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {1,
       {0, 1},
       false,
       {"Computer 3 wins the round", "", "Rounds  0 : 1   (2 to win)", "Scores  120 : 4500",
        "Press {enter:Enter} for the next round"}},
      {0,
       {2, 1},
       true,
       {"Player 1 wins the round", "Player 1 wins the match !", "Rounds  2 : 1   (2 to win)", "Scores  120 : 4500",
        "Press {enter:Enter} to return to the title"}},
      {-1,
       {1, 1},
       false,
       {"A drawn round", "", "Rounds  1 : 1   (2 to win)", "Scores  120 : 4500",
        "Press {enter:Enter} for the next round"}},
  };
  // The one shown is reused, so each case sets all three changing fields and nothing carries over
  // from the case before.
  for (const Case& c : cases) {
    shown.roundwinner = c.winner;
    shown.roundswon = c.won;
    shown.matchover = c.matchover;
    EXPECT_EQ(roundoverscreen::lines(shown, 120, 4500), c.expected) << c.winner;
  }
}

}  // namespace
