// Drawing only what changed, on a real window: every presented frame equals the one drawn whole.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/kx_2d_effects.h"
#include "engine/kx_2d_quads.h"
#include "engine/kx_2d_writer.h"
#include "glwindow.h"
#include "support/tempdir.h"
#include "support/tgawriter.h"

namespace {

using Frame = std::vector<unsigned char>;

class PartialRedraw : public GLWindow {
 protected:
  PartialRedraw() {
    // A background with detail everywhere, so a pixel left from the wrong frame shows.
    Picture background(64, 64);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x)
        background.fillrect(x, y, 1, 1,
                            {static_cast<unsigned char>(x * 4), static_cast<unsigned char>(y * 4),
                             static_cast<unsigned char>((x ^ y) * 4), 255});
    writetga(dir.file("background.tga"), background);
    // A soft round blob: edges blend with whatever lies under them.
    Picture blob(32, 32, {0, 0, 0, 0});
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        const float d = std::hypot(x - 15.5f, y - 15.5f) / 16.0f;
        const auto alpha = static_cast<unsigned char>(d < 1.0f ? 255.0f * (1.0f - d * d) : 0.0f);
        blob.fillrect(x, y, 1, 1, {255, 200, 80, alpha});
      }
    writetga(dir.file("blob.tga"), blob);
    Picture glyphs(256, 256, {255, 255, 255, 255});
    writetga(dir.file("font.tga"), glyphs);
    EXPECT_TRUE(context().loadlineartexture(&backgroundpicture, dir.file("background.tga").c_str()));
    EXPECT_TRUE(context().loadlineartexture(&blobpicture, dir.file("blob.tga").c_str()));
  }
  ~PartialRedraw() override {
    context().releasetexture(&backgroundpicture);
    context().releasetexture(&blobpicture);
    kx_2d_opengl::setpartialredraw(true);
  }

  // Frame n of a scene that changes a little each frame, the way the game's screens do: a
  // still background and grid, a few things moving, turning and fading, a text that changes
  // now and then, two overlapping quads that trade places, a clear on some frames.
  void drawscene(int n, kx_2d_writer& font) {
    if (n % 7 == 3) {
      glClearColor(0.2f, 0.1f, 0.3f, 1.0f);
      context().clearscreen();
      glClearColor(0, 0, 0, 0);
    } else {
      context().drawimage2d(&backgroundpicture, 0, 0, 800, 600, 0, 0, 64, 64, 1, 1, 1, 1, 0);
    }
    for (int c = 0; c < 10; ++c)
      for (int r = 0; r < 6; ++r) {
        // One cell turns blue for a few frames.
        const bool lit = c == 4 && r == 2 && n >= 10 && n < 14;
        context().drawimage2d(&blobpicture, 40 + 32 * c, 300 + 32 * r, 32, 32, 0, 0, 32, 32, lit ? 0.2f : 1.0f, 1, 1,
                              0.9f, 0);
      }
    // Falling, turning and fading things.
    context().drawimage2d(&blobpicture, 500, 10 + 7 * n, 32, 32, 0, 0, 32, 32, 1, 1, 1, 1.0f, 0);
    context().drawimage2d(&blobpicture, 600 + n, 200, 48, 48, 0, 0, 32, 32, 1, 0.5f, 1, 0.8f,
                          static_cast<float>(n * 13));
    context().quads().rect(blobpicture.texname, kx_2d_quads::Blend::additive, 100.5f + 2.25f * n, 80.0f, 120, 120, 0, 1,
                           1, 0, 0.5f, 0.5f, 1, 1.0f - 0.02f * static_cast<float>(n));
    // Two overlapping quads whose order swaps halfway.
    const bool swapped = n >= 20;
    for (int i = 0; i < 2; ++i) {
      const bool first = (i == 0) != swapped;
      context().drawrectangle(first ? 300 : 330, first ? 100 : 130, 80, 80, first ? 1.0f : 0.0f, 0.3f,
                              first ? 0.0f : 1.0f, 0.7f);
    }
    font.print(600, 560, n / 10, 1, 1, 1, 1, 1);
    font.print(20, 20, "still text", 1, 1, 1, 1, 0.5f);
    // In the wide view, a still picture and a falling blob past the 4:3 picture's right edge.
    const int right = context().gamewidth();
    if (right > 800) {
      context().drawimage2d(&backgroundpicture, 800, 0, right - 800, 600, 0, 0, 64, 64, 0.5f, 1, 1, 1, 0);
      context().drawimage2d(&blobpicture, right - 60, 10 + 9 * n, 32, 32, 0, 0, 32, 32, 1, 1, 1, 1.0f, 0);
    }
  }

  // Frame n of play with the glow, as the game draws it: after a burst at frame 5 the field is
  // drawn small into a corner and copied, then the frame is drawn with the glow added around
  // the field, steady for five frames (while a blob moves through the field, so only the copy
  // changes), then fading until frame 20. Another blob moves where the copy's corner lies.
  void drawglowscene(int n, kx_2d_effects& effects) {
    const float glow = n >= 5 && n < 20 ? std::fmin(2.0f, 2.5f - 0.1f * static_cast<float>(n - 5)) : 0.0f;
    auto field = [&] {
      for (int c = 0; c < 6; ++c)
        for (int r = 0; r < 4; ++r)
          context().drawimage2d(&blobpicture, 300 + 32 * c, 400 + 32 * r, 32, 32, 0, 0, 32, 32, 1, 1, 1, 0.9f, 0);
      context().drawimage2d(&blobpicture, 350, 100 + 9 * n, 32, 32, 0, 0, 32, 32, 0.3f, 0.6f, 1, 1.0f, 0);
      context().drawimage2d(&blobpicture, 20 + 5 * n, 500, 32, 32, 0, 0, 32, 32, 1, 0.4f, 0.2f, 1.0f, 0);
    };
    effects.setBloom(true);
    if (glow > 0) {
      context().clearscreen();
      effects.startbloomdraw();
      field();
      effects.applybloom(1.0f);
      effects.stopbloomdraw();
    }
    context().drawimage2d(&backgroundpicture, 0, 0, 800, 600, 0, 0, 64, 64, 1, 1, 1, 1, 0);
    field();
    effects.drawbloom2(glow, glow / 10);
  }

  // Every frame as presented: the back buffer still holds it after the swap.
  std::vector<Frame> play(bool partial, int width, int height, bool glow = false) {
    kx_2d_opengl::setpartialredraw(partial);
    kx_2d_writer font(context(), dir.file("font.tga").c_str(), 9, 1);
    kx_2d_effects effects{context()};
    std::vector<Frame> frames;
    for (int n = 0; n < FRAMES; ++n) {
      if (glow)
        drawglowscene(n, effects);
      else
        drawscene(n, font);
      gl->swapbuffer();
      Frame frame(static_cast<std::size_t>(width) * height * 3);
      glPixelStorei(GL_PACK_ALIGNMENT, 1);
      glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, frame.data());
      frames.push_back(std::move(frame));
    }
    return frames;
  }

  static void expectequal(const std::vector<Frame>& whole, const std::vector<Frame>& partial) {
    for (std::size_t n = 0; n < whole.size(); ++n) {
      int differing = 0;
      for (std::size_t i = 0; i < whole[n].size(); ++i) differing += whole[n][i] != partial[n][i] ? 1 : 0;
      EXPECT_EQ(differing, 0) << "frame " << n;
    }
  }

  void expectsameframes(int width, int height) {
    const std::vector<Frame> whole = play(false, width, height);
    context().quads().resetstats();
    const std::vector<Frame> partial = play(true, width, height);
    const kx_2d_quads::Stats stats = context().quads().stats();
    expectequal(whole, partial);
    // It really drew less: all went partly but the first two (pictures were loaded before the
    // first), and each clear frame and the one after it, which change the whole picture and so
    // are drawn whole; together well under half of what drawing them whole would cover.
    EXPECT_EQ(stats.partial, FRAMES - 2 - 2 * (FRAMES / 7));
    EXPECT_LT(stats.redrawn, static_cast<long>(stats.frames) * 800 * 600 / 2);
  }

  static constexpr int FRAMES = 30;
  TempDir dir;
  Texture backgroundpicture;
  Texture blobpicture;
};

