// Sprite animation timing and sheet sizes, without a window.
#include "engine/kx_2d_sprite.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/kx_2d_context.h"
#include "support/tempdir.h"
#include "support/tgawriter.h"

namespace {

class Sprite : public ::testing::Test {
 protected:
  // The body runs after the members are initialised, so sheet already names a file inside dir; the
  // 128 x 64 sheet is written there as a 32-bit TGA.
  Sprite() { writetga(sheet, Picture(128, 64), 32); }
  TempDir dir;
  // Depends on dir being declared above: members initialise in declaration order.
  std::string sheet = dir.file("sheet.tga");
  kx_2d_context headless;  // never told of a GL context: pictures decode, nothing is drawn
};

// The step after each of n draws.
std::vector<int> steps(kx_2d_sprite& sprite, int draws, float speedfactor) {
  std::vector<int> seen;
  for (int i = 0; i < draws; ++i) {
    // Each draw passes speedfactor as the frames elapsed, and the step is read after the draw, so
    // the first entry already counts one frame.
    sprite.draw(0, 0, 32, 32, speedfactor, 1, 1, 1, 1);
    seen.push_back(sprite.getAnistep());
  }
  return seen;
}

TEST_F(Sprite, StepsEveryDelayFramesAndWraps) {
  kx_2d_sprite sprite(headless, sheet.c_str(), 32, 32, 4, 6, true);
  const std::vector<int> seen = steps(sprite, 24, 1.0f);
  // Delay 6 at one frame a draw puts the step after frame f at (f / 6) % 4: frame 5 gives 0, frame
  // 6 gives 1, frame 24 gives 4 % 4 = 0, the wrap.
  for (int frame = 1; frame <= 24; ++frame) EXPECT_EQ(seen[frame - 1], (frame / 6) % 4) << "frame " << frame;
}

TEST_F(Sprite, LongFrameTakesOneStepAndDropsTheRest) {
  kx_2d_sprite sprite(headless, sheet.c_str(), 32, 32, 4, 6, true);
  // Twenty frames cover three delays of 6, yet each draw is expected to advance exactly one step.
  EXPECT_EQ(steps(sprite, 3, 20.0f), (std::vector<int>{1, 2, 3}));
  // The excess was dropped: five more nominal frames are not yet a step.
  EXPECT_EQ(steps(sprite, 1, 5.0f), std::vector<int>{3});
  // The sixth frame since the last step completes the delay, and the step wraps from 3 to 0.
  EXPECT_EQ(steps(sprite, 1, 1.0f), std::vector<int>{0});
}

TEST_F(Sprite, WithoutRepeatStopsOnePastTheLastStep) {
  kx_2d_sprite sprite(headless, sheet.c_str(), 32, 32, 4, 1, true);
  sprite.setRepeat(false);
  // With delay 1 the step climbs one per draw to 4, one past the last index 3 of four steps, and
  // stays there.
  EXPECT_EQ(steps(sprite, 6, 1.0f), (std::vector<int>{1, 2, 3, 4, 4, 4}));
}

TEST_F(Sprite, StillSpriteOnlyStepsWhenAskedTo) {
  // The last argument false keeps draw from advancing the step; only updateAnimation moves it.
  kx_2d_sprite sprite(headless, sheet.c_str(), 32, 32, 4, 1, false);
  EXPECT_EQ(steps(sprite, 3, 1.0f), (std::vector<int>{0, 0, 0}));
  sprite.updateAnimation(1.0f);
  EXPECT_EQ(sprite.getAnistep(), 1);
}

TEST_F(Sprite, LineChangesRestartOnlyWhenAskedAndOnlyOnChange) {
  kx_2d_sprite sprite(headless, sheet.c_str(), 32, 32, 4, 1, true);
  steps(sprite, 2, 1.0f);
  sprite.setLine(3);
  EXPECT_EQ(sprite.getLine(), 3);
  EXPECT_EQ(sprite.getAnistep(), 2);
  // Setting the line already in use must leave the step alone; only a different line restarts it
  // at 0.
  sprite.setLineRestart(3);
  EXPECT_EQ(sprite.getAnistep(), 2);
  sprite.setLineRestart(1);
  EXPECT_EQ(sprite.getLine(), 1);
  EXPECT_EQ(sprite.getAnistep(), 0);
}

TEST_F(Sprite, FrameSizeMinusOneTakesTheSheetSize) {
  kx_2d_sprite whole(headless, sheet.c_str(), -1, -1, 1, 6, false);
  EXPECT_EQ(whole.getWidth(), 128);
  EXPECT_EQ(whole.getHeight(), 64);
  // A missing file leaves the 2 x 2 placeholder, so width -1 takes 2 while the explicit height 32
  // is kept.
  kx_2d_sprite missing(headless, dir.file("missing.tga").c_str(), -1, 32, 1, 6, false);
  EXPECT_EQ(missing.getWidth(), 2);
  EXPECT_EQ(missing.getHeight(), 32);
  // A sprite made from the context alone is expected to report 32 wide while its texture is the
  // 2-pixel placeholder.
  kx_2d_sprite placeholder{headless};
  EXPECT_EQ(placeholder.getWidth(), 32);
  EXPECT_EQ(placeholder.gettexture().width, 2);
}

}  // namespace
