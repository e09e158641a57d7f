// A stick axis gives one press per push: a dead zone, and hysteresis against chatter.
#include "platform/stickaxis.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One reading fed to the axis and the change it must give: 0 for none, 1 for the positive side and
// -1 for the negative side.
struct Step {
  int value;
  int released;
  int pressed;
};

// Readings fed in order to one new axis, with a description that also becomes the test's name.
struct Push {
  const char* what;
  std::vector<Step> steps;
};

class StickAxis : public ::testing::TestWithParam<Push> {};

// Each case starts from a new axis with nothing held; the reading index in failure messages counts
// from 0.
TEST_P(StickAxis, GivesThePressesAndReleasesOfEachReading) {
  platform::stickaxis axis;
  int reading = 0;
  for (const Step& step : GetParam().steps) {
    const platform::stickaxis::change change = axis.feed(step.value);
    EXPECT_EQ(change.released, step.released) << "reading " << reading << " (" << step.value << ")";
    EXPECT_EQ(change.pressed, step.pressed) << "reading " << reading << " (" << step.value << ")";
    ++reading;
  }
}

// From these cases: a press needs at least 16000 from centre (15999 gives none), a held push is
// let go at 8000 or nearer or on the other side, and a swing across releases and presses in the
// same reading.
INSTANTIATE_TEST_SUITE_P(
    Pushes, StickAxis,
    ::testing::Values(Push{"wobble in the dead zone", {{3000, 0, 0}, {-12000, 0, 0}, {15999, 0, 0}, {0, 0, 0}}},
                      Push{"one push right, held, let go", {{16000, 0, 1}, {32767, 0, 0}, {20000, 0, 0}, {0, 1, 0}}},
                      Push{"one push left", {{-30000, 0, -1}, {-30000, 0, 0}, {-2000, -1, 0}}},
                      // Hovering about the press threshold must not press again and again.
                      Push{"held near the threshold",
                           {{17000, 0, 1}, {15000, 0, 0}, {17000, 0, 0}, {9000, 0, 0}, {17000, 0, 0}, {7999, 1, 0}}},
                      Push{"back inside the release threshold, pushed again",
                           {{20000, 0, 1}, {8000, 1, 0}, {20000, 0, 1}}},
                      Push{"swung across in one reading", {{30000, 0, 1}, {-30000, 1, -1}, {-30000, 0, 0}}},
                      Push{"swung to the other side's dead zone", {{-30000, 0, -1}, {12000, -1, 0}, {12000, 0, 0}}},
                      Push{"the extremes", {{-32768, 0, -1}, {32767, -1, 1}}}),
    [](const ::testing::TestParamInfo<Push>& info) {
      std::string name;
      // Test names may hold only letters, digits and underscores, so every other character becomes
      // '_', e.g. "one push left" becomes one_push_left.
      for (const char* c = info.param.what; *c != '\0'; ++c) name += std::isalnum(*c) ? *c : '_';
      return name;
    });

// letgo releases whatever direction is held and clears it, so a second call releases nothing and
// the next feed presses anew.
TEST(StickAxis, LettingGoReleasesWhatIsHeldOnce) {
  platform::stickaxis axis;
  axis.feed(-25000);
  EXPECT_EQ(axis.held(), -1);
  EXPECT_EQ(axis.letgo().released, -1);
  EXPECT_EQ(axis.held(), 0);
  EXPECT_EQ(axis.letgo().released, 0);
  // The next push is a press again.
  EXPECT_EQ(axis.feed(-25000).pressed, -1);
}

}  // namespace
