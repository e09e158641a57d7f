// Math helpers and the random streams.
#include <gtest/gtest.h>

#include "services/kx_math.h"
#include "services/kx_random.h"

TEST(Math, AngleConversionsUseTheGamesPi) {
  // The game's pi is 3.14159, so 180 degrees gives exactly that value and -90 gives half of it,
  // negated.
  EXPECT_FLOAT_EQ(kx_math::deg2rad(180.0f), 3.14159f);
  EXPECT_FLOAT_EQ(kx_math::rad2deg(3.14159f), 180.0f);
  EXPECT_FLOAT_EQ(kx_math::deg2rad(-90.0f), -1.570795f);
}

TEST(Math, MinAndMax) {
  struct Case {
    int a, b, max, min;
  };
  // Equal arguments and both orders of one pair, so the result can't depend on which argument
  // comes first.
  for (const Case& c : {Case{3, 3, 3, 3}, Case{-1, 2, 2, -1}, Case{2, -1, 2, -1}, Case{0, 0, 0, 0}}) {
    EXPECT_EQ(kx_math::kx_max(c.a, c.b), c.max) << c.a << "," << c.b;
    EXPECT_EQ(kx_math::kx_min(c.a, c.b), c.min) << c.a << "," << c.b;
  }
}

// Drawing from or seeding the particles' or the effects' stream never moves the rules' one.
TEST(Random, EachStreamGoesOnAlone) {
  // The rules' stream and a separate generator get the same seed, so they must draw the same
  // numbers while nothing else touches the rules' stream.
  kx_random::rules().seed(9);
  kx_random alone(9);
  for (int i = 0; i < 20; ++i) {
    kx_random::effects().rand();
    kx_random::particles().rand();
    // Reseeding the other streams now and then (i at 0, 5, 10, 15 and at 0, 7, 14) tests seeding
    // as well as drawing.
    if (i % 5 == 0) kx_random::effects().seed(i);
    if (i % 7 == 0) kx_random::particles().seed(i);
    EXPECT_EQ(kx_random::rules().rand(), alone.rand()) << i;
  }
  // The other direction: drawing from the rules' and the particles' streams must not disturb the
  // effects' stream.
  kx_random::effects().seed(4);
  kx_random effects(4);
  kx_random::rules().rand();
  kx_random::particles().rand();
  EXPECT_EQ(kx_random::effects().rand(), effects.rand());
}
