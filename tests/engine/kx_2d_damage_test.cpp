// Tile fingerprints: what counts as changed between two frames, and the rectangles that cover it.
#include "engine/kx_2d_damage.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Rect = kx_2d_damage::Rect;
constexpr float T = kx_2d_damage::TILE;

struct Item {
  Rect box;
  std::uint64_t fingerprint;
};

void drawframe(kx_2d_damage& damage, const std::vector<Item>& items) {
  damage.beginframe();
  for (const Item& item : items) damage.add(item.box, item.fingerprint);
  damage.endframe();
}

// Whether some rectangle covers the tile at column, row.
bool covered(const std::vector<Rect>& rects, int column, int row) {
  const float x = (static_cast<float>(column) + 0.5f) * T;
  const float y = (static_cast<float>(row) + 0.5f) * T;
  for (const Rect& r : rects)
    if (r.left <= x && x < r.right && r.top <= y && y < r.bottom) return true;
  return false;
}

long area(const std::vector<Rect>& rects) {
  long sum = 0;
  for (const Rect& r : rects) sum += static_cast<long>((r.right - r.left) * (r.bottom - r.top));
  return sum;
}

const Item background{{0, 0, 800, 600}, 1};

struct Change {
  const char* what;
  std::vector<Item> before, after;
  std::vector<std::pair<int, int>> changedtiles;  // column, row: all of them, and nothing else
};

class Changes : public ::testing::TestWithParam<Change> {};

TEST_P(Changes, OnlyTheTilesUnderTheChangeAreDrawnAgain) {
  const Change& c = GetParam();
  kx_2d_damage damage;
  drawframe(damage, c.before);
  damage.beginframe();
  for (const Item& item : c.after) damage.add(item.box, item.fingerprint);
  std::vector<Rect> rects;
  ASSERT_TRUE(damage.changedsince(1, rects));
  for (const auto& [column, row] : c.changedtiles) EXPECT_TRUE(covered(rects, column, row)) << column << ", " << row;
  EXPECT_EQ(area(rects), static_cast<long>(c.changedtiles.size() * T * T));
}

INSTANTIATE_TEST_SUITE_P(
    Frames, Changes,
    ::testing::Values(
        Change{"nothing", {background, {{40, 40, 60, 60}, 2}}, {background, {{40, 40, 60, 60}, 2}}, {}},
        // A sprite inside one tile moves to the next: both tiles.
        Change{"moved", {background, {{2, 2, 12, 12}, 2}}, {background, {{18, 2, 28, 12}, 2}}, {{0, 0}, {1, 0}}},
        // The same box with another colour or picture.
        Change{"recoloured", {background, {{2, 2, 12, 12}, 2}}, {background, {{2, 2, 12, 12}, 3}}, {{0, 0}}},
        // A box reaching over a tile edge counts for both tiles, also when it only touches it.
        Change{"edge", {background}, {background, {{10, 2, T, 12}, 2}}, {{0, 0}, {1, 0}}},
        // Two overlapping quads trade places: where they overlap the picture differs.
        Change{"order",
               {background, {{0, 0, 20, 10}, 2}, {{10, 0, 30, 10}, 3}},
               {background, {{10, 0, 30, 10}, 3}, {{0, 0, 20, 10}, 2}},
               {{0, 0}, {1, 0}}},
        // Drawn outside the picture: nothing on screen changes.
        Change{"outside", {background}, {background, {{-100, -100, -50, -50}, 2}, {{900, 700, 950, 750}, 2}}, {}}),
    [](const ::testing::TestParamInfo<Change>& info) { return info.param.what; });

TEST(Damage, UnknownFramesCannotBeComparedWith) {
  kx_2d_damage damage;
  std::vector<Rect> rects;
  damage.beginframe();
  EXPECT_FALSE(damage.changedsince(1, rects));
  drawframe(damage, {background});
  damage.beginframe();
  damage.add(background.box, background.fingerprint);
  EXPECT_TRUE(damage.changedsince(1, rects));
  EXPECT_FALSE(damage.changedsince(2, rects));
  EXPECT_FALSE(damage.changedsince(0, rects));
  damage.forget();
  EXPECT_FALSE(damage.changedsince(1, rects));
}

TEST(Damage, AnOlderBackBufferIsComparedWithItsOwnFrame) {
  // Two buffers in turn: the one being drawn holds the frame before last.
  kx_2d_damage damage;
  drawframe(damage, {background, {{2, 2, 12, 12}, 2}});
  drawframe(damage, {background, {{100, 2, 110, 12}, 2}});
  damage.beginframe();
  damage.add(background.box, background.fingerprint);
  damage.add({2, 2, 12, 12}, 2);
  std::vector<Rect> rects;
  ASSERT_TRUE(damage.changedsince(2, rects));
  EXPECT_TRUE(rects.empty());
  ASSERT_TRUE(damage.changedsince(1, rects));
  EXPECT_TRUE(covered(rects, 0, 0));
  EXPECT_TRUE(covered(rects, 100 / static_cast<int>(T), 0));
}

