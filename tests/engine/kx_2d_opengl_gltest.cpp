// Drawing read back with glReadPixels: orientation, sources, rotation, blending, scaling, texture ownership.
#include <gtest/gtest.h>

#include "engine/kx_2d_context.h"
#include "engine/kx_2d_effects.h"
#include "engine/kx_2d_opengl.h"
#include "engine/kx_2d_sprite.h"
#include "engine/kx_2d_writer.h"
#include "glwindow.h"
#include "support/tempdir.h"
#include "support/tgawriter.h"

namespace {

const Rgb red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, white{255, 255, 255}, black{0, 0, 0};

class Drawing : public GLWindow {
 protected:
  Drawing() {
    // Quadrants: red top-left, green top-right, blue bottom-left, white bottom-right.
    Picture quadrants(4, 4);
    quadrants.fillrect(0, 0, 2, 2, {255, 0, 0, 255});
    quadrants.fillrect(2, 0, 2, 2, {0, 255, 0, 255});
    quadrants.fillrect(0, 2, 2, 2, {0, 0, 255, 255});
    quadrants.fillrect(2, 2, 2, 2, {255, 255, 255, 255});
    writetga(dir.file("quadrants.tga"), quadrants);
    EXPECT_TRUE(context().loadnearesttexture(&texture, dir.file("quadrants.tga").c_str()));
  }
  ~Drawing() override { context().releasetexture(&texture); }

