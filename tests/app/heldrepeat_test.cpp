// Held directions: moves per held time, frame-rate independence, changes of direction, two devices, letting go.
#include "app/heldrepeat.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/keycodes.h"

namespace {

using direction = heldrepeat::direction;
using timing = heldrepeat::timing;

// The moves a player sees while one direction is held: the press itself, then every repeat.
int heldmoves(const timing& t, const std::vector<double>& steps) {
  // A fresh holder for each call means every row starts with nothing held and a clock at zero.
  // settiming comes before the press because, as a later test shows, a new timing reaches only
  // holds pressed after it.
  heldrepeat held;
  held.settiming(t);
  // The first press of a free direction returns true and counts as the first move; the repeats are
  // added to it below.
  int moves = held.press(KEY_LEFT, direction::left) ? 1 : 0;
  std::vector<heldrepeat::repeat> out;
  // Repeats pile up in out across all steps, so how the time is cut cannot change the count except
  // through the holder itself.
  for (double ms : steps) held.advance(ms, out);
  return moves + static_cast<int>(out.size());
}

// heldms of game time cut into frames of framems; the last frame takes what is left.
std::vector<double> frames(double heldms, double framems) {
  std::vector<double> steps;
  double sum = 0;
  // The strict comparison keeps the last push above zero for any positive heldms, and the steps
  // always sum to heldms.
  while (sum + framems < heldms) {
    steps.push_back(framems);
    sum += framems;
  }
  // The remainder lies in (0, framems], so no frame is longer than asked.
  steps.push_back(heldms - sum);
  return steps;
}

// Keeps only each repeat's direction, in order, so a whole sequence can be compared in one check.
std::vector<direction> directions(const std::vector<heldrepeat::repeat>& repeats) {
  std::vector<direction> out;
  for (const auto& r : repeats) out.push_back(r.d);
  return out;
}

TEST(HeldRepeat, MovesPerHeldTime) {
  const timing quick{200, 30};  // an interval of 33 1/3 ms that no whole number of microseconds gives
  const struct {
    timing t;
    double heldms;
    int moves;
  } rows[] = {
      {heldrepeat::DEFAULTS, 0, 1},
      {heldrepeat::DEFAULTS, 659, 1},
      {heldrepeat::DEFAULTS, 659.999, 1},
      {heldrepeat::DEFAULTS, 660, 2},
      {heldrepeat::DEFAULTS, 699, 2},
      {heldrepeat::DEFAULTS, 700, 3},
      {heldrepeat::DEFAULTS, 1000, 10},  // repeats at 660, 700, ... 980
      {heldrepeat::DEFAULTS, 2000, 35},
      {quick, 199, 1},
      {quick, 200, 2},
      {quick, 233, 2},
      {quick, 234, 3},
      {quick, 1200, 32},  // the 30th interval ends exactly at 1200 ms
      {quick, 2000, 56},
      {{100, 60}, 1100, 62},
      {{1000, 5}, 1199, 2},
      {{1000, 5}, 1200, 3},
  };
  // The defaults repeat every 40 ms after 660 ms. At 1000 ms the repeats at 660 to 980 are 9,
  // which with the press gives 10; at 2000 ms, 660 to 1980 gives 34 + 1 = 35. For quick, 200 +
  // k·33⅓ ≤ 2000 gives k = 0..54, so 55 + 1 = 56. A repeat counts once its moment is reached
  // exactly, so 660 adds one and 659.999 does not.
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << row.t.delayms << " ms, " << row.t.rate << "/s, held " << row.heldms);
    // Each row is advanced in a single step, so several repeats must come out of one advance.
    EXPECT_EQ(heldmoves(row.t, {row.heldms}), row.moves);
  }
}

TEST(HeldRepeat, SameCountAtEveryFrameRate) {
  const struct {
    timing t;
    int moves;  // after 2 s
  } rows[] = {{heldrepeat::DEFAULTS, 35}, {{200, 30}, 56}, {{100, 60}, 1 + 1 + 114}, {{340, 7}, 1 + 1 + 11}};
  std::vector<double> uneven;
  const double pattern[] = {16.7, 3.1, 41.0, 0.25, 33.3, 7.77, 25.0};
  // The pattern sums to about 127.12 ms, and only whole patterns are added until the total passes
  // 1900. That takes 15 of them, about 1906.8 ms, and the pushed remainder of about 93.2 ms brings
  // the total to exactly 2000.
  for (double sum = 0; sum < 1900;) {
    for (double ms : pattern) {
      uneven.push_back(ms);
      sum += ms;
    }
  }
  double sum = 0;
  for (double ms : uneven) sum += ms;
  uneven.push_back(2000 - sum);
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << row.t.delayms << " ms, " << row.t.rate << "/s");
    // Every cut of the same 2000 ms must give the same count. For example, 340 ms at 7/s gives the
    // press, a repeat at 340, then 11 more whole intervals of 142.86 ms before 2000, so 13.
    EXPECT_EQ(heldmoves(row.t, {2000}), row.moves) << "one step";
    EXPECT_EQ(heldmoves(row.t, frames(2000, 1000.0 / 30)), row.moves) << "30 fps";
    EXPECT_EQ(heldmoves(row.t, frames(2000, 1000.0 / 60)), row.moves) << "60 fps";
    EXPECT_EQ(heldmoves(row.t, frames(2000, 1000.0 / 144)), row.moves) << "144 fps";
    EXPECT_EQ(heldmoves(row.t, uneven), row.moves) << "uneven steps";
  }
}

