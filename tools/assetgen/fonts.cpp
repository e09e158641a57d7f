// Font sheets: DejaVu Sans Mono Bold glyphs, white with a dark outline and a soft shadow.
#include "fonts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "fontface.h"
#include "shapes.h"

namespace fonts {

namespace {

constexpr int S = 4;  // supersampling per axis

struct spec {
  int cell;        // cell size in pixels
  float advance;   // the narrowest advance the game prints the font with
  float em;        // type size in pixels
  float baseline;  // from the top of the cell
  float outline;   // outline radius in pixels
  float shadow;    // shadow offset in pixels (right and down)
  float shadow_alpha;
  float shadow_blur;              // softness of the shadow in pixels
  float shade_top, shade_bottom;  // fill brightness at cap height and at the baseline
};

// Dilates a coverage map by a disk of radius r (in map pixels).
std::vector<float> dilate(const std::vector<float>& cov, int n, float r) {
  std::vector<float> out(cov.size(), 0);
  const int ri = static_cast<int>(std::ceil(r));
  std::vector<std::pair<int, int>> disk;
  std::vector<float> weight;
  for (int dy = -ri; dy <= ri; ++dy)
    for (int dx = -ri; dx <= ri; ++dx) {
      float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
      if (d <= r + 0.5f) {
        disk.push_back({dx, dy});
        weight.push_back(shapes::clamp01(r + 0.5f - d));  // soft disk edge
      }
    }
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      float m = 0;
      for (size_t k = 0; k < disk.size(); ++k) {
        int sx = x + disk[k].first, sy = y + disk[k].second;
        if (sx < 0 || sy < 0 || sx >= n || sy >= n) continue;
        m = std::max(m, cov[static_cast<size_t>(sy) * n + sx] * weight[k]);
      }
      out[static_cast<size_t>(y) * n + x] = m;
    }
  return out;
}

// A separable box blur of radius r (map pixels), run twice for a softer, rounder falloff.
std::vector<float> blur(std::vector<float> m, int n, int r) {
  if (r <= 0) return m;
  std::vector<float> t(m.size());
  for (int pass = 0; pass < 2; ++pass) {
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        float sum = 0;
        for (int k = -r; k <= r; ++k) {
          int xx = x + k;
          if (xx >= 0 && xx < n) sum += m[static_cast<size_t>(y) * n + xx];
        }
        t[static_cast<size_t>(y) * n + x] = sum / (2 * r + 1);
      }
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        float sum = 0;
        for (int k = -r; k <= r; ++k) {
          int yy = y + k;
          if (yy >= 0 && yy < n) sum += t[static_cast<size_t>(yy) * n + x];
        }
        m[static_cast<size_t>(y) * n + x] = sum / (2 * r + 1);
      }
  }
  return m;
}

canvas sheet(const spec& f) {
  const fontface face("DejaVuSansMono-Bold.ttf");
  canvas out(16 * f.cell, 16 * f.cell);
  const int n = f.cell * S;
  const float cap = face.glyph('H', f.em).top / 1.0f;  // cap height in pixels
  for (unsigned code = 33; code < 127; ++code) {
    glyphimage g = face.glyph(code, f.em * S);
    // Centre the ink in the advance; squeeze only the glyphs that would not fit with their outline.
    const float ink_w = g.cov.width / float(S);
    // The shadow's soft edge is cut at the advance, where the next letter's outline covers it.
    const float room = f.advance - 2 * f.outline - f.shadow - 0.25f;
    const float xscale = ink_w > room ? room / ink_w : 1.0f;
    float ink_left = (f.advance - f.shadow) / 2 - ink_w * xscale / 2;
    // Keep the font's own horizontal placement for narrow marks like '.' and ',' only where it fits.
    const float designed = (f.advance - g.advance / S) / 2 + g.left / float(S);
    if (xscale == 1.0f)
      ink_left = std::clamp(designed, f.outline + 0.1f, f.advance - f.shadow - f.outline - ink_w - 0.1f);
    std::vector<float> fill(static_cast<size_t>(n) * n, 0);
    for (int Y = 0; Y < n; ++Y)
      for (int X = 0; X < n; ++X) {
        float u = (X + 0.5f) / S, v = (Y + 0.5f) / S;
        float gx = (u - ink_left) / xscale * S;
        float gy = (v - f.baseline) * S + g.top;
        fill[static_cast<size_t>(Y) * n + X] = g.cov.sample(gx, gy);
      }
    std::vector<float> outline = dilate(fill, n, f.outline * S);
    const std::vector<float> shadow = blur(outline, n, static_cast<int>(std::lround(f.shadow_blur * S / 2)));
    const int off = static_cast<int>(std::lround(f.shadow * S));
    const int col = code % 16, row = code / 16;
    out.paint(col * f.cell, row * f.cell, f.cell, f.cell, S, [&](float x, float y) {
      int X = std::min(n - 1, static_cast<int>(x * S)), Y = std::min(n - 1, static_cast<int>(y * S));
      auto at = [&](const std::vector<float>& m, int xx, int yy) {
        if (xx < 0 || yy < 0 || xx >= n || yy >= n) return 0.0f;
        return m[static_cast<size_t>(yy) * n + xx];
      };
      float fa = at(fill, X, Y), oa = at(outline, X, Y), sa = at(shadow, X - off, Y - off);
      float t = shapes::clamp01((y - (f.baseline - cap)) / cap);
      float shade = shapes::lerp(f.shade_top, f.shade_bottom, t);
      rgba p{0, 0, 0, std::min(1.0f, sa * 1.3f) * f.shadow_alpha};
      // Anything past the advance would land on the next character.
      if (x >= f.advance) p.a = 0;
      p = over(rgba{0.02f, 0.02f, 0.04f, oa}, p);
      p = over(rgba{shade, shade, shade, fa}, p);
      return p;
    });
  }
  return out;
}

