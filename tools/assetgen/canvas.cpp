// Painting, compositing and edge bleeding for the generator's pictures.
#include "canvas.h"

#include <algorithm>

// Every channel, alpha included, moves linearly from x at t = 0 to y at t = 1; values of t outside
// 0..1 extrapolate.
rgba mix(const rgba& x, const rgba& y, float t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

rgba over(const rgba& top, const rgba& bottom) {
  // Combined alpha; for example, top 0.5 over bottom 0.5 gives 0.75.
  float a = top.a + bottom.a * (1 - top.a);
  // With both inputs fully transparent there is no weight to divide by, so the bottom's colour is
  // kept at zero alpha, which keeps colours that bleed has already spread.
  if (a <= 0) return {bottom.r, bottom.g, bottom.b, 0};
  // Each channel is the alpha-weighted mix of the two, divided by the combined alpha so the result
  // stays straight rather than premultiplied.
  auto ch = [&](float t, float b) { return (t * top.a + b * bottom.a * (1 - top.a)) / a; };
  return {ch(top.r, bottom.r), ch(top.g, bottom.g), ch(top.b, bottom.b), a};
}

canvas::canvas(int width, int height) : w(width), h(height), px(static_cast<size_t>(width) * height) {}

void canvas::paint(int x0, int y0, int cw, int ch, int n, const std::function<rgba(float, float)>& fn) {
  // With n = 4, samples fall at offsets 0.125, 0.375, 0.625 and 0.875 inside each pixel.
  const float step = 1.0f / n;
  for (int y = 0; y < ch; ++y) {
    for (int x = 0; x < cw; ++x) {
      // Average premultiplied, so that transparent samples add no colour.
      float r = 0, g = 0, b = 0, a = 0;
      for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
          rgba s = fn(x + (i + 0.5f) * step, y + (j + 0.5f) * step);
          r += s.r * s.a;
          g += s.g * s.a;
          b += s.b * s.a;
          a += s.a;
        }
      }
      // Colour is divided by the summed alpha, not the sample count, so a pixel half covered by
      // opaque red becomes full red at alpha 0.5; with no coverage it stays transparent black.
      rgba c{0, 0, 0, a / (n * n)};
      if (a > 0) c = {r / a, g / a, b / a, c.a};
      int px_ = x0 + x, py_ = y0 + y;
      // Pixels off the canvas are dropped after sampling, so the rectangle may hang over any edge.
      if (px_ < 0 || py_ < 0 || px_ >= w || py_ >= h) continue;
      at(px_, py_) = over(c, at(px_, py_));
    }
  }
}

void canvas::blit(const canvas& src, int x, int y) {
  for (int j = 0; j < src.height(); ++j) {
    for (int i = 0; i < src.width(); ++i) {
      int tx = x + i, ty = y + j;
      if (tx < 0 || ty < 0 || tx >= w || ty >= h) continue;
      at(tx, ty) = over(src.at(i, j), at(tx, ty));
    }
  }
}

void canvas::bleed(int cell_w, int cell_h) {
  // A cell size of zero or less makes the whole picture one cell.
  if (cell_w <= 0) cell_w = w;
  if (cell_h <= 0) cell_h = h;
  // A few rounds of growing the visible colours outwards are enough for bilinear filtering.
  for (int round = 0; round < 4; ++round) {
    std::vector<rgba> next = px;
    std::vector<char> known(px.size());
    // A pixel counts as known if it is visible or a previous round already gave it colour, so each
    // round grows the coloured border by one pixel.
    for (size_t i = 0; i < px.size(); ++i) known[i] = px[i].a > 0 || px[i].r + px[i].g + px[i].b > 0;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        if (known[static_cast<size_t>(y) * w + x]) continue;
        float r = 0, g = 0, b = 0, n = 0;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
            // Neighbours in another cell are ignored; cells are aligned to the picture's top-left
            // corner.
            if (nx / cell_w != x / cell_w || ny / cell_h != y / cell_h) continue;
            size_t k = static_cast<size_t>(ny) * w + nx;
            if (!known[k]) continue;
            r += px[k].r;
            g += px[k].g;
            b += px[k].b;
            n += 1;
          }
        }
        // The pixel takes the mean colour of its known neighbours but stays fully transparent; a
        // pixel with no known neighbour waits for a later round.
        if (n > 0) next[static_cast<size_t>(y) * w + x] = {r / n, g / n, b / n, 0};
      }
    }
    // Every round reads only the previous round's pixels, so growth is exactly one pixel per
    // round.
    px = std::move(next);
  }
}

void canvas::fade(float factor) {
  // Alpha is clamped, so factors above 1 saturate at full opacity.
  for (auto& p : px) p.a = std::clamp(p.a * factor, 0.0f, 1.0f);
}
