// The time step after a stall, and the pacer's sleeping to the frame rate.
#include "app/framestep.h"

#include <gtest/gtest.h>

#include "app/framepacer.h"

namespace {

TEST(FrameStep, LongFramesAreCutToFourNominalFrames) {
  const std::pair<float, float> cases[] = {{0.5f, 0.5f}, {1.0f, 1.0f},  {3.99f, 3.99f},
                                           {4.0f, 4.0f}, {4.01f, 4.0f}, {600.0f, 4.0f}};
  for (const auto& [measured, step] : cases) EXPECT_FLOAT_EQ(limitstep(measured), step) << measured;
}

}  // namespace

namespace {

using namespace std::chrono_literals;
using clock = framepacer::clock;

// A frame loop on a pretend clock: each frame does its work, then the pacer waits.
class Pacing : public ::testing::Test {
 protected:
  clock::time_point time{1h};
  std::vector<clock::duration> sleeps;
  framepacer pacer{60.0, [this] { return time; },
                   [this](clock::time_point until) {
                     sleeps.push_back(until - time);
                     time = until;
                   }};

  // Runs frames whose work takes the given times; returns when each frame began.
  std::vector<clock::time_point> run(const std::vector<clock::duration>& work) {
    std::vector<clock::time_point> starts;
    for (clock::duration w : work) {
      starts.push_back(time);
      time += w;
      pacer.wait();
    }
    return starts;
  }
};

TEST_F(Pacing, QuickFramesAreSpacedAtTheFrameRate) {
  const auto starts = run({2ms, 5ms, 5ms, 1ms, 10ms, 5ms});
  // The first frame starts the schedule; every later one begins 1/60 s after the one before.
  for (size_t i = 2; i < starts.size(); ++i) {
    const double ms = std::chrono::duration<double, std::milli>(starts[i] - starts[i - 1]).count();
    EXPECT_NEAR(ms, 1000.0 / 60, 0.01) << i;
  }
}

TEST_F(Pacing, ALateFrameStartsANewScheduleWithoutCatchingUp) {
  run({5ms, 5ms});
  sleeps.clear();
  run({40ms});
  EXPECT_TRUE(sleeps.empty()) << "no sleep after a late frame";
  run({5ms});
  ASSERT_EQ(sleeps.size(), 1u);
  // The next frame gets its full period again instead of a burst of short ones.
  const double ms = std::chrono::duration<double, std::milli>(sleeps[0]).count();
  EXPECT_NEAR(ms, 1000.0 / 60 - 5, 0.01);
}

TEST_F(Pacing, VsyncLeavesTheWaitingToTheSwap) {
  pacer.setvsync(true);
  run({1ms, 1ms, 1ms});
  EXPECT_TRUE(sleeps.empty());
}

}  // namespace
