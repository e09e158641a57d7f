// Every shipped picture, decoded by the game's own loader: kind, size, depth, and the layout
// its drawing code relies on (blob links and seams, glyph advances, clear borders, blinking).
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "data/datatree.h"
#include "engine/kx_tga_textures.h"
#include "game/blob.h"
#include "game/fielddefs.h"

namespace {

// A decoded picture; at(x, y) counts y from the top, as the drawing code measures it.
struct decoded {
  Texture t;
  explicit decoded(const std::string& name) { ok = kx_tga_textures::LoadTGA(&t, treepath("tex/" + name).c_str()); }
  ~decoded() { kx_tga_textures::ReleasePixels(&t); }
  decoded(const decoded&) = delete;
  decoded& operator=(const decoded&) = delete;
  const unsigned char* at(int x, int y) const {
    const int bpp = t.bitsperpixel / 8;
    return t.pixels + (static_cast<size_t>(t.height - 1 - y) * t.width + x) * bpp;
  }
  int alpha(int x, int y) const { return t.bitsperpixel == 32 ? at(x, y)[3] : 255; }
  bool ok = false;
};

struct shipped {
  const char* name;
  int width, height, bits;
};

const shipped pictures[] = {
    {"redblob.tga", 128, 512, 32},
    {"yellowblob.tga", 128, 512, 32},
    {"blueblob.tga", 128, 512, 32},
    {"uniblob.tga", 32, 32, 32},
    {"zombieblob.tga", 32, 32, 32},
    {"panik.tga", 64, 64, 32},
    {"sweapon.tga", 32, 64, 32},
    {"kxm.tga", 128, 128, 32},
    {"font.tga", 256, 256, 32},
    {"fontbig.tga", 512, 512, 32},
    {"bg.tga", 512, 512, 24},
    {"title.tga", 256, 128, 32},
    // Particle pictures: the presets draw their top-left 16 x 16.
    {"spark.tga", 16, 16, 32},
    {"glow.tga", 16, 16, 32},
    {"flame.tga", 16, 16, 32},
    {"smoke.tga", 16, 16, 32},
    {"star.tga", 16, 16, 32},
    {"ice.tga", 16, 16, 32},
    {"ring.tga", 16, 16, 32},
    {"drop.tga", 16, 16, 32},
    {"soul.tga", 16, 16, 32},
    {"debris.tga", 16, 16, 32},
    {"bubble.tga", 16, 16, 32},
    {"burst.tga", 16, 16, 32},
};

const char* const particle_pictures[] = {"spark.tga", "glow.tga", "flame.tga", "smoke.tga",  "star.tga",   "ice.tga",
                                         "ring.tga",  "drop.tga", "soul.tga",  "debris.tga", "bubble.tga", "burst.tga"};

bool power_of_two(int v) { return v > 0 && (v & (v - 1)) == 0; }

TEST(ShippedPictures, DecodeToTheirSizeAndDepthInAKindTheLoaderAccepts) {
  SKIP_WITHOUT_DATA_TREE();
  for (const shipped& p : pictures) {
    SCOPED_TRACE(p.name);
    // The header as written: no image ID, no colour map, type 2 or 10, origin (0, 0), and the
    // rows bottom first (the loader never flips them, the drawing expects that order).
    std::ifstream file(treepath(std::string("tex/") + p.name), std::ios::binary);
    ASSERT_TRUE(file) << "missing";
    unsigned char h[18] = {};
    file.read(reinterpret_cast<char*>(h), 18);
    ASSERT_EQ(file.gcount(), 18);
    EXPECT_EQ(h[0], 0);
    EXPECT_EQ(h[1], 0);
    EXPECT_TRUE(h[2] == 2 || h[2] == 10) << int(h[2]);
    for (int i = 3; i < 12; ++i) EXPECT_EQ(h[i], 0) << "byte " << i;
    EXPECT_EQ(h[17] & 0x20, 0) << "stored top row first";

    decoded d(p.name);
    ASSERT_TRUE(d.ok);
    ASSERT_NE(d.t.pixels, nullptr);
    EXPECT_EQ(d.t.width, p.width);
    EXPECT_EQ(d.t.height, p.height);
    EXPECT_EQ(d.t.bitsperpixel, p.bits);
    EXPECT_EQ(d.t.format, static_cast<unsigned>(p.bits == 32 ? GL_RGBA : GL_RGB));
    EXPECT_TRUE(power_of_two(d.t.width) && power_of_two(d.t.height));
    // The 2 x 2 placeholder would mean the loader refused the file.
    EXPECT_FALSE(d.t.width == 2 && d.t.height == 2);
  }
}

// Opaque enough to count as ink or body, and clear enough to count as nothing.
constexpr int solid = 200, clear = 8;

TEST(ShippedPictures, BlobLinesReachExactlyTheLinkedSidesAndMeetTheirNeighboursSeamlessly) {
  SKIP_WITHOUT_DATA_TREE();
  for (const char* name : {"redblob.tga", "yellowblob.tga", "blueblob.tga", "redblobsymbol.tga", "yellowblobsymbol.tga",
                           "blueblobsymbol.tga"}) {
    SCOPED_TRACE(name);
    decoded d(name);
    ASSERT_TRUE(d.ok);
    ASSERT_EQ(d.t.width, 128);
    ASSERT_EQ(d.t.height, 512);
    for (int line = 0; line < 16; ++line) {
      // The line the field picks for these links.
      for (int mask = 0; mask < 16; ++mask) {
        blob b(1);
        if (mask & 1) b.settop();
        if (mask & 2) b.setbottom();
        if (mask & 4) b.setleft();
        if (mask & 8) b.setright();
        if (b.getvis() != line) continue;
        for (int frame = 0; frame < 4; ++frame) {
          SCOPED_TRACE("line " + std::to_string(line) + " frame " + std::to_string(frame));
          const int x0 = frame * 32, y0 = line * 32;
          // Middle of each edge: body where linked, nothing where not.
          EXPECT_EQ(d.alpha(x0 + 16, y0) >= solid, bool(mask & 1)) << "top";
          EXPECT_EQ(d.alpha(x0 + 16, y0 + 31) >= solid, bool(mask & 2)) << "bottom";
          EXPECT_EQ(d.alpha(x0, y0 + 16) >= solid, bool(mask & 4)) << "left";
          EXPECT_EQ(d.alpha(x0 + 31, y0 + 16) >= solid, bool(mask & 8)) << "right";
          if (!(mask & 1)) {
            for (int x = 0; x < 32; ++x) EXPECT_LE(d.alpha(x0 + x, y0), clear) << "top edge " << x;
          }
        }
      }
    }
    // A link drawn from both cells: the last column of a cell joined on the right looks the
    // same as the first column of a cell joined on the left (same frame), and likewise bottom
    // to top. Compared as seen: colour weighted by opacity.
    auto seen = [](const unsigned char* p, int ch) { return ch == 3 ? p[3] : p[ch] * p[3] / 255; };
    for (int frame = 0; frame < 4; ++frame) {
      const int right_joined = 4, left_joined = 2, bottom_joined = 3, top_joined = 1;
      for (int k = 0; k < 32; ++k) {
        const unsigned char* a = d.at(frame * 32 + 31, right_joined * 32 + k);
        const unsigned char* b = d.at(frame * 32, left_joined * 32 + k);
        const unsigned char* c = d.at(frame * 32 + k, bottom_joined * 32 + 31);
        const unsigned char* e = d.at(frame * 32 + k, top_joined * 32);
        for (int ch = 0; ch < 4; ++ch) {
          EXPECT_NEAR(seen(a, ch), seen(b, ch), 3) << "frame " << frame << " row " << k << " channel " << ch;
          EXPECT_NEAR(seen(c, ch), seen(e, ch), 3) << "frame " << frame << " column " << k << " channel " << ch;
        }
      }
    }
  }
}

TEST(ShippedPictures, GlyphsFillPrintableAsciiAndStayWithinTheirAdvance) {
  SKIP_WITHOUT_DATA_TREE();
  struct font {
    const char* name;
    int cell, advance;
  };
  // The narrowest advance each font is printed with: 9 small, 17 big (18 after a display switch).
  for (const font f : {font{"font.tga", 16, 9}, font{"fontbig.tga", 32, 17}}) {
    SCOPED_TRACE(f.name);
    decoded d(f.name);
    ASSERT_TRUE(d.ok);
    ASSERT_EQ(d.t.width, 16 * f.cell);
    for (int code = 0; code < 256; ++code) {
      const int x0 = (code % 16) * f.cell, y0 = (code / 16) * f.cell;
      int ink = 0, outside = 0;
      for (int y = 0; y < f.cell; ++y)
        for (int x = 0; x < f.cell; ++x) {
          if (d.alpha(x0 + x, y0 + y) <= clear) continue;
          ++ink;
          if (x >= f.advance) ++outside;
        }
      const bool printable = code > 32 && code < 127;
      if (printable)
        EXPECT_GT(ink, 0) << "no glyph for '" << char(code) << "'";
      else
        EXPECT_EQ(ink, 0) << "code " << code << " should be empty";
      EXPECT_EQ(outside, 0) << "'" << char(code) << "' spills past the advance";
    }
  }
}

// Brightness of what a picture shows where it is opaque: mean and spread of the luminance.
struct brightness {
  double mean = 0, spread = 0, low = 0, high = 0;  // low, high: the 10th and 90th percentiles
  int opaque = 0;
};
brightness brightness_of(const decoded& d, int x0, int y0, int w, int h) {
  std::vector<double> l;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      if (d.alpha(x, y) < solid) continue;
      const unsigned char* p = d.at(x, y);
      l.push_back((0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2]) / 255.0);
    }
  brightness b;
  b.opaque = static_cast<int>(l.size());
  if (l.empty()) return b;
  std::sort(l.begin(), l.end());
  double sum = 0, sq = 0;
  for (double v : l) sum += v;
  b.mean = sum / l.size();
  for (double v : l) sq += (v - b.mean) * (v - b.mean);
  b.spread = std::sqrt(sq / l.size());
  b.low = l[l.size() / 10];
  b.high = l[l.size() * 9 / 10];
  return b;
}