TEST(HeldRepeat, RateAboveTheFrameRateGivesSeveralRepeatsInOneStep) {
  heldrepeat held;
  held.settiming({100, 60});
  std::vector<heldrepeat::repeat> out;
  ASSERT_TRUE(held.press(KEY_DOWN, direction::down));
  // The 100 ms delay ends exactly at this step, giving the first repeat.
  held.advance(100, out);
  EXPECT_EQ(out.size(), 1u);
  out.clear();
  held.advance(1000.0 / 30, out);  // repeats at 116 2/3 and 133 1/3 ms
  EXPECT_EQ(out.size(), 2u);
  // Every repeat from one step carries the held direction and the key that holds it.
  for (const auto& r : out) {
    EXPECT_EQ(r.d, direction::down);
    EXPECT_EQ(r.source, KEY_DOWN);
  }
}

TEST(HeldRepeat, ReleaseStopsTheRepeats) {
  heldrepeat held;
  std::vector<heldrepeat::repeat> out;
  held.press(KEY_LEFT, direction::left);
  // 700 ms of holding gives repeats at 660 and 700.
  held.advance(700, out);
  ASSERT_EQ(out.size(), 2u);
  held.release(KEY_LEFT);
  EXPECT_FALSE(held.holding());
  // out is not cleared, so a size still at 2 shows that 5 s after the release added nothing.
  held.advance(5000, out);
  EXPECT_EQ(out.size(), 2u);
  // Pressed anew it acts at once and counts its delay from this press.
  EXPECT_TRUE(held.press(KEY_LEFT, direction::left));
  held.advance(659, out);
  EXPECT_EQ(out.size(), 2u);
  // The 660th ms after the new press brings its first repeat.
  held.advance(1, out);
  EXPECT_EQ(out.size(), 3u);
}

TEST(HeldRepeat, DesktopRepeatOfAHeldKeyChangesNothing) {
  heldrepeat held;
  std::vector<heldrepeat::repeat> out;
  held.press(KEY_RIGHT, direction::right);
  held.advance(600, out);
  // Pressing the same key on the same direction again returns false and leaves the clock alone, so
  // 600 + 60 = 660 ms from the first press brings exactly one repeat.
  EXPECT_FALSE(held.press(KEY_RIGHT, direction::right));
  held.advance(60, out);
  EXPECT_EQ(out.size(), 1u) << "the delay still runs from the first press";
}

TEST(HeldRepeat, NewestDirectionOnAnAxisRepeatsAndTheOtherResumesAfterADelay) {
  heldrepeat held;
  std::vector<heldrepeat::repeat> out;
  ASSERT_TRUE(held.press(KEY_LEFT, direction::left));
  // 1000 ms of Left gives repeats at 660, 700, ... 980, nine in all.
  held.advance(1000, out);
  ASSERT_EQ(out.size(), 9u);
  out.clear();

  EXPECT_TRUE(held.press(KEY_RIGHT, direction::right)) << "Right acts at once";
  held.advance(659, out);
  EXPECT_TRUE(out.empty()) << "Left's repeats stop while Right waits for its delay";
  held.advance(1, out);
  // Right's repeats fall 660 and 700 ms after its own press.
  held.advance(40, out);
  EXPECT_EQ(directions(out), (std::vector<direction>{direction::right, direction::right}));
  out.clear();

  held.release(KEY_RIGHT);
  EXPECT_TRUE(held.holding());
  // With Right let go, Left's clock starts again from the release, and a whole 660 ms passes
  // before its next repeat.
  held.advance(659, out);
  EXPECT_TRUE(out.empty()) << "Left was not pressed anew: no move at once";
  held.advance(1, out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].d, direction::left);
  EXPECT_EQ(out[0].source, KEY_LEFT);

  // The waiting direction let go first: the newest keeps its clock.
  out.clear();
  held.press(KEY_RIGHT, direction::right);
  held.advance(500, out);
  // Letting go of the older direction on the axis leaves Right's clock running from its press, so
  // 500 + 160 = 660 ms brings exactly one Right.
  held.release(KEY_LEFT);
  held.advance(160, out);
  EXPECT_EQ(directions(out), (std::vector<direction>{direction::right}));
}