  TempDir dir;
  Texture texture;
};

TEST_F(Drawing, WholePictureCoversTheScreenUprightAndOpaque) {
  context().drawimage2d(&texture, 0, 0, 800, 600, 0, 0, 4, 4, 1, 1, 1, 1.0f, 0);
  EXPECT_EQ(pixel(0, 0), red);
  EXPECT_EQ(pixel(399, 299), red);
  EXPECT_EQ(pixel(400, 0), green);
  EXPECT_EQ(pixel(0, 300), blue);
  EXPECT_EQ(pixel(799, 599), white);
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
}

TEST_F(Drawing, PlainDrawsAfterAPictureShowNoPicture) {
  context().drawimage2d(&texture, 0, 0, 800, 600, 0, 0, 4, 4, 1, 1, 1, 1.0f, 0);
  context().drawrectangle(100, 100, 50, 50, 0, 1, 1, 1.0f);
  context().drawbox(600, 400, 50, 50, 0, 1, 1, 1.0f);
  EXPECT_EQ(pixel(125, 125), (Rgb{0, 255, 255}));
  // A picture modulates: a textured outline on the white quadrant would stay cyan too, but on
  // the red one it would turn black.
  context().drawimage2d(&texture, 0, 0, 800, 600, 0, 0, 4, 4, 1, 1, 1, 1.0f, 0);
  context().drawrectangle(100, 100, 50, 50, 0, 1, 1, 1.0f);
  EXPECT_EQ(pixel(125, 125), (Rgb{0, 255, 255}));
}

struct Source {
  int sx, sy, sw, sh;
  Rgb topleft, bottomright;
};

class SourceRectangle : public Drawing, public ::testing::WithParamInterface<Source> {};

TEST_P(SourceRectangle, MeasuredFromThePicturesTopLeft) {
  const Source& c = GetParam();
  context().drawimage2d(&texture, 100, 100, 200, 200, c.sx, c.sy, c.sw, c.sh, 1, 1, 1, 1.0f, 0);
  EXPECT_EQ(pixel(101, 101), c.topleft);
  EXPECT_EQ(pixel(298, 298), c.bottomright);
  EXPECT_EQ(pixel(99, 99), black);
  EXPECT_EQ(pixel(300, 300), black);
}

INSTANTIATE_TEST_SUITE_P(Rectangles, SourceRectangle,
                         ::testing::Values(Source{0, 0, 2, 2, red, red}, Source{2, 0, 2, 2, green, green},
                                           Source{0, 2, 2, 2, blue, blue}, Source{2, 2, 2, 2, white, white},
                                           Source{0, 0, 4, 4, red, white}, Source{2, 0, 2, 4, green, white}));

TEST_F(Drawing, RotationTurnsClockwiseAboutTheCentre) {
  // Turned a quarter clockwise, the picture's top (red, green) lies on the right.
  context().drawimage2d(&texture, 400, 300, 40, 40, 0, 0, 4, 4, 1, 1, 1, 1.0f, 90);
  EXPECT_EQ(pixel(410, 290), red);
  EXPECT_EQ(pixel(410, 310), green);
  EXPECT_EQ(pixel(390, 290), blue);
  EXPECT_EQ(pixel(390, 310), white);
  EXPECT_EQ(pixel(379, 300), black);
  EXPECT_EQ(pixel(421, 300), black);
}

TEST_F(Drawing, RotatedOddSizeSpansEightEachWay) {
  context().drawimage2d(&texture, 400, 300, 17, 17, 0, 0, 2, 2, 1, 1, 1, 1.0f, 90);
  EXPECT_EQ(pixel(391, 300), black);
  EXPECT_EQ(pixel(392, 300), red);
  EXPECT_EQ(pixel(407, 300), red);
  EXPECT_EQ(pixel(408, 300), black);
  EXPECT_EQ(pixel(400, 291), black);
  EXPECT_EQ(pixel(400, 292), red);
  EXPECT_EQ(pixel(400, 307), red);
  EXPECT_EQ(pixel(400, 308), black);
}

TEST_F(Drawing, OpacityBelowOneBlendsAndOneDrawsTheStoredColour) {
  // Left half: green with alpha 0; right half: green, opaque.
  Picture halves(2, 1, {0, 255, 0, 0});
  halves.at(1, 0) = {0, 255, 0, 255};
  writetga(dir.file("halves.tga"), halves);
  Texture picture;
  ASSERT_TRUE(context().loadnearesttexture(&picture, dir.file("halves.tga").c_str()));
  for (float opacity : {0.99f, 1.0f}) {
    context().drawrectangle(0, 0, 800, 600, 1, 0, 0, 1.0f);
    context().drawimage2d(&picture, 0, 0, 800, 600, 0, 0, 2, 1, 1, 1, 1, opacity, 0);
    if (opacity < 1.0f) {
      EXPECT_EQ(pixel(100, 300), red);
      EXPECT_TRUE(near(pixel(700, 300), {3, 252, 0})) << pixel(700, 300);
    } else {
      EXPECT_EQ(pixel(100, 300), green);
      EXPECT_EQ(pixel(700, 300), green);
    }
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
  }
  context().releasetexture(&picture);
}

TEST_F(Drawing, RectanglesBlendBelowOneAndLeaveBlendingAsFoundWhenOpaque) {
  context().drawrectangle(100, 100, 50, 50, 1, 0, 0, 1.0f);
  context().drawrectangle(100, 100, 50, 50, 0, 0, 1, 0.5f);
  EXPECT_TRUE(near(pixel(125, 125), {127, 0, 128}, 2)) << pixel(125, 125);
  EXPECT_EQ(pixel(99, 125), black);
  EXPECT_EQ(pixel(150, 125), black);
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  glEnable(GL_BLEND);
  context().drawrectangle(0, 0, 10, 10, 1, 1, 1, 1.0f);
  context().drawbox(20, 20, 10, 10, 1, 1, 1, 1.0f);
  EXPECT_TRUE(glIsEnabled(GL_BLEND));
  glDisable(GL_BLEND);
}

TEST_F(Drawing, BoxIsAnOutline) {
  context().drawbox(100, 100, 50, 40, 1, 1, 1, 1.0f);
  auto lit = [](int x0, int y0, int x1, int y1) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x)
        if (pixel(x, y) == white) return true;
    return false;
  };
  EXPECT_TRUE(lit(125, 99, 125, 100));    // top
  EXPECT_TRUE(lit(149, 120, 150, 120));   // right
  EXPECT_TRUE(lit(125, 139, 125, 140));   // bottom
  EXPECT_TRUE(lit(98, 120, 99, 120));     // left, one pixel out
  EXPECT_FALSE(lit(102, 103, 146, 137));  // inside
}

