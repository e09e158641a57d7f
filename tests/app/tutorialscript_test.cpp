// The tutorial's script played on a real field: its timing, its texts and the demonstration it plays.
#include "app/tutorialscript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/scorekeeper.h"
#include "support/fieldfixture.h"
#include "support/promptplayer.h"

namespace {

constexpr float SCRIPTFRAMES = 2486;  // the sum of the waits, in nominal frames

}  // namespace

// Runs the tutorial's frames as the tutorial screen does, without drawing.
class TutorialScript : public FieldFixture {
 protected:
  // One frame; the step whose text it shows, or nullptr once the end page stands.
  const tutorialscript::Step* frame(float sf = 1.0f) {
    score.afterstep(*field, field->tickT(sf));
    time += sf;
    maxmult = std::max(maxmult, field->getmult());
    return tutorialscript::advance(step, time, *field);
  }
  // Frames until the script's step reaches target (or the end page).
  void runto(int target) {
    for (int i = 0; i < 10000 && step < target; ++i) frame();
    ASSERT_EQ(step, target);
  }

  scorekeeper score{scorekeeper::variant::tutorial};
  int step = 0;
  float time = 0;
  int maxmult = 0;
};

// Every step ends in the first frame whose time exceeds its wait, so the script keeps to its
// time whatever the frame rate, give or take one frame per step.
TEST_F(TutorialScript, ReachesTheEndPageInTheScriptsTimeAtAnyFrameRate) {
  for (float sf : {1.0f, 2.0f, 0.5f, 3.3f}) {
    SCOPED_TRACE(sf);
    fresh();
    step = 0;
    time = 0;
    int frames = 0;
    while (frame(sf) != nullptr && frames < 20000) ++frames;
    EXPECT_EQ(step, tutorialscript::STEPS);
    EXPECT_GT(frames * sf, SCRIPTFRAMES);
    EXPECT_LE(frames * sf, SCRIPTFRAMES + tutorialscript::STEPS * sf);
    // The end page stays: the script never starts again by itself.
    EXPECT_EQ(frame(sf), nullptr);
    EXPECT_EQ(step, tutorialscript::STEPS);
  }
}

// At 60 frames a second: each text shows while its steps last, one frame more than each wait.
// With the default keys on the keyboard the texts read word for word as they always have.
TEST_F(TutorialScript, ShowsEachTextForItsSteps) {
  struct Shown {
    std::string line1, line2;
    int frames;
  };
  const std::vector<Shown> expected = {
      {" Welcome to the tutorial ! !", "", 201},
      {"    Use the arrow-keys to  ", "  control the falling blobs", 201},
      {"        Right", "", 91},
      {"        Left", "", 91},
      {"        Down", "", 6 * 11 + 3 * 13},
      {"     Connect 4 balls of   ", "  same color to get points", 351},
      {"     Use the up-key,   ", "  if you've got no time", 201},
      {" The big points are made", "  through combos! Look:", 201},
      {"Rotate the balls with", "     space or 'B'    ", 17 * 21 + 31},
      {"", "", 7 * 21},
      {"And now watch this:", "", 551},
  };
  const promptplayer player = promptplayer::keyboard();
  std::vector<Shown> seen;
  while (const tutorialscript::Step* shown = frame()) {
    const std::string line1 = shown->line1 ? player.fill(shown->line1) : "";
    const std::string line2 = shown->line2 ? player.fill(shown->line2) : "";
    if (seen.empty() || seen.back().line1 != line1 || seen.back().line2 != line2) seen.push_back({line1, line2, 0});
    ++seen.back().frames;
  }
  ASSERT_EQ(seen.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].line1);
    EXPECT_EQ(seen[i].line1, expected[i].line1);
    EXPECT_EQ(seen[i].line2, expected[i].line2);
    EXPECT_EQ(seen[i].frames, expected[i].frames);
  }
}

// The texts that name keys name the player's keys, or the controller's buttons while it is in use.
TEST(TutorialScriptText, NamesTheKeysAndButtonsInUse) {
  struct Named {
    int step;
    bool second;  // line2, else line1
    std::string rebound, controller, reboundbuttons;
  };
  const Named named[] = {
      {1, false, "    Use A/D/S to  ", "    Use the D-pad to  ", "    Use LB/RB/D-pad down to  "},
      {2, false, "        D", "        D-pad right", "        RB"},
      {3, false, "        A", "        D-pad left", "        LB"},
      {4, false, "        S", "        D-pad down", "        D-pad down"},
      {12, false, "        S", "        D-pad down", "        D-pad down"},
      {14, false, "     Use W,   ", "     Use X,   ", "     Use RT,   "},
      {16, true, "     X or 'N'    ", "     A or 'B'    ", "     LT or 'B'    "},
      {33, true, "     X or 'N'    ", "     A or 'B'    ", "     LT or 'B'    "},
  };
  const promptplayer rebound = promptplayer::reboundkeys();
  const promptplayer controller = promptplayer::controller();
  const promptplayer reboundbuttons = promptplayer::reboundbuttons();
  for (const Named& n : named) {
    const tutorialscript::Step& step = tutorialscript::at(n.step);
    const char* text = n.second ? step.line2 : step.line1;
    ASSERT_NE(text, nullptr) << n.step;
    EXPECT_EQ(rebound.fill(text), n.rebound) << n.step;
    EXPECT_EQ(controller.fill(text), n.controller) << n.step;
    EXPECT_EQ(reboundbuttons.fill(text), n.reboundbuttons) << n.step;
  }
}

// The first pair comes in the frame that ends the welcome, and not before.
TEST_F(TutorialScript, ThrowsTheFirstPairAsTheWelcomeEnds) {
  for (int i = 0; i < 200; ++i) frame();
  EXPECT_FALSE(field->ispairactive());
  EXPECT_EQ(step, 0);
  frame();
  EXPECT_EQ(step, 1);
  EXPECT_TRUE(field->ispairactive());
}

// What the script shows a player: a yellow square built and dropped, then a red and yellow
// staircase that bursts as a combo of three once the last pairs land.
TEST_F(TutorialScript, PlaysTheDemonstration) {
  // Right, left and ten steps down bring the first yellow pair onto the floor of columns 8 and 9.
  runto(13);
  for (int i = 0; i < 300 && field->ispairactive(); ++i) frame();
  EXPECT_EQ(f->picture(2), (std::vector<std::string>{"..................", "........YY........"}));
  EXPECT_EQ(score.getpoints(), 0);

  // The second yellow pair, dropped with the up-key, makes a square of four that bursts.
  runto(15);
  for (int i = 0; i < 60 && score.getpoints() == 0; ++i) frame();
  EXPECT_EQ(score.getpoints(), (4 + 1) * 3);
  EXPECT_EQ(f->picture(2), (std::vector<std::string>{"..................", ".................."}));

  // Three red and yellow pairs, turned, moved and dropped, stand side by side.
  runto(34);
  EXPECT_EQ(f->picture(3),
            (std::vector<std::string>{"..................", "........RRR.......", "........YYY......."}));

  // The last pairs land on top; the cascade bursts yellow, red and yellow again.
  maxmult = 0;
  runto(tutorialscript::STEPS);
  EXPECT_EQ(maxmult, 9);
  // 15 for the square, then (4 + 1) x 3, the red group with its bonus (9 + 1) x 6, the
  // level-up's 20, and the last yellows (4 + 2) x 9 at level 2.
  EXPECT_EQ(score.getpoints(), 15 + 15 + 60 + 20 + 54);
  EXPECT_EQ(score.getlevel(), 2);
}