TEST(HeldRepeat, AxesRepeatSideBySideInTheOrderTheyFallDue) {
  heldrepeat held;
  std::vector<heldrepeat::repeat> out;
  EXPECT_TRUE(held.press(KEY_LEFT, direction::left));
  held.advance(20, out);
  EXPECT_TRUE(held.press(KEY_DOWN, direction::down)) << "another axis acts at once";
  held.advance(700, out);  // Left at 660 and 700, Down at 680 and 720
  EXPECT_EQ(directions(out),
            (std::vector<direction>{direction::left, direction::down, direction::left, direction::down}));

  // Up is Down's opposite and takes the vertical axis; Left goes on as before.
  out.clear();
  EXPECT_TRUE(held.press(KEY_UP, direction::up));
  // Left falls due again at 740. Up began its own 660 ms delay at 720, and Down no longer repeats.
  held.advance(40, out);
  EXPECT_EQ(directions(out), (std::vector<direction>{direction::left}));
}

TEST(HeldRepeat, KeyAndPadOnOneDirectionMoveOnceAndHoldUntilBothAreLetGo) {
  for (bool keyfirst : {true, false}) {
    SCOPED_TRACE(keyfirst ? "key let go first" : "pad let go first");
    heldrepeat held;
    std::vector<heldrepeat::repeat> out;
    EXPECT_TRUE(held.press(KEY_LEFT, direction::left));
    held.advance(300, out);
    EXPECT_FALSE(held.press(KEY_PAD_LEFT, direction::left)) << "no second move";
    held.advance(400, out);  // 700 ms since the key: repeats at 660 and 700, on the key's clock
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].source, KEY_PAD_LEFT) << "the newest source";

    // Both orders of letting go must leave the direction held by whichever source remains.
    held.release(keyfirst ? KEY_LEFT : KEY_PAD_LEFT);
    EXPECT_TRUE(held.holding());
    // 740 ms is the next step on the key's 40 ms clock, now reported under the remaining source.
    held.advance(40, out);
    ASSERT_EQ(out.size(), 3u) << "the repeat goes on undisturbed";
    EXPECT_EQ(out[2].source, keyfirst ? KEY_PAD_LEFT : KEY_LEFT);

    held.release(keyfirst ? KEY_PAD_LEFT : KEY_LEFT);
    EXPECT_FALSE(held.holding());
    // out is not cleared, so its size staying at 3 proves silence after the last release.
    held.advance(1000, out);
    EXPECT_EQ(out.size(), 3u);
  }
}

TEST(HeldRepeat, ASourceHoldsOneDirection) {
  constexpr int STICK = 500;  // a stick that reports its directions under one code
  heldrepeat held;
  std::vector<heldrepeat::repeat> out;
  EXPECT_TRUE(held.press(STICK, direction::left));
  held.advance(300, out);
  EXPECT_TRUE(held.press(STICK, direction::right)) << "the stick swung over";
  // Right is now the stick's only direction. From its press at 300 ms, 700 more ms bring repeats
  // at 960 and 1000.
  held.advance(700, out);
  EXPECT_EQ(directions(out), (std::vector<direction>{direction::right, direction::right}));

  out.clear();
  EXPECT_TRUE(held.press(STICK, direction::down));
  // Every repeat over 2000 ms must be Down, so the stick's Right ended when it swung again.
  held.advance(2000, out);
  for (const auto& r : out) EXPECT_EQ(r.d, direction::down) << "Right was let go";
  EXPECT_FALSE(out.empty());
  held.release(STICK);
  EXPECT_FALSE(held.holding());

  // The key still holding Left when the stick leaves it keeps it.
  held.press(KEY_LEFT, direction::left);
  // The stick joining a direction the key already holds is no new move, so press returns false.
  EXPECT_FALSE(held.press(STICK, direction::left));
  EXPECT_TRUE(held.press(STICK, direction::up));
  out.clear();
  // The key's Left and the stick's Up were pressed at the same moment, so both fall due at 660 ms.
  // The key keeps Left after the stick moves on to Up.
  held.advance(660, out);
  ASSERT_EQ(directions(out), (std::vector<direction>{direction::left, direction::up}))
      << "falling due together, the horizontal first";
  EXPECT_EQ(out[0].source, KEY_LEFT);
}

TEST(HeldRepeat, ReleaseAllForgetsEveryHold) {
  heldrepeat held;
  std::vector<heldrepeat::repeat> out;
  held.press(KEY_LEFT, direction::left);
  held.press(KEY_PAD_LEFT, direction::left);
  held.press(KEY_DOWN, direction::down);
  held.advance(500, out);
  // Three holds on two axes, two of them on one direction, are all dropped at once.
  held.releaseall();
  EXPECT_FALSE(held.holding());
  held.advance(5000, out);
  EXPECT_TRUE(out.empty());
  EXPECT_TRUE(held.press(KEY_PAD_LEFT, direction::left)) << "nothing is held any more";
  held.release(KEY_LEFT);  // a key up after the screen changed is ignored
  // The pad's fresh Left survives the stray key up.
  EXPECT_TRUE(held.holding());
}

