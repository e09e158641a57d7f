// The quad queue on a real window: grouping by picture without changing the picture, state switches, dropping.
#include <gtest/gtest.h>

#include <string>

#include "engine/kx_2d_quads.h"
#include "engine/kx_2d_sprite.h"
#include "engine/kx_2d_writer.h"
#include "glwindow.h"
#include "particles/kx_2d_particlethrower.h"
#include "support/tempdir.h"
#include "support/tgawriter.h"

namespace {

const Rgb red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255};

class Queue : public GLWindow {
 protected:
  Queue() {
    // Three one-colour 32 x 32 sheets, like the blobs' sheets of three colours.
    const Picture::Pixel colours[3] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
    for (int i = 0; i < 3; ++i) {
      Picture sheet(32, 32, colours[i]);
      writetga(dir.file("sheet" + std::to_string(i) + ".tga"), sheet);
    }
    context().flush();
    context().quads().resetstats();
  }
  std::string sheet(int i) const { return dir.file("sheet" + std::to_string(i) + ".tga"); }

  TempDir dir;
};

// A field of blobs whose colours interleave, cell by cell.
TEST_F(Queue, TouchingSpritesOfThreeSheetsGoInThreeBatchesAndLookTheSame) {
  kx_2d_sprite sprites[3] = {{context(), sheet(0).c_str(), 32, 32, 1, 1, false},
                             {context(), sheet(1).c_str(), 32, 32, 1, 1, false},
                             {context(), sheet(2).c_str(), 32, 32, 1, 1, false}};
  for (int c = 0; c < 18; ++c)
    for (int r = 0; r < 17; ++r) sprites[(c + r) % 3].draw(21 + 32 * c, 28 + 32 * r, 32, 32, 0, 1, 1, 1, 1);
  context().flush();
  EXPECT_EQ(context().quads().stats().batches, 3);
  EXPECT_EQ(context().quads().stats().quads, 306);
  const Rgb colours[3] = {red, green, blue};
  for (int c = 0; c < 18; ++c)
    for (int r = 0; r < 17; ++r) {
      const Rgb want = colours[(c + r) % 3];
      // Each cell's own corners: a reordered neighbour must not cover them.
      EXPECT_EQ(pixel(21 + 32 * c, 28 + 32 * r), want) << c << ", " << r;
      EXPECT_EQ(pixel(52 + 32 * c, 59 + 32 * r), want) << c << ", " << r;
    }
}

TEST_F(Queue, AnOverlappingQuadIsNotMovedBeforeWhatItCovers) {
  Texture sheets[2];
  context().loadlineartexture(&sheets[0], sheet(0).c_str());
  context().loadlineartexture(&sheets[1], sheet(1).c_str());
  // Red, then green over part of it, then red again over part of the green.
  context().drawimage2d(&sheets[0], 100, 100, 64, 64, 0, 0, 32, 32, 1, 1, 1, 1, 0);
  context().drawimage2d(&sheets[1], 132, 100, 64, 64, 0, 0, 32, 32, 1, 1, 1, 1, 0);
  context().drawimage2d(&sheets[0], 180, 100, 64, 64, 0, 0, 32, 32, 1, 1, 1, 1, 0);
  // Turned by 45 degrees it joins the last red batch; its top corner reaches into the green
  // drawn after it, which therefore may not join the first green batch.
  context().drawimage2d(&sheets[0], 120, 210, 40, 40, 0, 0, 32, 32, 1, 1, 1, 1, 45);
  context().drawimage2d(&sheets[1], 100, 160, 64, 32, 0, 0, 32, 32, 1, 1, 1, 1, 0);
  EXPECT_EQ(pixel(140, 130), green);
  EXPECT_EQ(pixel(190, 130), red);
  EXPECT_EQ(pixel(120, 130), red);
  EXPECT_EQ(pixel(120, 188), green);
  EXPECT_EQ(pixel(120, 200), red);
  EXPECT_EQ(context().quads().stats().batches, 4);
  context().releasetexture(&sheets[0]);
  context().releasetexture(&sheets[1]);
}

TEST_F(Queue, BlendingAndTexturingSwitchOnlyWhereTheyChange) {
  kx_2d_sprite sprite(context(), sheet(0).c_str(), 32, 32, 1, 1, false);
  kx_2d_writer font(context(), sheet(1).c_str(), 9, 1);
  context().quads().resetstats();
  for (int i = 0; i < 20; ++i) sprite.draw(10 + 40 * i, 10, 32, 32, 0, 1, 1, 1, 1);
  for (int i = 0; i < 20; ++i) font.print(10, 100 + 20 * i, "line of text", 1, 1, 1, 1, 0.5f);
  context().drawrectangle(0, 500, 800, 10, 0, 0, 1, 0.5f);
  context().flush();
  EXPECT_EQ(context().quads().stats().batches, 3);
  EXPECT_EQ(context().quads().stats().quads, 20 + 20 * 12 + 1);
  // Texturing on, one binding each for sprite and font, blending on once and texturing off
  // once for the plain rectangle.
  EXPECT_LE(context().quads().stats().switches, 5);
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
}

TEST_F(Queue, OneThrowersParticlesGoInOneBatch) {
  kx_2d_particlethrower thrower{context()};
  ASSERT_TRUE(thrower.init(sheet(2).c_str(), 400, 300, 400, 1.0f, 90.0f, 270.0f, 1, -0.001f, 0.0f, 2.0f, 1.0f, 1, 1, 1,
                           0.9f, 40.0f, 180.0f, 0, 0, 1));
  thrower.start();
  for (int frame = 0; frame < 30; ++frame) thrower.tick(0, 0, 1.0f);
  context().clearscreen();
  context().flush();
  context().quads().resetstats();
  thrower.tick(0, 0, 1.0f);
  ASSERT_GT(thrower.getdrawn(), 10);
  context().flush();
  EXPECT_EQ(context().quads().stats().batches, 1);
  EXPECT_EQ(context().quads().stats().quads, thrower.getdrawn());
}

TEST_F(Queue, WithDrawingOffNothingReachesTheScreenButSpritesStillStep) {
  kx_2d_sprite sprite(context(), sheet(0).c_str(), 16, 32, 2, 1, true);
  context().setdrawing(false);
  sprite.draw(100, 100, 32, 32, 1.0f, 1, 1, 1, 1);
  context().drawrectangle(0, 0, 800, 600, 1, 1, 1, 1.0f);
  context().setdrawing(true);
  EXPECT_EQ(sprite.getAnistep(), 1);
  EXPECT_EQ(pixel(116, 116), black());
  EXPECT_EQ(pixel(400, 300), black());
  EXPECT_EQ(context().quads().stats().quads, 0);
}

}  // namespace