// Resizing the real window: the 800 x 600 picture is scaled into the middle.
TEST_F(Drawing, ResizedWindowShowsTheScaledPictureBetweenBars) {
  ASSERT_TRUE(resizeclient(400, 400));
  glClearColor(1, 0, 0, 1);
  context().clearscreen();
  glClearColor(0, 0, 0, 0);
  context().drawimage2d(&texture, 0, 0, 800, 600, 0, 0, 4, 4, 1, 1, 1, 1.0f, 0);
  context().drawrectangle(700, 500, 100, 100, 1, 0, 1, 1.0f);
  // The picture fills 400 x 300 from y = 50; game (700, 500) lands at (350, 300).
  EXPECT_EQ(clientpixel(1, 51, 400), red);
  EXPECT_EQ(clientpixel(398, 51, 400), green);
  EXPECT_EQ(clientpixel(1, 348, 400), blue);
  EXPECT_EQ(clientpixel(349, 299, 400), white);
  EXPECT_EQ(clientpixel(351, 301, 400), (Rgb{255, 0, 255}));
  EXPECT_EQ(clientpixel(200, 49, 400), red);  // the bar, still holding the clear colour
  // Before presenting, the bars are painted black; the picture stays.
  kx_2d_opengl::clearbars();
  EXPECT_EQ(clientpixel(200, 10, 400), black);
  EXPECT_EQ(clientpixel(200, 49, 400), black);
  EXPECT_EQ(clientpixel(200, 390, 400), black);
  EXPECT_EQ(clientpixel(1, 51, 400), red);
  EXPECT_EQ(clientpixel(1, 348, 400), blue);

  ASSERT_TRUE(resizeclient(800, 600));
  EXPECT_EQ(context().viewport().x, 0);
  EXPECT_EQ(context().viewport().y, 0);
}

TEST_F(Drawing, PicturesAreSharedByFileAndReleasedWithTheirLastUser) {
  const int before = context().livetextures();
  Picture sheet(64, 32, {10, 20, 30, 255});
  writetga(dir.file("sheet.tga"), sheet);
  writetga(dir.file("other.tga"), sheet);
  const std::string path = dir.file("sheet.tga");
  unsigned name = 0;
  {
    kx_2d_sprite first(context(), path.c_str(), 32, 32, 2, 6, true);
    kx_2d_sprite second(context(), path.c_str(), 32, 32, 2, 6, true);
    name = first.gettexture().texname;
    ASSERT_NE(name, 0u);
    EXPECT_EQ(second.gettexture().texname, name);
    EXPECT_EQ(context().livetextures(), before + 1);
    // Nearest filtering is another texture.
    Texture nearest;
    context().loadnearesttexture(&nearest, path.c_str());
    EXPECT_NE(nearest.texname, name);
    EXPECT_EQ(context().livetextures(), before + 2);
    // Loading another picture into the same record gives up the old one.
    const unsigned old = nearest.texname;
    context().loadnearesttexture(&nearest, dir.file("other.tga").c_str());
    EXPECT_FALSE(glIsTexture(old));
    context().releasetexture(&nearest);
    EXPECT_EQ(context().livetextures(), before + 1);
  }
  EXPECT_FALSE(glIsTexture(name));
  EXPECT_EQ(context().livetextures(), before);
}

