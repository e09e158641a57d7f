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
  int cell;         // cell size in pixels
  float advance;    // the narrowest advance the game prints the font with
  float em;         // type size in pixels
  float baseline;   // from the top of the cell
  float outline;    // outline radius in pixels
  float shadow;     // shadow offset in pixels (right and down)
  float shadow_alpha;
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

canvas sheet(const spec& f) {
  const fontface face("DejaVuSansMono-Bold.ttf");
  canvas out(16 * f.cell, 16 * f.cell);
  const int n = f.cell * S;
  const float cap = face.glyph('H', f.em).top / 1.0f;  // cap height in pixels
  for (unsigned code = 33; code < 127; ++code) {
    glyphimage g = face.glyph(code, f.em * S);
    // Centre the ink in the advance; squeeze only the glyphs that would not fit with their outline.
    const float ink_w = g.cov.width / float(S);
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
    const int off = static_cast<int>(std::lround(f.shadow * S));
    const int col = code % 16, row = code / 16;
    out.paint(col * f.cell, row * f.cell, f.cell, f.cell, S, [&](float x, float y) {
      int X = std::min(n - 1, static_cast<int>(x * S)), Y = std::min(n - 1, static_cast<int>(y * S));
      auto at = [&](const std::vector<float>& m, int xx, int yy) {
        if (xx < 0 || yy < 0 || xx >= n || yy >= n) return 0.0f;
        return m[static_cast<size_t>(yy) * n + xx];
      };
      float fa = at(fill, X, Y), oa = at(outline, X, Y), sa = at(outline, X - off, Y - off);
      float t = shapes::clamp01((y - (f.baseline - cap)) / cap);
      float shade = shapes::lerp(f.shade_top, f.shade_bottom, t);
      rgba p{0, 0, 0, sa * f.shadow_alpha};
      p = over(rgba{0.02f, 0.02f, 0.04f, oa}, p);
      p = over(rgba{shade, shade, shade, fa}, p);
      return p;
    });
  }
  return out;
}

}  // namespace

canvas small() { return sheet({16, 9, 12.5f, 12, 1.0f, 0.0f, 0.0f, 1.0f, 0.93f}); }

canvas big() { return sheet({32, 17, 23.0f, 24, 1.5f, 1.0f, 0.55f, 1.0f, 0.72f}); }

}  // namespace fonts
