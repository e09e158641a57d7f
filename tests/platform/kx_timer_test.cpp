// The frame timer against a controlled counter, and against the system clock.
#include "platform/kx_timer.h"

#include <gtest/gtest.h>

namespace {

// The counter moves only when a test changes now; at 600000 ticks a second, one nominal frame at
// 60 fps is exactly 10000 ticks.
class FakeClock : public platform::Clock {
 public:
  std::int64_t ticks() const override { return now; }
  std::int64_t ticksPerSecond() const override { return 600000; }
  std::int64_t now = 1000;
};

// Expected results follow from ticks over 10000: 20000 ticks give a speed factor of 2 and 600000 /
// 20000 = 30 fps.
struct IntervalCase {
  std::int64_t ticks;  // at 600000 per second
  float speedfactor;
  float fps;
};

class TimerInterval : public ::testing::TestWithParam<IntervalCase> {};

TEST_P(TimerInterval, SpeedFactorCountsNominalFrames) {
  FakeClock clock;
  kx_timer timer;
  timer.Init(60.0f, clock);
  // The first call takes the baseline that the second call measures from.
  timer.SetSpeedFactor();  // as the application does at start
  clock.now += GetParam().ticks;
  timer.SetSpeedFactor();
  EXPECT_FLOAT_EQ(timer.speedfactor, GetParam().speedfactor);
  EXPECT_FLOAT_EQ(timer.fps, GetParam().fps);
  EXPECT_EQ(timer.lastcount, clock.now);
}

INSTANTIATE_TEST_SUITE_P(Rates, TimerInterval,
                         ::testing::Values(IntervalCase{10000, 1.0f, 60.0f},    // 1/60 s
                                           IntervalCase{20000, 2.0f, 30.0f},    // 1/30 s
                                           IntervalCase{5000, 0.5f, 120.0f},    // 1/120 s
                                           IntervalCase{600000, 60.0f, 1.0f}),  // a stall: no clamp
                         [](const auto& info) { return "ticks" + std::to_string(info.param.ticks); });

// Zero elapsed ticks still give a factor of 1, not 0.
TEST(Timer, CounterThatDidNotMoveGivesOne) {
  FakeClock clock;
  kx_timer timer;
  timer.Init(60.0f, clock);
  timer.SetSpeedFactor();
  EXPECT_FLOAT_EQ(timer.speedfactor, 1.0f);
  timer.SetSpeedFactor();
  EXPECT_FLOAT_EQ(timer.speedfactor, 1.0f);
}

// Init takes the baseline. 20000 ticks pass before the first call and 10000 before the second, so
// a factor of 1 shows that only the last interval counted.
TEST(Timer, EachCallMeasuresFromThePreviousOne) {
  FakeClock clock;
  kx_timer timer;
  timer.Init(60.0f, clock);
  clock.now += 20000;
  timer.SetSpeedFactor();
  clock.now += 10000;
  timer.SetSpeedFactor();
  EXPECT_FLOAT_EQ(timer.speedfactor, 1.0f);
  EXPECT_EQ(timer.frequency, 600000);
  EXPECT_EQ(timer.currentcount, clock.now);
}

// Against the real clock only the signs can be checked.
TEST(Timer, SystemClockRunsForward) {
  kx_timer timer;
  timer.Init(60.0f);
  EXPECT_GT(timer.frequency, 0);
  timer.SetSpeedFactor();
  EXPECT_GT(timer.speedfactor, 0.0f);
}

}  // namespace
