// Versus places over the picture widths a window can give: both wells whole, nothing overlapping.
#include "app/versuslayout.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

// Where the messages find it: in the box's own (the global) namespace.
static std::ostream& operator<<(std::ostream& out, const versuslayout::box& b) {
  return out << b.x << "," << b.y << " " << b.w << "x" << b.h;
}

namespace {

using box = versuslayout::box;

// Every part of a side that is drawn, named for the messages.
std::vector<std::pair<std::string, box>> parts(const versuslayout::side& s) {
  return {{"name", s.name},      {"marks", s.marks},    {"score", s.score},       {"incoming", s.incoming},
          {"well", s.wellbox()}, {"next", s.nextlabel}, {"preview", s.preview()}, {"chain", s.chain},
          {"badge", s.badge()},  {"lamp", s.lamp()},    {"dial", s.dial()}};
}

// 4:3, 16:10, 16:9 (800 x 450 and 1280 x 720 windows), 21:9 and the widest.
const int WIDTHS[] = {800, 900, 960, 1067, 1200, 1280, 1400, 1600};

TEST(VersusLayout, EveryPartLiesInsideItsSideAndOverlapsNoOther) {
  for (const int width : WIDTHS) {
    const versuslayout layout(width);
    const box picture{0, 0, width, 600};
    EXPECT_GE(layout.left().area.right() + 1, layout.right().area.x) << width << ": the halves meet";
    EXPECT_LE(layout.left().area.right(), layout.right().area.x) << width;
    EXPECT_EQ(layout.right().area.right(), width) << width;
    for (int player = 0; player < 2; ++player) {
      const versuslayout::side& s = layout[player];
      const auto mine = parts(s);
      for (std::size_t i = 0; i < mine.size(); ++i) {
        const auto& [name, b] = mine[i];
        EXPECT_GT(b.w, 0) << width << " " << name;
        EXPECT_GT(b.h, 0) << width << " " << name;
        EXPECT_TRUE(b.inside(s.area)) << width << " side " << player << " " << name << " " << b;
        EXPECT_TRUE(b.inside(picture)) << width << " " << name << " " << b;
        for (std::size_t j = i + 1; j < mine.size(); ++j)
          EXPECT_FALSE(b.overlaps(mine[j].second)) << width << " side " << player << " " << name << " " << b << " and "
                                                   << mine[j].first << " " << mine[j].second;
        for (const auto& [othername, other] : parts(layout[1 - player]))
          EXPECT_FALSE(b.overlaps(other)) << width << " " << name << " across with " << othername;
      }
    }
  }
}

TEST(VersusLayout, BlobsAreAtLeastTwentyPixelsAndNeverShrinkAsThePictureWidens) {
  int last = 0;
  for (const int width : WIDTHS) {
    const versuslayout layout(width);
    const int cell = layout.left().well.cell;
    EXPECT_GE(cell, 20) << width;
    EXPECT_GE(cell, last) << width;
    EXPECT_EQ(layout.right().well.cell, cell) << width;
    EXPECT_GE(layout.left().well.panel.previewcell, 20) << width;
    last = cell;
  }
  // The wide view gives the larger cells it exists for.
  EXPECT_GT(versuslayout(1067).left().well.cell, versuslayout(800).left().well.cell);
}

TEST(VersusLayout, TheSidesMirrorEachOtherAndTextsHoldTheirLongestWords) {
  for (const int width : WIDTHS) {
    const versuslayout layout(width);
    const versuslayout::side& l = layout.left();
    const versuslayout::side& r = layout.right();
    // The same place within each half.
    EXPECT_EQ(l.well.left - l.area.x, r.well.left - r.area.x) << width;
    EXPECT_EQ(l.well.top, r.well.top) << width;
    EXPECT_EQ(l.well.panel.dialx - l.area.x, r.well.panel.dialx - r.area.x) << width;
    // A name such as "Computer 3" in the big font, the longest score in the small one.
    EXPECT_GE(l.name.w, 10 * BIGADVANCE) << width;
    EXPECT_GE(l.score.w, SCORECHARS * SMALLADVANCE) << width;
    EXPECT_GE(l.marks.w, MOSTMARKS * l.marksize) << width;
  }
}

}  // namespace