TEST(ShippedPictures, ZombiesRecedeBehindTheColouredBlobsYetKeepAFace) {
  SKIP_WITHOUT_DATA_TREE();
  // Late in a game zombies fill the well; the player's coloured groups must read over them.
  decoded zombie("zombieblob.tga");
  ASSERT_TRUE(zombie.ok);
  const brightness z = brightness_of(zombie, 0, 0, 32, 32);
  ASSERT_GT(z.opaque, 300) << "a zombie is a solid body";
  for (const char* name : {"redblob.tga", "yellowblob.tga", "blueblob.tga"}) {
    SCOPED_TRACE(name);
    decoded d(name);
    ASSERT_TRUE(d.ok);
    const brightness c = brightness_of(d, 0, 0, 32, 32);  // line 0, frame 0: a single blob
    EXPECT_LT(z.mean, 0.6 * c.mean) << "darker";
    EXPECT_LT(z.spread, 0.6 * c.spread) << "flatter";
  }
  // Still a face: eye sockets and mouth stand apart from the skin.
  EXPECT_GT(z.high - z.low, 0.12);
  // And no mistaking it for the colourless blob, which is clear glass.
  decoded uni("uniblob.tga");
  ASSERT_TRUE(uni.ok);
  EXPECT_LT(brightness_of(uni, 0, 0, 32, 32).opaque * 2, z.opaque);
}