TEST_F(PartialRedraw, TheSoftwareRendererKeepsTheLastFrame) { EXPECT_EQ(kx_2d_opengl::keptframeage(), 1); }

TEST_F(PartialRedraw, EveryFrameEqualsTheWholeOne) {
  ASSERT_GT(kx_2d_opengl::keptframeage(), 0);
  expectsameframes(800, 600);
}

TEST_F(PartialRedraw, EveryFrameEqualsTheWholeOneInAScaledWindow) {
  ASSERT_GT(kx_2d_opengl::keptframeage(), 0);
  // Scaled by 1.3 with bars at the sides: tiles no longer fall on whole pixels.
  ASSERT_TRUE(resizeclient(1100, 780));
  expectsameframes(1100, 780);
  ASSERT_TRUE(resizeclient(800, 600));
}

TEST_F(PartialRedraw, GlowFramesEqualTheWholeOnes) {
  ASSERT_GT(kx_2d_opengl::keptframeage(), 0);
  // As it is, and scaled by 1.3 with bars, where the copy's corner falls between tile edges.
  for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1100, 780}}) {
    ASSERT_TRUE(resizeclient(width, height));
    const std::vector<Frame> whole = play(false, width, height, true);
    context().quads().resetstats();
    const std::vector<Frame> partial = play(true, width, height, true);
    expectequal(whole, partial);
    // The glow frames too were drawn only where they changed: all but the first, in which the
    // glow's texture was made, and the one after it, and the frames where the glow begins and
    // ends, which change the whole picture (the frame's clear comes and goes).
    EXPECT_EQ(context().quads().stats().partial, FRAMES - 4) << width;
    EXPECT_LT(context().quads().stats().redrawn, static_cast<long>(FRAMES) * 800 * 600 / 2) << width;
  }
  ASSERT_TRUE(resizeclient(800, 600));
}

