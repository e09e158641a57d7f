// Throwers without a window: delay, emission timing, limits, the slot ring, spreads and the random stream.
#include "particles/kx_2d_particlethrower.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "services/kx_random.h"

namespace {

// The arguments of init, with plain defaults a test overrides one by one.
struct Params {
  std::string tex = "notex";  // missing: the placeholder picture
  int x = 400, y = 300, startlife = 500;
  float speed = 1, degrees = 90, grav_degrees = 0;
  int spawnrate = 10;
  float faderate = 0, growrate = 0, rotatingspeed = 0, startsize = 1;
  float r = 1, g = 1, b = 1, a = 1;
  float vari_start = 0, vari_dir = 0;
  // With numparticles left at 0, emission does not stop at any count. The slot-ring test below
  // keeps emitting past MAXPARTICLES with this default.
  int delay = 0, numparticles = 0, amount = 1;

  // ASSERT_TRUE inside this void helper returns only from the helper when it fails. The calling
  // test then goes on with a thrower whose init failed and reports further failures.
  void init(kx_2d_particlethrower& t) const {
    ASSERT_TRUE(t.init(tex.c_str(), x, y, startlife, speed, degrees, grav_degrees, spawnrate, faderate, growrate,
                       rotatingspeed, startsize, r, g, b, a, vari_start, vari_dir, delay, numparticles, amount));
  }
};

// Frames (counted from 1) in which the thrower emitted.
std::vector<int> emissionframes(kx_2d_particlethrower& t, int frames, float sf = 1) {
  std::vector<int> emitted;
  for (int frame = 1; frame <= frames; ++frame) {
    // A frame counts once when getspawned grew during its tick, however many particles it added.
    // The two zeros stay fixed and only the time step sf varies.
    int before = t.getspawned();
    t.tick(0, 0, sf);
    if (t.getspawned() > before) emitted.push_back(frame);
  }
  return emitted;
}

TEST(Thrower, NothingBeforeStartOrAfterStop) {
  kx_2d_particlethrower t;
  Params s;
  // The interval is spawnrate / amount + 0.001, here 0.001, which is below one frame. So each
  // running tick emits one, and five ticks leave five live particles.
  s.spawnrate = 0;
  s.init(t);
  EXPECT_FALSE(t.isrunning());
  EXPECT_TRUE(emissionframes(t, 10).empty());
  EXPECT_EQ(t.getlive(), 0);

  t.start();
  emissionframes(t, 5);
  ASSERT_EQ(t.getlive(), 5);
  const float x = t.getparticle(0).getx(), y = t.getparticle(0).gety();
  t.stop();
  EXPECT_TRUE(emissionframes(t, 10).empty());
  EXPECT_EQ(t.getdrawn(), 0);
  // Frozen: stopped particles neither move nor age.
  EXPECT_EQ(t.getparticle(0).getx(), x);
  EXPECT_EQ(t.getparticle(0).gety(), y);
}

TEST(Thrower, DelayThenTheFirstActiveFrameEmits) {
  kx_2d_particlethrower t;
  Params s;
  s.delay = 30;
  // Spawnrate 1000 gives an interval of 1000.001 frames, so after the first emission nothing
  // follows within the 900 frames checked.
  s.spawnrate = 1000;
  s.init(t);
  t.start();
  for (int frame = 1; frame <= 29; ++frame) {
    t.tick(0, 0, 1);
    ASSERT_EQ(t.getspawned(), 0) << frame;
    ASSERT_EQ(t.getdrawn(), 0) << frame;
  }
  // Tick 30, the first past the delay, emits at once instead of waiting a full interval.
  t.tick(0, 0, 1);
  EXPECT_EQ(t.getspawned(), 1);
  EXPECT_EQ(t.getdrawn(), 1);
  EXPECT_EQ(emissionframes(t, 900), std::vector<int>{}) << "the next one is 1000 frames away";
}

TEST(Thrower, EmissionTiming) {
  struct Case {
    const char* name;
    int spawnrate, amount;
    float sf;
    std::vector<int> frames;  // of the first 8
  };
  // Worked through: spawnrate 1, amount 1 and step 0.75 give an interval of 1.001. Tick 2 reaches
  // 0.75 and tick 3 reaches 1.5 and emits. The count then restarts at 0 rather than keeping 0.499,
  // so tick 4 waits and tick 5 emits. Spawnrate 3 gives 3.001, which steps of 1 first pass at tick
  // 5.
  const Case cases[] = {
      {"interval below a frame: one per frame", 1, 2, 1.0f, {1, 2, 3, 4, 5, 6, 7, 8}},
      {"no remainder carried over", 1, 1, 0.75f, {1, 3, 5, 7}},
      {"interval 3.001", 3, 1, 1.0f, {1, 5}},
      {"amount 2 halves it", 6, 2, 1.0f, {1, 5}},
      {"amount 0 never", 0, 0, 1.0f, {}},
  };
  for (const Case& c : cases) {
    kx_2d_particlethrower t;
    Params s;
    s.spawnrate = c.spawnrate;
    s.amount = c.amount;
    s.init(t);
    t.start();
    EXPECT_EQ(emissionframes(t, 8, c.sf), c.frames) << c.name;
  }
}

TEST(Thrower, AmountScalesIntervalAndLimit) {
  struct Case {
    int amount;
    float interval;
    int limit;
  };
  // Both cases fit interval = spawnrate / amount + 0.001 (10.001 and 5.001) and limit =
  // numparticles times amount (20 and 40).
  for (const Case& c : {Case{1, 10.001f, 20}, Case{2, 5.001f, 40}}) {
    kx_2d_particlethrower t;
    Params s;
    s.amount = c.amount;
    s.numparticles = 20;
    s.init(t);
    EXPECT_FLOAT_EQ(t.getspawninterval(), c.interval);
    EXPECT_EQ(t.getnumparticles(), c.limit);
  }
  kx_2d_particlethrower off;
  Params s;
  s.amount = 0;
  s.spawnrate = 0;
  s.init(off);
  off.start();
  // Amount 0 with spawnrate 0 emits nothing over 1000 running ticks and draws nothing.
  EXPECT_TRUE(emissionframes(off, 1000).empty());
  EXPECT_EQ(off.getdrawn(), 0);
}

TEST(Thrower, LimitStopsEmissionButParticlesFlyOn) {
  kx_2d_particlethrower t;
  Params s;
  s.spawnrate = 0;
  s.numparticles = 20;
  s.startlife = 50;
  s.init(t);
  t.start();
  // One emission a tick reaches the limit of 20 by tick 20, and with startlife 50 all of them are
  // still alive at tick 30.
  emissionframes(t, 30);
  EXPECT_EQ(t.getspawned(), 20);
  EXPECT_EQ(t.getlive(), 20);
  EXPECT_EQ(t.getdrawn(), 20);
  // A hundred more ticks outlive every particle. The spawned count stays at 20 because the limit
  // counts emissions, not live particles.
  emissionframes(t, 100);
  EXPECT_EQ(t.getspawned(), 20);
  EXPECT_EQ(t.getlive(), 0);
}

TEST(Thrower, DyingParticleIsDrawnInItsLastFrameOnly) {
  kx_2d_particlethrower t;
  Params s;
  s.numparticles = 1;
  s.startlife = 3;
  s.init(t);
  t.start();
  std::vector<int> drawn;
  for (int frame = 0; frame < 5; ++frame) {
    t.tick(0, 0, 1);
    drawn.push_back(t.getdrawn());
  }
  // The one particle allowed is emitted in tick 1 and drawn through tick 3. Numparticles 1 keeps
  // any replacement from appearing in ticks 4 and 5.
  EXPECT_EQ(drawn, (std::vector<int>{1, 1, 1, 0, 0}));
}

TEST(Thrower, FullSlotsAreReplacedRoundTheRingOfSlots0To126) {
  kx_2d_particlethrower t;
  Params s;
  s.spawnrate = 0;
  s.startlife = 100000;
  s.init(t);
  t.start();
  // Spawnrate 0 emits one particle a tick and startlife 100000 keeps every one alive, so
  // MAXPARTICLES ticks fill all slots.
  emissionframes(t, MAXPARTICLES);
  ASSERT_EQ(t.getlive(), MAXPARTICLES);
  std::vector<int> replaced;
  // 257 ticks are two laps of 127 slots plus three more, so the wrap from slot 126 back to 0 is
  // seen twice.
  for (int frame = 0; frame < 2 * 127 + 3; ++frame) {
    t.tick(0, 0, 1);
    // The newest particle has the most life left.
    int newest = 0;
    for (int slot = 1; slot < MAXPARTICLES; ++slot) {
      // The strict comparison keeps the lowest slot when lives tie.
      if (t.getparticle(slot).getlife() > t.getparticle(newest).getlife()) newest = slot;
    }
    replaced.push_back(newest);
  }
  for (int i = 0; i < static_cast<int>(replaced.size()); ++i) {
    ASSERT_EQ(replaced[i], i % 127) << "replacement " << i;
  }
  // Slot 127 was never replaced: it is the oldest particle.
  EXPECT_FLOAT_EQ(t.getparticle(127).getlife(), 100000 - (128 - 127) - (2 * 127 + 3) + 0.0f);
}

// Emits 128 particles at their start state (a time step of 0 moves nothing).
void emitstill(kx_2d_particlethrower& t, Params s) {
  s.spawnrate = -1;  // an interval below 0: every call emits
  s.startlife = 100;
  // s arrives by value, so the spawnrate and startlife set here do not reach the caller's Params.
  s.init(t);
  t.start();
  for (int i = 0; i < MAXPARTICLES; ++i) t.tick(0, 0, 0);
  ASSERT_EQ(t.getlive(), MAXPARTICLES);
}

TEST(Thrower, StartSpreadIsParitySignedHundredths) {
  kx_2d_particlethrower t;
  Params s;
  s.vari_start = 10;
  emitstill(t, s);
  std::set<int> seen;
  for (int slot = 0; slot < MAXPARTICLES; ++slot) {
    const kx_2d_particle& p = t.getparticle(slot);
    // Offsets times 100 round to whole hundredths. With vari_start 10, each stays within plus or
    // minus 500, half the spread.
    const int hx = static_cast<int>(std::lround(p.getoffx() * 100));
    // y is scaled by -100, so its parity is checked with the sign flipped against x.
    const int hy = static_cast<int>(std::lround(p.getoffy() * -100));
    for (int h : {hx, hy}) {
      ASSERT_LT(std::abs(h), 500) << "within half the width";
      // Odd draws count positive, even ones negative.
      EXPECT_TRUE(h > 0 ? h % 2 == 1 : -h % 2 == 0) << h;
      seen.insert(h);
    }
    EXPECT_FLOAT_EQ(p.getx(), 400 + p.getoffx());
    EXPECT_FLOAT_EQ(p.gety(), 300 + p.getoffy());
    EXPECT_EQ(p.getrotation(), 0) << "no direction spread: no start rotation";
  }
  // Over 100 distinct values, and extremes past plus or minus 300, show that the draws cover the
  // range rather than clustering.
  EXPECT_GT(seen.size(), 100u);
  EXPECT_LT(*seen.begin(), -300);
  EXPECT_GT(*seen.rbegin(), 300);
}

TEST(Thrower, DirectionSpreadAndStartRotation) {
  kx_2d_particlethrower t;
  Params s;
  s.vari_dir = 20;
  s.speed = 0;
  emitstill(t, s);
  // With a direction spread, a speed of 0 becomes 0.01. The second thrower below shows that the
  // speed stays 0 without a spread.
  EXPECT_FLOAT_EQ(t.getspeed(), 0.01f) << "a spread needs some speed";
  std::set<float> rotations;
  float low = 360, high = -360;
  for (int slot = 0; slot < MAXPARTICLES; ++slot) {
    const kx_2d_particle& p = t.getparticle(slot);
    // atan2 of the velocity gives each direction in degrees, around the default 90.
    const float direction = std::atan2(p.getvy(), p.getvx()) * 180 / 3.14159265f;
    low = std::min(low, direction);
    high = std::max(high, direction);
    EXPECT_NEAR(std::hypot(p.getvx(), p.getvy()), 0.01f, 1e-6);
    EXPECT_GE(p.getrotation(), 0);
    EXPECT_LT(p.getrotation(), 360);
    // Start rotations are whole degrees from 0 to 359.
    EXPECT_EQ(p.getrotation(), std::floor(p.getrotation()));
    rotations.insert(p.getrotation());
  }
  // Every direction lies within 90 plus or minus 20, allowing 0.01 for float error. Some fall
  // beyond plus or minus 10, so the whole spread is used.
  EXPECT_GE(low, 70 - 0.01);
  EXPECT_LE(high, 110 + 0.01);
  EXPECT_LT(low, 80);
  EXPECT_GT(high, 100);
  EXPECT_GT(rotations.size(), 50u);

  kx_2d_particlethrower still;
  s.vari_dir = 0;
  emitstill(still, s);
  EXPECT_EQ(still.getspeed(), 0);
}

TEST(Thrower, DrawsFromTheParticleStreamOnly) {
  kx_random::rules().seed(7);
  // Seeding the rules stream to 7 first gives rulesbefore a fixed state to compare against.
  const kx_random rulesbefore = kx_random::rules();
  Params s;
  s.vari_start = 10;
  s.vari_dir = 30;
  auto positions = [&] {
    kx_2d_particlethrower t;
    emitstill(t, s);
    std::vector<float> xs;
    for (int slot = 0; slot < MAXPARTICLES; ++slot) xs.push_back(t.getparticle(slot).getx());
    return xs;
  };
  kx_random::particles().seed(11);
  const std::vector<float> first = positions();
  kx_random::particles().seed(11);
  // Reseeding the particle stream to 11, and nothing else, reproduces every position.
  EXPECT_EQ(positions(), first) << "the particle stream alone decides";
  kx_random rulesafter = kx_random::rules();
  kx_random expected = rulesbefore;
  // The next draw from the rules stream after both runs equals the next draw from the copy taken
  // before them, which shows the throwers never advanced it.
  EXPECT_EQ(rulesafter.rand(), expected.rand()) << "the rules' stream was drawn from";
}

TEST(Thrower, TextureNameKeepsAtMost127Characters) {
  kx_2d_particlethrower t;
  Params s;
  s.tex = std::string(200, 'a');
  s.init(t);
  // A 200-character name is cut to its first 127 characters.
  EXPECT_EQ(std::string(t.gettexfile()), std::string(127, 'a'));
  // A missing picture is the 2 x 2 placeholder, and the thrower still works.
  EXPECT_EQ(t.gettexture().width, 2);
}

}  // namespace