TEST(ShippedPictures, SymbolSheetsAddOneShapePerColourAndKeepTheLinks) {
  SKIP_WITHOUT_DATA_TREE();
  // The colour-blind aid's sheets: the plain blob everywhere but a symbol in the middle of each
  // cell, so linked groups still join as one mass; each colour's symbol a different shape.
  const char* const names[3][2] = {{"redblob.tga", "redblobsymbol.tga"},
                                   {"yellowblob.tga", "yellowblobsymbol.tga"},
                                   {"blueblob.tga", "blueblobsymbol.tga"}};
  std::vector<std::vector<bool>> shapes;
  for (const auto& n : names) {
    SCOPED_TRACE(n[1]);
    decoded plain(n[0]), marked(n[1]);
    ASSERT_TRUE(plain.ok && marked.ok);
    ASSERT_EQ(marked.t.width, plain.t.width);
    ASSERT_EQ(marked.t.height, plain.t.height);
    std::vector<bool> shape(size_t{32} * 32, false);
    for (int cell = 0; cell < 64; ++cell) {
      const int x0 = (cell % 4) * 32, y0 = (cell / 4) * 32;
      int inner = 0;
      for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
          const unsigned char* a = plain.at(x0 + x, y0 + y);
          const unsigned char* b = marked.at(x0 + x, y0 + y);
          int diff = 0;
          for (int ch = 0; ch < 4; ++ch) diff = std::max(diff, std::abs(a[ch] - b[ch]));
          const bool middle = x >= 6 && x < 26 && y >= 6 && y < 26;
          if (!middle) {
            ASSERT_LE(diff, 2) << "cell " << cell << " at " << x << ", " << y << ": the links must stay as they are";
          } else if (diff > 60) {
            ++inner;
            if (cell == 0) shape[y * 32 + x] = true;
          }
          EXPECT_EQ(a[3], b[3]) << "the outline is the plain blob's";
        }
      EXPECT_GT(inner, 40) << "cell " << cell << " shows a symbol";
    }
    shapes.push_back(shape);
  }
  for (int i = 0; i < 3; ++i)
    for (int j = i + 1; j < 3; ++j) {
      int differ = 0;
      for (size_t k = 0; k < shapes[i].size(); ++k) differ += shapes[i][k] != shapes[j][k];
      EXPECT_GT(differ, 15) << "symbols " << i << " and " << j << " are different shapes";
    }
}