// Whether a GL context is current belongs to each render context: one never told of a GL context
// decodes its pictures but queues, draws and keeps nothing beside the window's, which is live.
TEST_F(Drawing, AContextNeverToldOfAGLContextDrawsNothingBesideTheWindows) {
  kx_2d_context other;
  context().flush();
  context().quads().resetstats();
  const int before = context().livetextures();
  Texture decoded;
  ASSERT_TRUE(other.loadlineartexture(&decoded, dir.file("quadrants.tga").c_str()));
  EXPECT_EQ(decoded.width, 4);
  EXPECT_EQ(decoded.texname, 0u);
  kx_2d_sprite sprite(other, dir.file("quadrants.tga").c_str(), 4, 4, 1, 1, false);
  sprite.draw(0, 0, 800, 600, 0, 1, 1, 1, 1);
  other.drawrectangle(0, 0, 800, 600, 1, 1, 1, 1);
  other.drawimage2d(&texture, 0, 0, 800, 600, 0, 0, 4, 4, 1, 1, 1, 1, 0);
  other.flush();
  EXPECT_EQ(other.livetextures(), 0);
  EXPECT_EQ(other.quads().stats().quads, 0);
  context().flush();
  EXPECT_EQ(context().quads().stats().quads, 0);
  EXPECT_EQ(context().livetextures(), before);
  EXPECT_EQ(pixel(400, 300), black);
  other.releasetexture(&decoded);
}

TEST_F(Drawing, FontsAndGlowGiveBackTheirTexturesAndHoldNoLists) {
  Picture font(256, 256, {255, 255, 255, 255});
  writetga(dir.file("font.tga"), font);
  const int before = context().livetextures();
  GLuint glow = 0;
  {
    kx_2d_writer writer(context(), dir.file("font.tga").c_str(), 9, 1);
    kx_2d_effects effects{context()};
    writer.print(10, 10, "glyphs", 1, 1, 1, 1, 1);
    EXPECT_EQ(pixel(14, 18), (Rgb{255, 255, 255}));
    // Glyphs are quads of the one quad routine: no display list is made for them.
    for (GLuint list = 1; list <= 1024; ++list) ASSERT_FALSE(glIsList(list)) << list;
    glow = effects.getbuffer();
    EXPECT_TRUE(glIsTexture(glow));
    EXPECT_EQ(context().livetextures(), before + 1);
  }
  EXPECT_FALSE(glIsTexture(glow));
  EXPECT_EQ(context().livetextures(), before);
}

// Re-creating the window loses every texture; names start again, and a stale record must
// neither draw nor release the new texture that now has its name.
TEST(WindowRecreation, StaleRecordsLeaveNewTexturesAlone) {
  TempDir dir;
  writetga(dir.file("a.tga"), Picture(4, 4, {255, 0, 0, 255}));
  writetga(dir.file("b.tga"), Picture(4, 4, {0, 0, 255, 255}));
  kx_2d_opengl gl;
  gl.setfullscreen(false);
  kx_2d_context& context = gl.context();
  ASSERT_TRUE(gl.CreateGLWindow(VERSIONTITLE, 800, 600, 16));
  context.initstate();
  Texture stale;
  ASSERT_TRUE(context.loadlineartexture(&stale, dir.file("a.tga").c_str()));
  gl.KillGLWindow();
  EXPECT_EQ(context.livetextures(), 0);
  EXPECT_FALSE(context.drawable(stale));

  ASSERT_TRUE(gl.CreateGLWindow(VERSIONTITLE, 800, 600, 16));
  context.initstate();
  Texture fresh;
  ASSERT_TRUE(context.loadlineartexture(&fresh, dir.file("b.tga").c_str()));
  ASSERT_EQ(fresh.texname, stale.texname);  // the driver hands out the same name again
  context.clearscreen();
  context.drawimage2d(&stale, 0, 0, 800, 600, 0, 0, 4, 4, 1, 1, 1, 1, 0);
  EXPECT_EQ(pixel(400, 300), black);
  context.releasetexture(&stale);
  EXPECT_TRUE(glIsTexture(fresh.texname));
  EXPECT_EQ(context.livetextures(), 1);
  context.drawimage2d(&fresh, 0, 0, 800, 600, 0, 0, 4, 4, 1, 1, 1, 1, 0);
  EXPECT_EQ(pixel(400, 300), blue);
  context.releasetexture(&fresh);
  gl.KillGLWindow();
}

}  // namespace
