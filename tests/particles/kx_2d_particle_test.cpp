// Particle physics without a window: orientation, spin, gravity, life and the view bounds.
#include "particles/kx_2d_particle.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/kx_2d_context.h"

namespace {

// The arguments of init, with plain defaults a test overrides one by one.
struct Launch {
  // Offsets added to the emission point x, y; the test at 150 shows a negative offy lowers y.
  float offx = 0, offy = 0;
  int life = 100;
  float speed = 0, direction = 0;
  float r = 1, g = 1, b = 1, a = 1;
  float rotation = 0, size = 1, growrate = 0, faderate = 0, rotatingspeed = 0;
  float grav_degrees = 0;
  int x = 100, y = 100;

  // init failing is recorded as a test failure, but the particle is still returned so the caller's
  // checks run and report too.
  kx_2d_particle make(Texture* texture) const {
    kx_2d_particle p;
    EXPECT_TRUE(p.init(texture, offx, offy, life, speed, direction, r, g, b, a, rotation, size, growrate, faderate,
                       rotatingspeed, grav_degrees, x, y));
    return p;
  }
};

// A 16-pixel texture with no picture behind it is all init needs, because it checks only for a
// texture; the bounds test treats it as 32 pixels wide at size 2.
Texture picture() {
  Texture t;
  t.width = t.height = 16;
  return t;
}

// A null texture makes init return false and leave the defaults, life 0, x 0 and size 1, and draw
// then draws nothing.
TEST(Particle, InitWithoutTextureFailsAndChangesNothing) {
  kx_2d_particle p;
  EXPECT_FALSE(p.init(nullptr, 1, 1, 50, 1, 0, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 10, 10));
  EXPECT_EQ(p.getlife(), 0);
  EXPECT_EQ(p.getx(), 0);
  EXPECT_EQ(p.getsize(), 1.0f);
  kx_2d_context headless;
  EXPECT_FALSE(p.draw(headless, 0, 0));
}

// Traced: x = 100 + 3.5 = 103.5 and y = 100 + (-2.25) = 97.75, and direction 90 at speed 2 gives
// vx near 0 and vy = 2, so y grows upward in these degrees.
TEST(Particle, StartsAtTheEmissionPointPlusItsOffset) {
  Texture tex = picture();
  Launch l;
  l.offx = 3.5f;
  l.offy = -2.25f;
  l.speed = 2;
  l.direction = 90;
  kx_2d_particle p = l.make(&tex);
  EXPECT_FLOAT_EQ(p.getx(), 103.5f);
  EXPECT_FLOAT_EQ(p.gety(), 97.75f);
  EXPECT_NEAR(p.getvx(), 0, 1e-4);
  EXPECT_NEAR(p.getvy(), 2, 1e-4);
  EXPECT_EQ(p.getlife(), 100);
}

// The picture turns along the path: up is 0, down 180; sideways keeps the last angle.
TEST(Particle, OrientationFollowsThePath) {
  Texture tex = picture();
  struct Case {
    const char* name;
    float direction, grav_degrees, start, expected;
  };
  const Case cases[] = {
      {"straight up", 90, 90, 0, 0},       {"straight down", 270, 270, 0, 180},        {"up and right", 45, 45, 0, 45},
      {"down and left", 225, 225, 0, 225}, {"sideways keeps the start", 0, 0, 33, 33},
  };
  for (const Case& c : cases) {
    Launch l;
    l.speed = 2;
    l.direction = c.direction;
    l.grav_degrees = c.grav_degrees;
    l.rotation = c.start;
    kx_2d_particle p = l.make(&tex);
    // Five unit ticks, so that speed and gravity together set the angle the picture turns to.
    for (int frame = 0; frame < 5; ++frame) p.tick(1);
    EXPECT_NEAR(p.getrotation(), c.expected, 0.05) << c.name;
  }
}

// 35 ticks of 10 reach 350, and the 36th reaches 360, which reads as 0; turning backwards, 36
// ticks of -10 reach -360, which also reads 0.
TEST(Particle, SpinWrapsAtAFullTurn) {
  Texture tex = picture();
  Launch l;
  l.rotatingspeed = 10;
  l.life = 1000;
  kx_2d_particle p = l.make(&tex);
  for (int frame = 1; frame <= 35; ++frame) p.tick(1);
  EXPECT_FLOAT_EQ(p.getrotation(), 350);
  p.tick(1);
  EXPECT_FLOAT_EQ(p.getrotation(), 0);

  l.rotatingspeed = -10;
  kx_2d_particle back = l.make(&tex);
  for (int frame = 1; frame <= 36; ++frame) back.tick(1);
  EXPECT_FLOAT_EQ(back.getrotation(), 0);
}

// With gravity straight down and no speed, x never moves, and vy falls every tick yet stays
// between -1 and 0 after 60 ticks; at age 13 the pull alone is one pixel.
TEST(Particle, GravityPullsHarderWithAge) {
  Texture tex = picture();
  Launch l;
  l.grav_degrees = 270;  // down the screen
  l.life = 200;
  kx_2d_particle p = l.make(&tex);
  float lasty = p.gety();
  float lastvy = 0;
  for (int age = 1; age <= 60; ++age) {
    p.tick(1);
    // age / 13 pixels of pull, plus the velocity, which drifts towards the
    // unit vector down (vy towards -1) the faster the older the particle.
    const float fall = p.gety() - lasty;
    EXPECT_NEAR(fall, age / 13.0f - p.getvy(), 1e-3f) << age;
    EXPECT_LT(p.getvy(), lastvy) << age;
    lasty = p.gety();
    lastvy = p.getvy();
  }
  EXPECT_NEAR(p.getx(), 100, 0.01);
  EXPECT_LT(p.getvy(), 0);
  EXPECT_GT(p.getvy(), -1);
  EXPECT_NEAR(p.getvx(), 0, 1e-4);
}

// Ticks of 1 and 1.5 leave life 3 - 2.5 = 0.5, and the next tick would give -0.5 but life reads 0.
// Fade and growth use all 3.5 ticks, so alpha ends at -0.75 and size at 1.875.
TEST(Particle, LifeFadeAndGrowth) {
  Texture tex = picture();
  Launch l;
  l.life = 3;
  l.faderate = -0.5f;
  l.growrate = 0.25f;
  kx_2d_particle p = l.make(&tex);
  p.tick(1);
  p.tick(1.5f);
  EXPECT_FLOAT_EQ(p.getlife(), 0.5f);
  p.tick(1);
  EXPECT_EQ(p.getlife(), 0);
  // Neither opacity nor size is clamped.
  EXPECT_FLOAT_EQ(p.getalpha(), 1 - 0.5f * 3.5f);
  EXPECT_FLOAT_EQ(p.getsize(), 1 + 0.25f * 3.5f);
}

// A particle is drawn when x - ox lies in -31..1439 and y - oy in -31..899; for example 1500 with
// ox 100 gives 1400, which is drawn, and 50 with ox 100 gives -50, which is not.
TEST(Particle, DrawnOnlyWithinTheViewBounds) {
  Texture tex = picture();
  struct Case {
    int x, y, ox, oy;
    bool drawn;
  };
  // Size 2: a 32-pixel square. Bounds reach 1440 right and 900 down of the offset.
  const Case cases[] = {
      {100, 100, 0, 0, true},  {-31, 100, 0, 0, true},    {-32, 100, 0, 0, false},  {100, -32, 0, 0, false},
      {100, -31, 0, 0, true},  {1439, 100, 0, 0, true},   {1440, 100, 0, 0, false}, {100, 899, 0, 0, true},
      {100, 900, 0, 0, false}, {1500, 100, 100, 0, true}, {50, 100, 100, 0, false}, {100, 950, 0, 100, true},
  };
  // Without a window, draw only answers whether the particle falls within the view.
  kx_2d_context headless;
  for (const Case& c : cases) {
    Launch l;
    l.size = 2;
    l.x = c.x;
    l.y = c.y;
    kx_2d_particle p = l.make(&tex);
    EXPECT_EQ(p.draw(headless, c.ox, c.oy), c.drawn) << c.x << "," << c.y << " view " << c.ox << "," << c.oy;
  }
}

}  // namespace