// The small font is drawn one texel to one pixel, so it is made at its final size, hinted to the
// pixel grid: as large as the 16-pixel cell and the 9-pixel advance allow. A one-pixel drop shadow
// instead of an outline leaves the letters a pixel more on each side.
canvas pixelsheet() {
  const fontface face("DejaVuSansMono-Bold.ttf");
  constexpr int CELL = 16, ADVANCE = 9, BASELINE = 12;
  constexpr float WIDTHSIZE = 13.0f, HEIGHTSIZE = 15.0f;
  canvas out(16 * CELL, 16 * CELL);
  for (unsigned code = 33; code < 127; ++code) {
    // The widest letters are narrowed and the few glyphs that reach past the cell (brackets,
    // bars) made shorter, each only as far as it must.
    float w = WIDTHSIZE, h = HEIGHTSIZE;
    glyphimage g = face.hinted(code, w, h);
    while (g.cov.width > ADVANCE - 1 && w > 6) g = face.hinted(code, w -= 0.25f, h);
    while ((BASELINE - g.top < 0 || BASELINE - g.top + g.cov.height > CELL - 1) && h > 8)
      g = face.hinted(code, w, h -= 0.25f);
    // Centred in the advance on whole pixels; narrow marks like '.' and ',' keep the face's own place.
    int left = (ADVANCE - 1 - g.cov.width + 1) / 2;
    if (g.cov.width <= 3) left = static_cast<int>(std::lround((ADVANCE - g.advance) / 2 + g.left));
    left = std::clamp(left, 0, ADVANCE - 1 - g.cov.width);
    const int top = BASELINE - g.top;
    std::vector<float> fill(static_cast<size_t>(CELL) * CELL, 0);
    for (int y = 0; y < g.cov.height; ++y)
      for (int x = 0; x < g.cov.width; ++x) {
        const int X = left + x, Y = top + y;
        if (X >= 0 && Y >= 0 && X < CELL && Y < CELL) fill[static_cast<size_t>(Y) * CELL + X] = g.cov.at(x, y);
      }
    auto at = [&](int x, int y) {
      if (x < 0 || y < 0 || x >= CELL || y >= CELL) return 0.0f;
      return fill[static_cast<size_t>(y) * CELL + x];
    };
    const int col = code % 16, row = code / 16;
    for (int y = 0; y < CELL; ++y)
      for (int x = 0; x < CELL; ++x) {
        // The shadow falls one pixel down and right, with a faint halo so thin strokes keep an edge
        // on light ground too.
        float sh = at(x - 1, y - 1);
        float halo = std::max({at(x - 1, y), at(x, y - 1), at(x + 1, y), at(x, y + 1)}) * 0.45f;
        float o = std::max(sh * 0.9f, halo);
        if (x >= ADVANCE) o = 0;
        const float f = at(x, y);
        // White, shading a touch darker towards the BASELINE.
        const float shade = shapes::lerp(1.0f, 0.86f, shapes::clamp01((y - 2.0f) / (BASELINE - 2.0f)));
        rgba p{0.02f, 0.02f, 0.06f, o};
        p = over(rgba{shade, shade, shade, f}, p);
        out.at(col * CELL + x, row * CELL + y) = p;
      }
  }
  out.bleed(CELL, CELL);
  return out;
}

}  // namespace

canvas small() { return pixelsheet(); }

// Floating scores and event texts rise over the blobs in this font: a firm dark outline and a soft
// shadow keep them readable on any colour.
canvas big() { return sheet({32, 17, 23.0f, 24, 2.0f, 0.8f, 0.9f, 1.6f, 1.0f, 0.78f}); }

}  // namespace fonts
