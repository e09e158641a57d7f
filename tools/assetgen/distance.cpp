// Exact Euclidean distance transform (two 1D passes of lower envelopes of parabolas).
#include "distance.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Squared distance given to pixels outside the set: larger than any real squared distance, yet
// finite, so the intersection arithmetic stays ordinary numbers.
constexpr float far_away = 1e12f;

// Squared distance transform of one line, in place.
void line_transform(std::vector<float>& f, int n, std::vector<float>& d, std::vector<int>& v, std::vector<float>& z) {
  // k indexes the rightmost parabola of the lower envelope, v holds vertex positions and z the
  // boundaries between their segments, which is why z needs n + 1 entries.
  int k = 0;
  v[0] = 0;
  z[0] = -std::numeric_limits<float>::infinity();
  z[1] = std::numeric_limits<float>::infinity();
  for (int q = 1; q < n; ++q) {
    float s;
    while (true) {
      // Position where the parabola rooted at q crosses the one rooted at v[k].
      s = ((f[q] + q * float(q)) - (f[v[k]] + v[k] * float(v[k]))) / (2.0f * q - 2.0f * v[k]);
      // A crossing at or left of where v[k]'s segment begins means v[k] is hidden entirely, so it
      // is dropped and the test repeats.
      if (s <= z[k] && k > 0) {
        --k;
        continue;
      }
      break;
    }
    ++k;
    v[k] = q;
    z[k] = s;
    z[k + 1] = std::numeric_limits<float>::infinity();
  }
  k = 0;
  // The second pass walks the envelope left to right, taking each q from the parabola whose
  // segment contains it.
  for (int q = 0; q < n; ++q) {
    while (z[k + 1] < q) ++k;
    // The value is (q - v)^2 + f(v); for example, a set pixel at 3 gives 4 at q = 5.
    d[q] = (q - v[k]) * float(q - v[k]) + f[v[k]];
  }
  for (int q = 0; q < n; ++q) f[q] = d[q];
}

// Distance from every pixel to the nearest pixel where mask is set.
std::vector<float> transform(const std::vector<char>& mask, int w, int h) {
  std::vector<float> grid(mask.size());
  for (size_t i = 0; i < mask.size(); ++i) grid[i] = mask[i] ? 0.0f : far_away;
  // The scratch buffers are sized for the longer side and reused by every column and row.
  const int n = std::max(w, h);
  std::vector<float> f(n), d(n), z(n + 1);
  std::vector<int> v(n);
  // Columns are done first, then rows over the column results; the square root waits until the row
  // pass because both passes work on squared distances.
  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < h; ++y) f[y] = grid[static_cast<size_t>(y) * w + x];
    line_transform(f, h, d, v, z);
    for (int y = 0; y < h; ++y) grid[static_cast<size_t>(y) * w + x] = f[y];
  }
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) f[x] = grid[static_cast<size_t>(y) * w + x];
    line_transform(f, w, d, v, z);
    for (int x = 0; x < w; ++x) grid[static_cast<size_t>(y) * w + x] = std::sqrt(f[x]);
  }
  return grid;
}

}  // namespace

distancemap::distancemap(const coverage& cov) : width(cov.width), height(cov.height) {
  std::vector<char> in(cov.value.size()), out(cov.value.size());
  for (size_t i = 0; i < cov.value.size(); ++i) {
    // Pixels with at least half coverage count as inside.
    in[i] = cov.value[i] >= 0.5f;
    out[i] = !in[i];
  }
  std::vector<float> to_in = transform(in, width, height), to_out = transform(out, width, height);
  value.resize(cov.value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    // Sub-pixel correction from the coverage of edge pixels.
    float c = cov.value[i];
    // Distances run between pixel centres, minus half a pixel for the edge, then shifted by the
    // coverage. An outside neighbour of the shape (to_in 1) with coverage 0.3 gives 0.5 + 0.2 =
    // 0.7, and an inside edge pixel with coverage 0.8 gives -0.5 - 0.3 = -0.8.
    value[i] = in[i] ? -(to_out[i] - 0.5f) - (c - 0.5f) : (to_in[i] - 0.5f) + (0.5f - c);
  }
}

float distancemap::sample(float x, float y) const {
  // The position is clamped to the span of pixel centres; extra, the distance beyond that span, is
  // added to the edge value.
  float cx = std::clamp(x, 0.5f, width - 0.5f), cy = std::clamp(y, 0.5f, height - 0.5f);
  float extra = std::hypot(x - cx, y - cy);
  cx -= 0.5f;
  cy -= 0.5f;
  // The cap keeps x0 + 1 and y0 + 1 inside the map at the right and bottom edges.
  int x0 = std::min(static_cast<int>(cx), width - 2), y0 = std::min(static_cast<int>(cy), height - 2);
  float fx = cx - x0, fy = cy - y0;
  auto at = [&](int xx, int yy) { return value[static_cast<size_t>(yy) * width + xx]; };
  float a = at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx;
  float b = at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx;
  return a * (1 - fy) + b * fy + extra;
}
