// Particles on a real window: drawn where and how they should be, textures shared and re-loaded.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/glwindow.h"
#include "particles/kx_2d_particlemanager.h"
#include "support/tempdir.h"
#include "support/tgawriter.h"

namespace {

// Each test runs in a scratch folder holding white and yellow 16-pixel pictures and the effect
// files that name them.
class ParticlesOnScreen : public GLWindow {
 protected:
  ParticlesOnScreen() : home(std::filesystem::current_path()) {
    std::filesystem::current_path(dir.path());
    std::filesystem::create_directory("gfx");
    std::filesystem::create_directory("tex");
    writetga("tex/white.tga", Picture(16, 16, {255, 255, 255, 255}));
    writetga("tex/other.tga", Picture(16, 16, {255, 255, 0, 255}));
    // One still particle, 32 pixels wide, that lives long.
    writefile("gfx/dot.pe", "speed = 0\nstartsize = 2\nspawnrate = 1000\nstartlife = 1000\ntex = tex/white.tga\n");
    writefile("gfx/other.pe", "speed = 0\nspawnrate = 1000\ntex = tex/other.tga\n");
    writefile("gfx/dot.prt", "files = 1\nfile1 = gfx/dot.pe\n");
    writefile("gfx/mixed.prt", "files = 3\nfile1 = gfx/dot.pe\nfile2 = gfx/other.pe\nfile3 = gfx/dot.pe\n");
    // Textures the window already holds; later counts are compared with this.
    baseline = context().livetextures();
  }
  // Unloading comes first so every texture is given back while the window's context still exists.
  ~ParticlesOnScreen() override {
    manager.unloadall();
    std::filesystem::current_path(home);
  }

  std::filesystem::path home;
  TempDir dir;
  int baseline = 0;
  kx_2d_particlemanager manager{context()};
};

TEST_F(ParticlesOnScreen, ParticleDrawnAtItsPlaceInTheGivenColour) {
  // Red (1, 0, 0, 1) on a white picture draws red; it is placed at 400, 300 and lasts until
  // unloaded.
  ASSERT_EQ(manager.load("gfx/dot.prt", 400, 300, 0, 1, 0, 0, 1, 0, 1), 0);
  manager.draw(0, 0, 0);  // emits without moving
  // Top-left corner at the emission point: an unturned particle.
  EXPECT_EQ(pixel(401, 301), (Rgb{255, 0, 0}));
  EXPECT_EQ(pixel(430, 330), (Rgb{255, 0, 0}));
  EXPECT_EQ(pixel(398, 298), (Rgb{0, 0, 0}));
  EXPECT_EQ(pixel(433, 333), (Rgb{0, 0, 0}));
  // Drawn shifted by the view offset.
  context().clearscreen();
  // The view offset of 100, 50 moves the square to 300 to 331 across and 250 to 281 down.
  manager.draw(100, 50, 0);
  EXPECT_EQ(pixel(301, 251), (Rgb{255, 0, 0}));
  EXPECT_EQ(pixel(401, 301), (Rgb{0, 0, 0}));
}

TEST_F(ParticlesOnScreen, ThrowersShareOnePicturePerFile) {
  // Three key files fill slots 0 to 2 and return the last, but dot.pe is used twice, so only two
  // pictures are made.
  ASSERT_EQ(manager.load("gfx/mixed.prt", 400, 300, 0, -1, -1, -1, -1, 0, 1), 2);
  EXPECT_EQ(context().livetextures(), baseline + 2);
  const Texture& first = manager.getengine(0).gettexture();
  EXPECT_NE(first.texname, 0u);
  EXPECT_EQ(manager.getengine(2).gettexture().texname, first.texname);
  EXPECT_NE(manager.getengine(1).gettexture().texname, first.texname);
  // A fourth thrower of dot.pe reuses the white picture, and it lasts one time unit.
  manager.load("gfx/dot.prt", 100, 100, 1, -1, -1, -1, -1, 0, 1);
  EXPECT_EQ(context().livetextures(), baseline + 2);
  // The last user of a picture gives it back.
  manager.draw(0, 0, 1);
  EXPECT_EQ(manager.getenginecount(), 3);
  manager.unloadall();
  EXPECT_EQ(context().livetextures(), baseline);
}

TEST_F(ParticlesOnScreen, ThousandsOfLoadsLeaveNoTextureBehind) {
  // Each load lasts 3 units and each draw ages it by 1, so throwers keep expiring as new ones
  // arrive.
  for (int effect = 0; effect < 2000; ++effect) {
    manager.load(effect % 2 ? "gfx/dot.prt" : "gfx/mixed.prt", 300, 300, 3, -1, -1, -1, -1, 0, 1);
    manager.draw(0, 0, 1);
  }
  for (int frame = 0; frame < 3; ++frame) manager.draw(0, 0, 1);
  EXPECT_EQ(manager.getenginecount(), 0);
  EXPECT_EQ(context().livetextures(), baseline);
}

TEST_F(ParticlesOnScreen, PicturesComeBackAfterTheContextIsMadeAgain) {
  ASSERT_EQ(manager.load("gfx/dot.prt", 400, 300, 0, 0, 1, 0, 1, 0, 1), 0);
  // Making the window again leaves the manager's picture belonging to a context that no longer
  // exists.
  gl->KillGLWindow();
  ASSERT_TRUE(gl->CreateGLWindow(VERSIONTITLE, 800, 600, 16));
  pumpmessages();
  initgl();
  context().clearscreen();
  // The old picture belongs to the old context: nothing is drawn with it.
  manager.draw(0, 0, 0);
  EXPECT_EQ(pixel(410, 310), (Rgb{0, 0, 0}));
  // Reloading puts the picture into the new context, so the green particle shows and one texture
  // is live.
  manager.reloadtextures();
  EXPECT_EQ(manager.getengine(0).gettexture().context, context().contextid());
  manager.draw(0, 0, 0);
  EXPECT_EQ(pixel(410, 310), (Rgb{0, 255, 0}));
  EXPECT_EQ(context().livetextures(), 1);
}

}  // namespace
