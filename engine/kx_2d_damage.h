// Which parts of the game picture changed since an earlier frame, from what each frame drew.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// The picture is cut into tiles. Each tile keeps one fingerprint of everything drawn over it,
// in order: a tile whose fingerprint matches the frame the back buffer still holds needs no
// drawing, because the same things were drawn over its pixels in the same order. A pixel
// belongs to the tile its centre lies in, and nothing drawn covers a pixel whose centre lies
// outside the drawing's box, so a drawing counts for every tile its box touches.
class kx_2d_damage {
 public:
  static constexpr int TILE = 16;  // game pixels
  // Enough for the widest view; in a narrower one the columns past its edge stay unchanged.
  static constexpr int COLUMNS = (1600 + TILE - 1) / TILE;
  static constexpr int ROWS = (600 + TILE - 1) / TILE;
  // Frames kept for comparison: enough for a back buffer two or three frames old.
  static constexpr int KEPT = 3;
  static constexpr std::size_t TILES = static_cast<std::size_t>(COLUMNS) * ROWS;
  // The index of a tile in a row-by-row list of all of them.
  static constexpr std::size_t tile(int row, int column) {
    return static_cast<std::size_t>(row) * COLUMNS + static_cast<std::size_t>(column);
  }

  struct Rect {
    float left, top, right, bottom;  // game coordinates
  };

  // A new frame: every tile starts empty.
  void beginframe();
  // Something drawn over box, described by its fingerprint.
  void add(const Rect& box, std::uint64_t fingerprint);
  // Pixels under box were drawn over in this frame outside what add describes (a picture drawn
  // aside, to be copied): its tiles count as changed, whatever their fingerprints.
  void spoil(const Rect& box);
  // The frame is complete: it becomes the newest kept one.
  void endframe();
  // What the kept frames hold can no longer be trusted (a picture or the view changed).
  void forget();

  // The tile-aligned rectangles whose pixels differ from the frame age frames back (1: the last
  // one), that do not overlap: fewest for the tiles, at most MAXRECTS. False when that frame is
  // not known.
  static constexpr int MAXRECTS = 128;
  bool changedsince(int age, std::vector<Rect>& changed) const;

  // Tile rectangles that do not overlap, covering every box grown by grow whole tiles each way,
  // at most MAXRECTS of them.
  static void covering(const std::vector<Rect>& boxes, int grow, std::vector<Rect>& out);

  // Mixes more bytes into a fingerprint.
  static std::uint64_t mix(std::uint64_t fingerprint, const void* bytes, std::size_t count);

 private:
  // The rectangles for the tiles marked in a mask of COLUMNS x ROWS.
  static void rectsfor(const std::vector<bool>& marked, std::vector<Rect>& out);

  using Grid = std::array<std::uint64_t, TILES>;
  Grid current{};
  std::array<bool, TILES> spoiled{};
  std::array<Grid, KEPT> kept{};
  int known = 0;   // how many kept frames are trustworthy
  int newest = 0;  // the index of the last kept frame
};
