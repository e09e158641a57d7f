// The calibration's interval and its sides: the 95 % interval of a share, and the stronger on either side in turn.
#include <gtest/gtest.h>

#include "calibration.h"

namespace {

TEST(Calibration, WilsonIntervalOfAShare) {
  struct Case {
    long wins, matches;
    double low, high;
  };
  // Reference values of Wilson's score interval at z = 1.96.
  const Case cases[] = {
      {0, 10, 0.0, 0.2775},       {10, 10, 0.7225, 1.0},      {5, 10, 0.2366, 0.7634},
      {280, 400, 0.6534, 0.7428}, {348, 400, 0.8335, 0.8995}, {1, 1, 0.2065, 1.0},
  };
  for (const Case& c : cases) {
    const calibration::interval i = calibration::wilson(c.wins, c.matches);
    EXPECT_NEAR(i.low, c.low, 1e-4) << c.wins << " of " << c.matches;
    EXPECT_NEAR(i.high, c.high, 1e-4) << c.wins << " of " << c.matches;
  }
}

TEST(Calibration, NoMatchesTellNothing) {
  const calibration::interval i = calibration::wilson(0, 0);
  EXPECT_EQ(i.low, 0.0);
  EXPECT_EQ(i.high, 1.0);
}

// Over any two matches in a row the stronger has played once on each side.
TEST(Calibration, TheStrongerChangesSidesEveryMatch) {
  int onp2 = 0;
  for (long i = 0; i < 400; ++i) {
    EXPECT_NE(calibration::strongerside(i), calibration::strongerside(i + 1)) << i;
    onp2 += calibration::strongerside(i);
  }
  EXPECT_EQ(onp2, 200);
}

TEST(Calibration, PairsAreWeakerFirstAndAllSixByDefault) {
  const calibration all({});
  ASSERT_EQ(all.results().size(), 6u);
  for (const calibration::pairing& p : all.results()) EXPECT_LT(p.weaker, p.stronger);
  calibration::options one;
  one.pairs = {{4, 3}};
  const calibration reversed(one);
  ASSERT_EQ(reversed.results().size(), 1u);
  EXPECT_EQ(reversed.results()[0].weaker, 3);
  EXPECT_EQ(reversed.results()[0].stronger, 4);
}

}  // namespace
