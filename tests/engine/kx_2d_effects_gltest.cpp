// The bloom on a real window: upright copy, the passes' offsets and opacities, state, resized window.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/kx_2d_effects.h"
#include "engine/kx_2d_quads.h"
#include "glwindow.h"

namespace {

class Bloom : public GLWindow {
 protected:
  // The field stand-in drawn small into the bloom corner, copied, then the screen cleared.
  void capture(int x, int y, int w, int h) {
    effects.setBloom(true);
    effects.startbloomdraw();
    context().drawrectangle(x, y, w, h, 1, 1, 1, 1.0f);
    effects.applybloom(1.0f);
    effects.stopbloomdraw();
    context().clearscreen();
  }
  std::vector<unsigned char> glowtexels() {
    std::vector<unsigned char> texels(256 * 256 * 4);
    glBindTexture(GL_TEXTURE_2D, effects.getbuffer());
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    return texels;
  }
  static int grey(int x, int y) { return pixel(x, y).g; }

  kx_2d_effects effects{context()};
};

struct Edge {
  const char* name;
  bool vertical;  // the lit half is the top one, and the passes are read down a column
};

class BloomPasses : public Bloom, public ::testing::WithParamInterface<Edge> {};

TEST_P(BloomPasses, LieAtThreeAndSixSpreadsEachWay) {
  const bool vertical = GetParam().vertical;
  // The left or the top half lit; its edge at 400 or 300.
  if (vertical)
    capture(0, 0, 800, 300);
  else
    capture(0, 0, 400, 600);
  effects.drawbloom2(4.0f, 0.2f);
  const int edge = vertical ? 300 : 400;
  auto at = [&](int offset) { return vertical ? grey(400, edge + offset) : grey(edge + offset, 300); };
  // Beyond the edge only the passes shifted by +12 (opacity 0.2) and +24 (0.1) reach.
  EXPECT_NEAR(at(30), 0, 1);
  EXPECT_NEAR(at(18), 26, 3);
  EXPECT_NEAR(at(6), 77, 3);
  // Inside, the four passes along the other axis add 0.6; the pass at -12 ends 12 before it.
  EXPECT_NEAR(at(-6), 230, 3);
  EXPECT_EQ(at(-18), 255);
}

// The top half coming back at the top shows the copy upright.
INSTANTIATE_TEST_SUITE_P(Axes, BloomPasses, ::testing::Values(Edge{"Across", false}, Edge{"Down", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Bloom, EndsWithTheUsualBlendFunctionAndNoBlending) {
  capture(0, 0, 800, 600);
  glBlendFunc(GL_ONE, GL_ZERO);
  effects.drawbloom2(2.0f, 0.2f);
  context().flush();
  GLint source = 0, destination = 0;
  glGetIntegerv(GL_BLEND_SRC, &source);
  glGetIntegerv(GL_BLEND_DST, &destination);
  EXPECT_EQ(source, GL_SRC_ALPHA);
  EXPECT_EQ(destination, GL_ONE_MINUS_SRC_ALPHA);
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
}

TEST_F(Bloom, AtZeroGlowNothingChanges) {
  capture(0, 0, 800, 600);
  context().drawrectangle(100, 100, 100, 100, 0.2f, 0.4f, 0.6f, 1.0f);
  const Rgb before = pixel(150, 150);
  effects.drawbloom2(0.0f, 0.0f);
  EXPECT_EQ(pixel(150, 150), before);
  EXPECT_EQ(pixel(300, 300), black());
}

TEST_F(Bloom, SwitchedOffItTouchesNothing) {
  kx_2d_effects off{context()};
  glBlendFunc(GL_ONE, GL_ZERO);
  off.startbloomdraw();
  context().drawrectangle(0, 0, 800, 600, 1, 1, 1, 1.0f);
  off.applybloom(1.0f);
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(std::vector<GLint>(viewport, viewport + 4), (std::vector<GLint>{0, 0, 800, 600}));
  context().clearscreen();
  off.drawbloom2(4.0f, 0.2f);
  off.drawbloom();
  off.stopbloomdraw();
  EXPECT_EQ(pixel(400, 300), black());
  GLint source = 0;
  glGetIntegerv(GL_BLEND_SRC, &source);
  EXPECT_EQ(source, GL_ONE);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

TEST_F(Bloom, MadeItLeavesClearColourViewportAndBlendingAsFound) {
  // Made, it draws one small glow frame, so that the first one in play does not stall.
  glClearColor(0.2f, 0.3f, 0.4f, 1.0f);
  glDisable(GL_BLEND);
  { kx_2d_effects another{context()}; }
  GLfloat colour[4];
  glGetFloatv(GL_COLOR_CLEAR_VALUE, colour);
  EXPECT_EQ(std::vector<GLfloat>(colour, colour + 4), (std::vector<GLfloat>{0.2f, 0.3f, 0.4f, 1.0f}));
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(std::vector<GLint>(viewport, viewport + 4), (std::vector<GLint>{0, 0, 800, 600}));
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
  glClearColor(0, 0, 0, 0);
}

TEST_F(Bloom, GlowIsTheSameInAResizedWindow) {
  capture(100, 50, 300, 400);
  const std::vector<unsigned char> window = glowtexels();
  ASSERT_GT(*std::max_element(window.begin(), window.end()), 200);

  ASSERT_TRUE(resizeclient(600, 500));  // picture 600 x 450 between bars 25 high
  ASSERT_EQ(context().viewport().y, 25);
  capture(100, 50, 300, 400);
  const std::vector<unsigned char> resized = glowtexels();
  ASSERT_TRUE(resizeclient(800, 600));

  int largest = 0;
  for (size_t i = 0; i < window.size(); ++i) largest = std::max(largest, std::abs(window[i] - resized[i]));
  EXPECT_LE(largest, 1);
}

// A picture loaded while the field is drawn into the copy sends the queue on its way: the copy
// must still hold all of the field, and the frame its clear, in the game's viewport.
TEST_F(Bloom, APictureLoadedDuringTheCopyKeepsCopyAndFrameWhole) {
  context().drawrectangle(0, 0, 800, 600, 1, 0, 0, 1.0f);  // the last frame, red
  context().flush();
  effects.setBloom(true);
  context().clearscreen();
  effects.startbloomdraw();
  context().drawrectangle(0, 0, 400, 600, 1, 1, 1, 1.0f);
  GLuint loaded = 0;
  glGenTextures(1, &loaded);
  context().quads().bind(loaded);
  context().drawrectangle(400, 0, 400, 300, 1, 1, 1, 1.0f);
  effects.applybloom(1.0f);
  effects.stopbloomdraw();
  context().flush();
  glDeleteTextures(1, &loaded);

  const std::vector<unsigned char> copy = glowtexels();
  auto texel = [&](int x, int y) { return copy[(static_cast<std::size_t>(y) * 256 + x) * 4]; };
  EXPECT_EQ(texel(64, 128), 255);   // left half, before the load
  EXPECT_EQ(texel(192, 192), 255);  // top right, after it (row 0 is the bottom)
  EXPECT_EQ(texel(192, 64), 0);     // bottom right, never drawn
  // Outside the copy's corner, the frame's clear.
  EXPECT_EQ(pixel(600, 150), black());
  EXPECT_EQ(pixel(600, 500), black());

  // The glow still reaches past the part of the field sent before the load.
  context().drawrectangle(0, 0, 800, 600, 0.2f, 0.3f, 0.4f, 1.0f);
  effects.drawbloom2(2.0f, 0.3f);
  context().flush();
  EXPECT_GT(pixel(405, 450).g, 77 + 20);
}

}  // namespace

namespace {

// How a glow frame is drawn: the passes added over the whole picture (the copy's clear sent
// before the copy began, so the frame cannot be drawn aside), summed small everywhere (a black
// quad over the whole copy lights nothing but hides where it is lit), or summed small where lit.
enum class Glow { overpicture, everywhere, wherelit };

// A glow frame as the game draws it: the field into the corner after a clear, then background,
// field and the passes.
std::vector<unsigned char> glowframe(kx_2d_context& context, kx_2d_effects& effects, Glow glow, float spread,
                                     float alpha = 0.3f) {
  auto field = [&context] {
    context.drawrectangle(200, 150, 40, 30, 1, 0.5f, 0.2f, 1.0f);
    context.drawrectangle(500, 400, 20, 60, 0.3f, 0.9f, 1, 0.8f);
    context.drawrectangle(790, 590, 10, 10, 1, 1, 1, 1.0f);  // at the corner: the reach is cut there
  };
  effects.setBloom(true);
  context.flush();  // a frame of its own
  context.clearscreen();
  if (glow == Glow::overpicture) context.flush();
  effects.startbloomdraw();
  if (glow == Glow::everywhere) context.drawrectangle(0, 0, 800, 600, 0, 0, 0, 1.0f);
  field();
  effects.applybloom(1.0f);
  effects.stopbloomdraw();
  // A background with a colour everywhere, so a pass drawn twice or left out anywhere shows.
  context.drawrectangle(0, 0, 800, 600, 0.2f, 0.3f, 0.4f, 1.0f);
  field();
  effects.drawbloom2(spread, alpha);
  context.flush();
  std::vector<unsigned char> frame(800 * 600 * 3);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, 800, 600, GL_RGB, GL_UNSIGNED_BYTE, frame.data());
  return frame;
}

class GlowReach : public Bloom, public ::testing::WithParamInterface<float> {};

TEST_P(GlowReach, PassesOnlyWhereTheCopyIsLitLookTheSame) {
  const std::vector<unsigned char> everywhere = glowframe(context(), effects, Glow::everywhere, GetParam());
  const std::vector<unsigned char> limited = glowframe(context(), effects, Glow::wherelit, GetParam());
  int differing = 0;
  for (std::size_t i = 0; i < everywhere.size(); ++i) differing += everywhere[i] != limited[i] ? 1 : 0;
  EXPECT_EQ(differing, 0);
  // The passes did add light next to the field, so the comparison saw the glow.
  EXPECT_NE(pixel(195, 160), (Rgb{51, 77, 102}));
}

// Summed at the copy's size, the glow adds as much light in the same places; only the copy's
// sharp edges come out a texel softer.
TEST_P(GlowReach, SummedSmallItLooksAsAddedOverThePicture) {
  const std::vector<unsigned char> over = glowframe(context(), effects, Glow::overpicture, GetParam());
  const std::vector<unsigned char> small = glowframe(context(), effects, Glow::wherelit, GetParam());
  const std::vector<unsigned char> dark = glowframe(context(), effects, Glow::wherelit, GetParam(), 0.0f);
  long light = 0;
  long smalllight = 0;
  long apart = 0;
  for (std::size_t i = 0; i < over.size(); ++i) {
    light += over[i] - dark[i];
    smalllight += small[i] - dark[i];
    apart += std::abs(over[i] - small[i]);
  }
  ASSERT_GT(light, 500000);
  EXPECT_NEAR(static_cast<double>(smalllight) / static_cast<double>(light), 1.0, 0.02);
  EXPECT_LT(static_cast<double>(apart) / static_cast<double>(light), 0.06);
}

INSTANTIATE_TEST_SUITE_P(Spreads, GlowReach, ::testing::Values(0.5f, 2.0f, 5.0f));

}  // namespace