TEST(ShippedPictures, SidePanelTextsLieOnCalmCards) {
  SKIP_WITHOUT_DATA_TREE();
  // The boxes the play screen prints into (screen pixels): the read-out's two label lines,
  // level, its number, points and its number. Under each the background is a card's
  // dark face: no frame, rim or ornament showing through the letters.
  decoded bg("bg.tga");
  ASSERT_TRUE(bg.ok);
  ASSERT_EQ(bg.t.width, 512);
  struct box {
    const char* what;
    int l, t, r, b;
  };
  const box boxes[] = {{"Level of / Special-combo:", COMBOLABELX, COMBOLABELY, COMBOLABELX + 127, COMBOLABELY + 29},
                       {"level:", 615, 430, 669, 446},
                       {"the level", 615, 460, 642, 476},
                       {"points:", 705, 490, 768, 506},
                       {"the points", 705, 520, 768, 536}};
  for (const box& k : boxes) {
    SCOPED_TRACE(k.what);
    double lo = 1, hi = 0;
    for (int y = k.t; y < k.b; ++y)
      for (int x = k.l; x < k.r; ++x) {
        const unsigned char* p = bg.at(x * 512 / 800, y * 512 / 600);
        const double l = (0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2]) / 255.0;
        lo = std::min(lo, l);
        hi = std::max(hi, l);
      }
    EXPECT_LT(hi, 0.12) << "dark enough for white text";
    EXPECT_LT(hi - lo, 0.06) << "plain";
  }
}

// The background's luminance (0 to 1) at a screen pixel.
double luminance(const decoded& bg, int x, int y) {
  const unsigned char* p = bg.at(x * 512 / 800, y * 512 / 600);
  return (0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2]) / 255.0;
}

TEST(ShippedPictures, SidePanelCardsClearTheWellsFrameAndLineUp) {
  SKIP_WITHOUT_DATA_TREE();
  decoded bg("bg.tga");
  ASSERT_TRUE(bg.ok);
  // The frame's right rim (screen x 598..603) runs unbroken down the well's side: violet metal,
  // never a card's dark face laid over it.
  for (int y = 60; y < 560; ++y) {
    for (int x = 599; x <= 602; ++x) {
      const unsigned char* p = bg.at(x * 512 / 800, y * 512 / 600);
      ASSERT_GT(luminance(bg, x, y), 0.18) << "the frame's rim at " << x << ", " << y;
      ASSERT_GT(p[2], p[0]) << "violet at " << x << ", " << y;
    }
  }
  // The special-combo card and the score card below it share their left and right edges: across
  // each card's middle row, its rims and the face beside them read the same.
  const int combomiddle = 341, scoremiddle = 484;
  for (int x = 605; x <= 790; ++x) {
    if (x > 625 && x < 775) continue;  // the faces, where cups and insets differ
    EXPECT_NEAR(luminance(bg, x, combomiddle), luminance(bg, x, scoremiddle), 0.03) << "at x " << x;
  }
}