// The wide view (versus) fills a 16:9 window, 1067 game pixels wide: the same holds there, also
// with the glow, whose copy now spans the wider picture.
TEST_F(PartialRedraw, EveryFrameEqualsTheWholeOneInTheWideView) {
  ASSERT_GT(kx_2d_opengl::keptframeage(), 0);
  ASSERT_TRUE(resizeclient(1280, 720));
  context().setwideview(true);
  ASSERT_EQ(context().gamewidth(), 1067);
  expectsameframes(1280, 720);
  for (const bool glow : {false, true}) {
    const std::vector<Frame> whole = play(false, 1280, 720, glow);
    const std::vector<Frame> partial = play(true, 1280, 720, glow);
    expectequal(whole, partial);
  }
  context().setwideview(false);
  ASSERT_TRUE(resizeclient(800, 600));
}

// Switching between the views changes where every game pixel lies: the frame after a switch is
// drawn whole, equal to one drawn whole in that view, with black bars where the other view drew.
TEST_F(PartialRedraw, AFrameAfterASwitchOfViewIsDrawnWhole) {
  ASSERT_GT(kx_2d_opengl::keptframeage(), 0);
  ASSERT_TRUE(resizeclient(1280, 720));
  kx_2d_writer font(context(), dir.file("font.tga").c_str(), 9, 1);
  auto frameafter = [&](bool fromwide, bool towide) {
    context().setwideview(fromwide);
    // No clear among them, which alone would draw the next frame whole.
    for (int n = 4; n < 8; ++n) {
      drawscene(n, font);
      gl->swapbuffer();
    }
    context().quads().resetstats();
    context().setwideview(towide);
    drawscene(8, font);
    gl->swapbuffer();
    EXPECT_EQ(context().quads().stats().partial, 0) << fromwide << towide;
    Frame frame(static_cast<std::size_t>(1280) * 720 * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, 1280, 720, GL_RGB, GL_UNSIGNED_BYTE, frame.data());
    return frame;
  };
  kx_2d_opengl::setpartialredraw(false);
  const Frame wholewide = frameafter(true, true);
  const Frame whole43 = frameafter(false, false);
  kx_2d_opengl::setpartialredraw(true);
  expectequal({whole43}, {frameafter(true, false)});
  expectequal({wholewide}, {frameafter(false, true)});
  // The 4:3 picture is 960 wide in the middle: the bars either side are black, the wide
  // view's right edge gone.
  const Frame back = frameafter(true, false);
  for (const int x : {5, 155, 1125, 1275}) {
    const std::size_t at = (static_cast<std::size_t>(360) * 1280 + static_cast<std::size_t>(x)) * 3;
    EXPECT_EQ(back[at] + back[at + 1] + back[at + 2], 0) << x;
  }
  context().setwideview(false);
  ASSERT_TRUE(resizeclient(800, 600));
}

