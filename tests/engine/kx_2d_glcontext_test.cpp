// The game picture's place in a client area, in the 4:3 view and in the wide view.
#include "engine/kx_2d_glcontext.h"

#include <gtest/gtest.h>

#include "engine/kx_2d_context.h"

// Where the messages find them: in the types' own (the global) namespace.
static std::ostream& operator<<(std::ostream& out, const kx_2d_glcontext::Viewport& v) {
  return out << v.x << "," << v.y << " " << v.w << "x" << v.h;
}
static std::ostream& operator<<(std::ostream& out, const kx_2d_glcontext::Fit& f) {
  return out << f.place << " of " << f.gamewidth;
}

namespace {

using Fit = kx_2d_glcontext::Fit;

TEST(ViewFit, EachClientInBothViews) {
  struct Case {
    int width, height;
    bool wide;
    Fit expected;
  };
  const Case cases[] = {
      // The 4:3 picture: the largest that fits, centred between bars.
      {800, 600, false, {{0, 0, 800, 600}, 800}},
      {1280, 720, false, {{160, 0, 960, 720}, 800}},
      {400, 400, false, {{0, 50, 400, 300}, 800}},
      // The wide view fills a client between 4:3 and 8:3, as wide as its aspect gives, rounded.
      {800, 600, true, {{0, 0, 800, 600}, 800}},
      {1280, 720, true, {{0, 0, 1280, 720}, 1067}},
      {1920, 1080, true, {{0, 0, 1920, 1080}, 1067}},
      {800, 450, true, {{0, 0, 800, 450}, 1067}},
      {1680, 1050, true, {{0, 0, 1680, 1050}, 960}},
      {2560, 1080, true, {{0, 0, 2560, 1080}, 1422}},
      {1600, 600, true, {{0, 0, 1600, 600}, 1600}},
      // Narrower than 4:3 it is the 4:3 picture; wider than 8:3 the widest with bars at the sides.
      {400, 400, true, {{0, 50, 400, 300}, 800}},
      {3000, 600, true, {{700, 0, 1600, 600}, 1600}},
      // A client of no height (minimised) still gives a picture and no division by zero.
      {800, 0, false, {{399, 0, 1, 1}, 800}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(kx_2d_glcontext::fit(c.width, c.height, c.wide), c.expected)
        << c.width << "x" << c.height << (c.wide ? " wide" : "");
}

TEST(ViewFit, TheContextSwitchesViewAndBackWithoutAGLContext) {
  kx_2d_context context;
  context.setclientsize(1280, 720);
  EXPECT_EQ(context.gamewidth(), 800);
  EXPECT_EQ(context.viewport(), (kx_2d_context::Viewport{160, 0, 960, 720}));
  context.setwideview(true);
  EXPECT_TRUE(context.wideview());
  EXPECT_EQ(context.gamewidth(), 1067);
  EXPECT_EQ(context.viewport(), (kx_2d_context::Viewport{0, 0, 1280, 720}));
  // A resize in the wide view keeps it, at the new aspect.
  context.setclientsize(1000, 600);
  EXPECT_EQ(context.gamewidth(), 1000);
  context.setwideview(false);
  EXPECT_EQ(context.gamewidth(), 800);
  EXPECT_EQ(context.viewport(), (kx_2d_context::Viewport{100, 0, 800, 600}));
}

}  // namespace