// Where the game draws the special-combo badge and the panic lamp (32 x 32 from the given corner),
// the card has a round cup for each: a faint bright ring just outside the picture, darker inside.
TEST(ShippedPictures, BadgeAndLampSitInTheirCups) {
  SKIP_WITHOUT_DATA_TREE();
  decoded bg("bg.tga");
  ASSERT_TRUE(bg.ok);
  struct spot {
    const char* what;
    int x, y;
  };
  for (const spot& s : {spot{"badge", BADGEX, BADGEY}, spot{"lamp", LAMPX, LAMPY}}) {
    SCOPED_TRACE(s.what);
    // The mean luminance on a circle about the picture's centre.
    const auto circle = [&](double radius) {
      double sum = 0;
      for (int k = 0; k < 32; ++k) {
        const double a = k * 3.14159265 / 16;
        sum += luminance(bg, s.x + 16 + static_cast<int>(std::lround(radius * std::cos(a))),
                         s.y + 16 + static_cast<int>(std::lround(radius * std::sin(a))));
      }
      return sum / 32;
    };
    const double inside = circle(14), ring = circle(21), face = circle(26);
    EXPECT_GT(ring, inside + 0.02) << "the ring against the cup";
    EXPECT_GT(ring, face + 0.01) << "the ring against the face";
    EXPECT_LT(inside, face) << "the cup darker than the face";
  }
}

TEST(ShippedPictures, TurnedAndScaledPicturesKeepAClearBorder) {
  SKIP_WITHOUT_DATA_TREE();
  // Particles and the speed dial are drawn rotated with linear filtering, which would smear
  // any edge pixel across the opposite edge.
  std::vector<std::string> names(std::begin(particle_pictures), std::end(particle_pictures));
  names.push_back("kxm.tga");
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    decoded d(name);
    ASSERT_TRUE(d.ok);
    const int w = d.t.width, h = d.t.height;
    for (int i = 0; i < w; ++i) {
      EXPECT_LE(d.alpha(i, 0), clear);
      EXPECT_LE(d.alpha(i, h - 1), clear);
    }
    for (int j = 0; j < h; ++j) {
      EXPECT_LE(d.alpha(0, j), clear);
      EXPECT_LE(d.alpha(w - 1, j), clear);
    }
  }
}

TEST(ShippedPictures, PanicLampBlinksOnlyWhileAvailable) {
  SKIP_WITHOUT_DATA_TREE();
  decoded d("panik.tga");
  ASSERT_TRUE(d.ok);
  int differ_available = 0, differ_unavailable = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      for (int ch = 0; ch < 4; ++ch) {
        differ_available += d.at(x, y)[ch] != d.at(32 + x, y)[ch];
        differ_unavailable += d.at(x, 32 + y)[ch] != d.at(32 + x, 32 + y)[ch];
      }
  EXPECT_GT(differ_available, 100);
  EXPECT_EQ(differ_unavailable, 0);
}

TEST(ShippedPictures, LogoStaysInsideTheAreaDrawnAndAboveTheMenu) {
  SKIP_WITHOUT_DATA_TREE();
  decoded d("title.tga");
  ASSERT_TRUE(d.ok);
  // Drawn from the top-left 255 x 128 stretched to 541 x 247 at y 38; the first menu entry is
  // printed at y 250, which is picture row (250 - 38) * 128 / 247, about 110.
  for (int y = 0; y < 128; ++y) EXPECT_LE(d.alpha(255, y), clear) << "column 255 row " << y;
  for (int y = 110; y < 128; ++y)
    for (int x = 0; x < 255; ++x) ASSERT_LE(d.alpha(x, y), clear) << x << ", " << y;
  int body = 0;
  for (int y = 0; y < 110; ++y)
    for (int x = 0; x < 255; ++x) body += d.alpha(x, y) >= solid;
  EXPECT_GT(body, 255 * 110 / 4) << "the logo should fill its area";
}

}  // namespace
