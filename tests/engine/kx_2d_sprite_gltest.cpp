// Sprites on a real window: the frame of the current step and line, tint, and the sheet's alpha.
#include <gtest/gtest.h>

#include "engine/kx_2d_sprite.h"
#include "glwindow.h"
#include "support/tempdir.h"
#include "support/tgawriter.h"

namespace {

Rgb framecolour(int step, int line) { return {step * 60 + 10, line * 80 + 20, 200}; }

class SpriteOnScreen : public GLWindow {
 protected:
  SpriteOnScreen() {
    // 4 steps x 3 lines of 32 x 32 frames, each a colour of its own; frame (0, 0) transparent.
    Picture sheet(128, 96);
    for (int line = 0; line < 3; ++line)
      for (int step = 0; step < 4; ++step) {
        const Rgb c = framecolour(step, line);
        const std::uint8_t alpha = step == 0 && line == 0 ? 0 : 255;
        sheet.fillrect(
            step * 32, line * 32, 32, 32,
            {static_cast<std::uint8_t>(c.r), static_cast<std::uint8_t>(c.g), static_cast<std::uint8_t>(c.b), alpha});
      }
    writetga(dir.file("sheet.tga"), sheet);
  }
  TempDir dir;
};

TEST_F(SpriteOnScreen, DrawsTheFrameOfItsStepAndLine) {
  kx_2d_sprite sprite(context(), dir.file("sheet.tga").c_str(), 32, 32, 4, 1, true);
  sprite.setLine(2);
  sprite.draw(100, 100, 32, 32, 1.0f, 1, 1, 1, 1);
  ASSERT_EQ(sprite.getAnistep(), 1);
  EXPECT_EQ(pixel(101, 101), framecolour(1, 2));
  EXPECT_EQ(pixel(130, 130), framecolour(1, 2));
  EXPECT_EQ(pixel(99, 116), black());
  EXPECT_EQ(pixel(132, 116), black());
  // Drawn at twice the size, without advancing.
  sprite.setLine(1);
  sprite.draw(200, 100, 64, 64, 0.0f, 1, 1, 1, 1);
  EXPECT_EQ(pixel(232, 132), framecolour(1, 1));
  EXPECT_EQ(pixel(262, 162), framecolour(1, 1));
  EXPECT_EQ(pixel(264, 132), black());
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
}

TEST_F(SpriteOnScreen, OpacityComesBeforeTheColourAndTheSheetsAlphaAlwaysShows) {
  kx_2d_sprite sprite(context(), dir.file("sheet.tga").c_str(), 32, 32, 4, 6, false);
  sprite.setLine(1);
  sprite.draw(100, 100, 32, 32, 1.0f, 1.0f, 1.0f, 0.0f, 0.0f);
  EXPECT_EQ(pixel(116, 116), (Rgb{framecolour(0, 1).r, 0, 0}));
  // Frame (0, 0) is transparent: even at opacity 1 the red underneath stays.
  context().drawrectangle(200, 100, 32, 32, 1, 0, 0, 1.0f);
  sprite.setLine(0);
  sprite.draw(200, 100, 32, 32, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f);
  EXPECT_EQ(pixel(216, 116), (Rgb{255, 0, 0}));
}

}  // namespace