// After the glow has faded the game still asks for it every frame: a still picture must then
// stay as it is, with nothing drawn again (also in a frame that begins with a clear).
TEST_F(PartialRedraw, AFadedGlowDrawsNothing) {
  ASSERT_GT(kx_2d_opengl::keptframeage(), 0);
  kx_2d_effects effects{context()};
  effects.setBloom(true);
  auto frame = [&] {
    context().clearscreen();
    context().drawimage2d(&backgroundpicture, 0, 0, 800, 600, 0, 0, 64, 64, 1, 1, 1, 1, 0);
    effects.drawbloom2(0.0f, 0.0f);
    gl->swapbuffer();
  };
  frame();  // whole: the glow's textures were made
  frame();
  context().quads().resetstats();
  frame();
  EXPECT_EQ(context().quads().stats().partial, 1);
  EXPECT_EQ(context().quads().stats().redrawn, 0);
}

TEST_F(PartialRedraw, AFlushInTheFrameDrawsItWhole) {
  ASSERT_GT(kx_2d_opengl::keptframeage(), 0);
  kx_2d_writer font(context(), dir.file("font.tga").c_str(), 9, 1);
  drawscene(0, font);
  gl->swapbuffer();
  context().quads().resetstats();
  drawscene(1, font);
  // Someone reads or draws by hand in the middle of the frame.
  context().flush();
  gl->swapbuffer();
  drawscene(2, font);
  gl->swapbuffer();
  // The flushed frame went whole and is not known in tiles, so the next one goes whole too.
  EXPECT_EQ(context().quads().stats().frames, 2);
  EXPECT_EQ(context().quads().stats().partial, 0);
  drawscene(4, font);
  gl->swapbuffer();
  EXPECT_EQ(context().quads().stats().partial, 1);
}

// Resized by hand, the window can take its new size, and the renderer new buffers without the
// last frame in them, before the size message reaches the game.
TEST_F(PartialRedraw, ANewSizeNotYetToldIsDrawnWhole) {
  ASSERT_GT(kx_2d_opengl::keptframeage(), 0);
  kx_2d_writer font(context(), dir.file("font.tga").c_str(), 9, 1);
  for (int n = 0; n < 6; ++n) {
    drawscene(n, font);
    gl->swapbuffer();
  }
  kx_2d_opengl::windowsystem().resizewindow(900, 700);
  int width = 0;
  int height = 0;
  for (int i = 0; i < 200 && (width != 900 || height != 700); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    kx_2d_opengl::windowsystem().clientsize(width, height);
  }
  ASSERT_EQ(width, 900);
  ASSERT_EQ(gl->getWWidth(), 800);  // the message still waits
  context().quads().resetstats();
  drawscene(6, font);  // drawn in part, were the window as it was
  gl->swapbuffer();
  EXPECT_EQ(context().quads().stats().partial, 0);
  // The renderer's new buffers begin black: the picture (800 x 600 still, until the message
  // comes) must be all there, with black only around it.
  Frame frame(900 * 700 * 3);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, 900, 700, GL_RGB, GL_UNSIGNED_BYTE, frame.data());
  int black = 0;
  for (std::size_t i = 0; i < frame.size(); i += 3) black += frame[i] + frame[i + 1] + frame[i + 2] == 0 ? 1 : 0;
  EXPECT_LT(black, 900 * 700 - 800 * 600 + 1000);
  ASSERT_TRUE(resizeclient(800, 600));
}

TEST_F(PartialRedraw, ALoadedPictureDrawsTheNextFrameWhole) {
  ASSERT_GT(kx_2d_opengl::keptframeage(), 0);
  kx_2d_writer font(context(), dir.file("font.tga").c_str(), 9, 1);
  drawscene(0, font);
  gl->swapbuffer();
  // A picture may come back under a name that was drawn before, with other pixels.
  Texture another;
  ASSERT_TRUE(context().loadnearesttexture(&another, dir.file("blob.tga").c_str()));
  context().quads().resetstats();
  drawscene(1, font);
  gl->swapbuffer();
  EXPECT_EQ(context().quads().stats().partial, 0);
  context().releasetexture(&another);
}

}  // namespace