TEST(HeldRepeat, ReleaseIfLetsGoOfTheUnpluggedController) {
  // Codes from KEY_PAD_A to KEY_STICK_LEFT count as the controller's; the checks below rely on
  // KEY_PAD_RIGHT and KEY_STICK_DOWN lying in that range.
  const auto pad = [](int source) { return source >= KEY_PAD_A && source <= KEY_STICK_LEFT; };
  heldrepeat held;
  std::vector<heldrepeat::repeat> out;
  held.press(KEY_LEFT, direction::left);
  held.press(KEY_PAD_RIGHT, direction::right);
  held.press(KEY_STICK_DOWN, direction::down);
  held.advance(100, out);
  // The pad's Right had taken the horizontal axis from Left. Dropping it hands the axis back to
  // Left with a whole new 660 ms delay counted from here, 100 ms in.
  held.releaseif(pad);
  EXPECT_TRUE(held.holding());
  held.advance(659, out);
  EXPECT_TRUE(out.empty()) << "Left resumes after a whole delay; Down is gone";
  held.advance(1, out);
  held.advance(1000, out);
  ASSERT_FALSE(out.empty());
  for (const auto& r : out) {
    EXPECT_EQ(r.d, direction::left);
    EXPECT_EQ(r.source, KEY_LEFT);
  }
  // Nothing from the controller is held any more, so a second call changes nothing.
  held.releaseif(pad);
  EXPECT_TRUE(held.holding()) << "the keyboard's hold stays";
  // A predicate true for every source drops the keyboard's hold too.
  held.releaseif([](int) { return true; });
  EXPECT_FALSE(held.holding());
}

TEST(HeldRepeat, NewTimingForHoldsPressedAfterwards) {
  heldrepeat held;
  std::vector<heldrepeat::repeat> out;
  held.press(KEY_LEFT, direction::left);
  // Left was pressed before this and keeps the 660 ms delay it was pressed with.
  held.settiming({100, 60});
  EXPECT_EQ(held.gettiming().delayms, 100);
  EXPECT_EQ(held.gettiming().rate, 60);
  held.press(KEY_DOWN, direction::down);
  // Down repeats at 100 + k·16⅔ ms. k runs from 0 to 33 by 650 ms, since k = 34 would be 666⅔ ms,
  // giving 34 Downs and no Left yet.
  held.advance(659, out);
  EXPECT_EQ(directions(out), std::vector<direction>(1 + 33, direction::down))
      << "Down repeats at 100 ms + k/60 s; Left keeps its 660 ms";
  out.clear();
  // At 660 ms Left's first repeat arrives.
  held.advance(1, out);
  EXPECT_EQ(directions(out), (std::vector<direction>{direction::left}));
}

TEST(HeldRepeat, TimingWithinBounds) {
  const struct {
    int value;
    int delay;  // validdelay(value)
    int rate;   // validrate(value)
  } rows[] = {
      {-5, 660, 25}, {0, 660, 25},   {4, 660, 25},   {5, 660, 5},      {60, 660, 60},   {61, 660, 25},
      {99, 660, 25}, {100, 100, 25}, {420, 420, 25}, {1000, 1000, 25}, {1001, 660, 25},
  };
  // Values outside the bounds fall back to the defaults 660 and 25, not to the nearest bound:
  // delays stay in 100..1000 and rates in 5..60.
  for (const auto& row : rows) {
    EXPECT_EQ(heldrepeat::validdelay(row.value), row.delay) << row.value;
    EXPECT_EQ(heldrepeat::validrate(row.value), row.rate) << row.value;
  }

  heldrepeat held;
  EXPECT_EQ(held.gettiming().delayms, 660);
  EXPECT_EQ(held.gettiming().rate, 25);
  // settiming clamps to the nearest bound instead, so 50 ms becomes MINDELAY and 100 per second
  // becomes MAXRATE.
  held.settiming({50, 100});
  EXPECT_EQ(held.gettiming().delayms, heldrepeat::MINDELAY);
  EXPECT_EQ(held.gettiming().rate, heldrepeat::MAXRATE);
  held.settiming({5000, 0});
  EXPECT_EQ(held.gettiming().delayms, heldrepeat::MAXDELAY);
  EXPECT_EQ(held.gettiming().rate, heldrepeat::MINRATE);
  // The clamped timing is the one that runs: 1 s, then 5 a second.
  EXPECT_EQ(heldmoves({5000, 0}, {1200}), 3);
}

}  // namespace
