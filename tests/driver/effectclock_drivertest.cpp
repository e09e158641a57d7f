// The driver's effect clock against the game's particle manager: the same throwers running after every start and frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "effectclock.h"
#include "engine/kx_2d_opengl.h"
#include "particles/kx_2d_particlemanager.h"
#include "platform/nullwindowsystem.h"
#include "support/tempdir.h"

namespace {

// The manager reports broken presets in a box; here nobody needs to see it.
class NoBoxes : public platform::NullWindowSystem {
 public:
  platform::BoxAnswer messagebox(const char*, const char*, platform::BoxButtons, platform::BoxIcon,
                                 platform::BoxAnswer fallback) override {
    return fallback;
  }
};

// Presets of every shape the counting must follow, in a scratch game folder.
class Clock : public ::testing::Test {
 protected:
  Clock() : home(std::filesystem::current_path()) {
    std::filesystem::current_path(dir.path());
    std::filesystem::create_directory("gfx");
    writefile("gfx/spark.key", "spawnrate = 0\nstartlife = 40\ntex = tex/spark.tga\n");
    writefile("gfx/two.prt", "files = 2\nfile1 = gfx/spark.key\nfile2 = gfx/spark.key\n");
    writefile("gfx/none.prt", "files = 0\n");
    // A key file that is missing still makes a thrower, with a placeholder picture.
    writefile("gfx/missingkey.prt", "files = 1\nfile1 = gfx/gone.key\n");
    // The manager stops at a key file outside the game's folder.
    writefile("gfx/outside.prt", "files = 3\nfile1 = gfx/spark.key\nfile2 = ../spark.key\nfile3 = gfx/spark.key\n");
    // Lines after the sentry are not read.
    writefile("gfx/sentry.prt", "files = 1\nfile1 = gfx/spark.key\nEndConfigFile\nfiles = 5\n");
    writefile("gfx/backslash.prt", "files = 2\nfile1 = gfx\\spark.key\nfile2 = gfx\\spark.key\n");
    kx_2d_opengl::setwindowsystem(&boxes);
  }
  ~Clock() override {
    kx_2d_opengl::setwindowsystem(nullptr);
    std::filesystem::current_path(home);
  }

  std::filesystem::path home;
  TempDir dir;
  NoBoxes boxes;
};

TEST_F(Clock, CountsAsTheParticleManagerDoes) {
  struct Start {
    const char* preset;
    int duration;
  };
  // Each frame starts some effects, then ages everything by its step, as the
  // play frame does: the field's step, then the drawing.
  struct Frame {
    std::vector<Start> starts;
    float dt;
  };
  const std::vector<Frame> frames = {
      {{{"gfx/two.prt", 3}, {"gfx/none.prt", 5}}, 1.0f},
      {{{"gfx/missingkey.prt", 2}, {"gfx/outside.prt", 4}}, 1.0f},
      {{{"gfx/sentry.prt", 1}, {"gfx/backslash.prt", 2}}, 0.5f},
      {{{"gfx/nopreset.prt", 3}}, 0.5f},
      {{}, 1.0f},
      {{{"gfx/two.prt", 0}}, 2.3f},  // endless
      {{}, 1.0f},
      {{}, 3.0f},
      {{}, 1.0f},
  };
  effectclock clock;
  kx_2d_particlemanager manager;
  int frame = 0;
  for (const Frame& f : frames) {
    for (const Start& s : f.starts) {
      clock.start(s.preset, s.duration);
      manager.load(s.preset, 0, 0, static_cast<float>(s.duration), -1, -1, -1, -1, 0, 1);
    }
    ASSERT_EQ(clock.count(), manager.getenginecount()) << "after the starts of frame " << frame;
    clock.age(f.dt);
    manager.draw(0, 0, f.dt);
    ASSERT_EQ(clock.count(), manager.getenginecount()) << "after frame " << frame;
    EXPECT_EQ(clock.effectsrunning(), manager.getenginecount() > 0);
    ++frame;
  }
  EXPECT_EQ(clock.count(), 2) << "the endless ones stay";
}

TEST_F(Clock, StopsAtTheManagersLimit) {
  effectclock clock;
  kx_2d_particlemanager manager;
  for (int i = 0; i < 40; ++i) {
    clock.start("gfx/two.prt", 100);
    manager.load("gfx/two.prt", 0, 0, 100, -1, -1, -1, -1, 0, 1);
  }
  EXPECT_EQ(manager.getenginecount(), kx_2d_particlemanager::MAXENGINES - 1);
  EXPECT_EQ(clock.count(), manager.getenginecount());
  for (int i = 0; i < 99; ++i) clock.age(1.0f);
  EXPECT_TRUE(clock.effectsrunning());
  clock.age(1.0f);
  EXPECT_FALSE(clock.effectsrunning());
}

}  // namespace
