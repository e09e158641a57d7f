// Tile fingerprints of drawn frames, compared to find the rectangles that must be drawn again.
#include "engine/kx_2d_damage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Tile index range touched by [low, high] along an axis of count tiles, or by a hair's breadth
// more, so that rounding when pixels are cut out never puts a pixel in a tile its quads missed;
// grown by grow tiles each way, then cut to the picture: empty when nothing of it lies there.
void tilespan(float low, float high, int count, int grow, int& first, int& last) {
  constexpr float HAIR = 0.01f;  // game pixels
  const float size = static_cast<float>(kx_2d_damage::TILE);
  first = std::max(0, static_cast<int>(std::floor((low - HAIR) / size)) - grow);
  last = std::min(count - 1, static_cast<int>(std::floor((high + HAIR) / size)) + grow);
}

// Calls visit with the index of every tile the box touches, grown by grow tiles each way.
template <typename Visit>
void eachtile(const kx_2d_damage::Rect& box, int grow, Visit visit) {
  int left = 0, right = 0, top = 0, bottom = 0;
  tilespan(box.left, box.right, kx_2d_damage::COLUMNS, grow, left, right);
  tilespan(box.top, box.bottom, kx_2d_damage::ROWS, grow, top, bottom);
  for (int row = top; row <= bottom; ++row)
    for (int col = left; col <= right; ++col) visit(kx_2d_damage::tile(row, col));
}

struct Span {
  int top, bottom, left, right;  // tiles, inclusive
  long area() const { return static_cast<long>(bottom - top + 1) * (right - left + 1); }
};

kx_2d_damage::Rect torect(const Span& s) {
  const auto t = static_cast<float>(kx_2d_damage::TILE);
  return {s.left * t, s.top * t, (s.right + 1) * t, (s.bottom + 1) * t};
}

// Runs of changed tiles in each row, joined downwards where a run below spans the same columns.
std::vector<Span> runs(const std::vector<bool>& changed) {
  std::vector<Span> spans;
  std::vector<std::size_t> open;  // spans that reached the previous row
  for (int row = 0; row < kx_2d_damage::ROWS; ++row) {
    std::vector<std::size_t> reached;
    for (int col = 0; col < kx_2d_damage::COLUMNS;) {
      if (!changed[kx_2d_damage::tile(row, col)]) {
        ++col;
        continue;
      }
      int end = col;
      while (end + 1 < kx_2d_damage::COLUMNS && changed[kx_2d_damage::tile(row, end + 1)]) ++end;
      auto above = std::find_if(open.begin(), open.end(), [&](std::size_t i) {
        return spans[i].left == col && spans[i].right == end && spans[i].bottom == row - 1;
      });
      if (above != open.end()) {
        spans[*above].bottom = row;
        reached.push_back(*above);
      } else {
        spans.push_back({row, row, col, end});
        reached.push_back(spans.size() - 1);
      }
      col = end + 1;
    }
    open = std::move(reached);
  }
  return spans;
}

// Too many runs: one band per row from its first to its last changed tile, then neighbouring
// bands joined where that adds the least area, until few enough remain.
std::vector<Span> bands(const std::vector<bool>& changed, std::size_t most) {
  std::vector<Span> spans;
  for (int row = 0; row < kx_2d_damage::ROWS; ++row) {
    int left = kx_2d_damage::COLUMNS;
    int right = -1;
    for (int col = 0; col < kx_2d_damage::COLUMNS; ++col) {
      if (!changed[kx_2d_damage::tile(row, col)]) continue;
      left = std::min(left, col);
      right = col;
    }
    if (right >= 0) spans.push_back({row, row, left, right});
  }
  while (spans.size() > most) {
    std::size_t best = 0;
    long bestgain = -1;
    for (std::size_t i = 0; i + 1 < spans.size(); ++i) {
      const Span joined{spans[i].top, spans[i + 1].bottom, std::min(spans[i].left, spans[i + 1].left),
                        std::max(spans[i].right, spans[i + 1].right)};
      const long gain = joined.area() - spans[i].area() - spans[i + 1].area();
      if (bestgain < 0 || gain < bestgain) {
        bestgain = gain;
        best = i;
      }
    }
    Span& a = spans[best];
    const Span& b = spans[best + 1];
    a = {a.top, b.bottom, std::min(a.left, b.left), std::max(a.right, b.right)};
    spans.erase(spans.begin() + static_cast<std::ptrdiff_t>(best) + 1);
  }
  return spans;
}

}  // namespace

void kx_2d_damage::beginframe() { current.fill(0); }

void kx_2d_damage::add(const Rect& box, std::uint64_t fingerprint) {
  eachtile(box, 0, [&](std::size_t i) { current[i] = mix(current[i], &fingerprint, sizeof fingerprint); });
}

void kx_2d_damage::spoil(const Rect& box) {
  eachtile(box, 0, [&](std::size_t i) { spoiled[i] = true; });
}

void kx_2d_damage::endframe() {
  spoiled.fill(false);
  newest = (newest + 1) % KEPT;
  kept[static_cast<std::size_t>(newest)] = current;
  known = std::min(known + 1, KEPT);
}

void kx_2d_damage::forget() {
  known = 0;
  spoiled.fill(false);
}

bool kx_2d_damage::changedsince(int age, std::vector<Rect>& changed) const {
  changed.clear();
  if (age < 1 || age > known) return false;
  const Grid& then = kept[static_cast<std::size_t>((newest - (age - 1) + KEPT) % KEPT)];
  std::vector<bool> differs(current.size());
  bool any = false;
  for (std::size_t i = 0; i < current.size(); ++i) {
    differs[i] = current[i] != then[i] || spoiled[i];
    any = any || differs[i];
  }
  if (any) rectsfor(differs, changed);
  return true;
}

void kx_2d_damage::rectsfor(const std::vector<bool>& marked, std::vector<Rect>& out) {
  out.clear();
  std::vector<Span> spans = runs(marked);
  if (spans.size() > MAXRECTS) spans = bands(marked, MAXRECTS);
  for (const Span& s : spans) out.push_back(torect(s));
}

void kx_2d_damage::covering(const std::vector<Rect>& boxes, int grow, std::vector<Rect>& out) {
  std::vector<bool> marked(TILES);
  for (const Rect& box : boxes) eachtile(box, grow, [&](std::size_t i) { marked[i] = true; });
  rectsfor(marked, out);
}

std::uint64_t kx_2d_damage::mix(std::uint64_t fingerprint, const void* bytes, std::size_t count) {
  // Eight bytes at a time, each multiplied in and turned, then a final stir so that nearby inputs
  // spread over all bits: a frame mixes tens of thousands of times.
  constexpr std::uint64_t K = 0x9e3779b97f4a7c15ULL;
  const auto* p = static_cast<const unsigned char*>(bytes);
  std::uint64_t h = fingerprint ^ (count * K);
  for (std::size_t i = 0; i < count; i += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, p + i, std::min<std::size_t>(8, count - i));
    h = (h ^ word) * K;
    h ^= h >> 29;
  }
  h ^= h >> 32;
  h *= 0xff51afd7ed558ccdULL;
  h ^= h >> 29;
  return h;
}