TEST(Damage, SpoiledTilesCountAsChangedInThatFrameAlone) {
  kx_2d_damage damage;
  drawframe(damage, {background});
  // Something drawn aside over the corner, then the same frame again.
  damage.spoil({0, 344, 258, 600});
  damage.beginframe();
  damage.add(background.box, background.fingerprint);
  std::vector<Rect> rects;
  ASSERT_TRUE(damage.changedsince(1, rects));
  EXPECT_EQ(area(rects), 17L * 17 * static_cast<long>(T * T));
  EXPECT_TRUE(covered(rects, 0, kx_2d_damage::ROWS - 1));
  EXPECT_TRUE(covered(rects, 16, 21));
  EXPECT_FALSE(covered(rects, 17, 21));
  // The frame drawn over them holds what its fingerprints say: the next one compares as usual.
  damage.endframe();
  damage.beginframe();
  damage.add(background.box, background.fingerprint);
  ASSERT_TRUE(damage.changedsince(1, rects));
  EXPECT_TRUE(rects.empty());
}

TEST(Damage, ScatteredChangesStayWithinTheLimitAndCoverEveryChangedTile) {
  // A changed tile on every other tile of every other row: far more runs than rectangles allowed.
  kx_2d_damage damage;
  std::vector<Item> before{background}, after{background};
  std::vector<std::pair<int, int>> changed;
  for (int row = 0; row < kx_2d_damage::ROWS; row += 2)
    for (int column = 0; column < kx_2d_damage::COLUMNS; column += 2) {
      const Rect box{column * T + 2, row * T + 2, column * T + 6, row * T + 6};
      before.push_back({box, 2});
      after.push_back({box, 3});
      changed.emplace_back(column, row);
    }
  drawframe(damage, before);
  damage.beginframe();
  for (const Item& item : after) damage.add(item.box, item.fingerprint);
  std::vector<Rect> rects;
  ASSERT_TRUE(damage.changedsince(1, rects));
  EXPECT_LE(rects.size(), static_cast<std::size_t>(kx_2d_damage::MAXRECTS));
  for (const auto& [column, row] : changed) EXPECT_TRUE(covered(rects, column, row)) << column << ", " << row;
}

}  // namespace

namespace {

TEST(Covering, GrownBoxesAreCoveredByRectanglesThatDoNotOverlap) {
  // Two boxes whose grown tiles meet, and one at the corner whose growth is cut by the picture's edge.
  const std::vector<Rect> boxes{{40, 40, 50, 50}, {70, 60, 75, 90}, {790, 590, 800, 600}};
  std::vector<Rect> rects;
  kx_2d_damage::covering(boxes, 1, rects);
  long sum = 0;
  for (std::size_t i = 0; i < rects.size(); ++i) {
    sum += area({rects[i]});
    for (std::size_t j = i + 1; j < rects.size(); ++j) {
      const Rect& a = rects[i];
      const Rect& b = rects[j];
      EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom) << i << ", " << j;
    }
  }
  // Tiles 1..4 x 1..6 for the first two (columns 2..3 x 2..3 and 3..5 x 2..6, grown), and 48..49 x 35..37.
  EXPECT_TRUE(covered(rects, 1, 1));
  EXPECT_TRUE(covered(rects, 5, 6));
  EXPECT_TRUE(covered(rects, 49, 37));
  EXPECT_TRUE(covered(rects, 48, 35));
  EXPECT_FALSE(covered(rects, 47, 37));
  EXPECT_FALSE(covered(rects, 10, 10));
  EXPECT_LE(sum, static_cast<long>((5 * 7 + 2 * 3) * T * T));
}

}  // namespace

namespace {

TEST(Covering, ABoxJustOffThePictureReachesOntoItWhenGrown) {
  std::vector<Rect> rects;
  kx_2d_damage::covering({{-17, 100, -1, 110}}, 1, rects);
  EXPECT_TRUE(covered(rects, 0, 100 / static_cast<int>(T)));
  kx_2d_damage::covering({{-17, 100, -1, 110}}, 0, rects);
  EXPECT_TRUE(rects.empty());
  kx_2d_damage::covering({{-40, 100, -33, 110}}, 1, rects);
  EXPECT_TRUE(rects.empty());
}

}  // namespace
