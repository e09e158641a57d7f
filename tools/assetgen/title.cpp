// The logo: bold DejaVu letters inflated into jelly, in the three blob colours, bouncing on a line.
#include "title.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "distance.h"
#include "fontface.h"
#include "jelly.h"
#include "shapes.h"

using namespace shapes;

namespace title {

namespace {

// The logo is drawn stretched from 255 x 128 to 541 x 247; it is designed at that size.
constexpr float screen_w = 541, screen_h = 247;
constexpr float used_w = 255, used_h = 128;
// Below this line (screen pixels) the first menu entry is printed: the logo stays above it.
constexpr float bottom_limit = 205;

struct placed {
  std::unique_ptr<distancemap> sdf;
  float x = 0, y = 0;    // screen position of the map's top-left corner
  float scale = 1;       // screen pixels per map pixel
  float squeeze = 1;     // horizontal
  float angle = 0;       // radians, about the letter's centre
  float cx = 0, cy = 0;  // centre, screen pixels
  jellylook look;

  float distance(float sx, float sy) const {
    float dx = sx - cx, dy = sy - cy;
    float c = std::cos(-angle), s = std::sin(-angle);
    float rx = dx * c - dy * s, ry = dx * s + dy * c;
    float mx = (cx - x + rx / squeeze) / scale, my = (cy - y + ry) / scale;
    return sdf->sample(mx, my) * scale;
  }
};

jellylook colour_look(int k) {
  jellylook j;
  switch (k % 3) {
    case 0:
      j.deep = hex(0x8a0a22);
      j.base = hex(0xe8243e);
      j.light = hex(0xff8a7a);
      j.glow = hex(0xff6a40);
      break;
    case 1:
      j.deep = hex(0xc0660a);
      j.base = hex(0xfac820);
      j.light = hex(0xfff4a0);
      j.glow = hex(0xffe870);
      break;
    default:
      j.deep = hex(0x10308e);
      j.base = hex(0x2e7cf4);
      j.light = hex(0x9ad0ff);
      j.glow = hex(0x5ad8ff);
      break;
  }
  j.outline = hex(0x12081e);
  j.bevel = 17;
  j.outline_width = 1.6f;
  return j;
}

}  // namespace

canvas picture() {
  const fontface face("DejaVuSans-Bold.ttf");
  const std::string word = "Wobblix";
  const float map_scale = 0.5f;  // screen pixels per map pixel: maps at twice the screen size
  const float squeeze = 0.7f;
  const float spacing = -5;
  // The word fills the width the logo is drawn at, with room left for its outline and halo.
  float em = 180;
  {
    float width = 0;
    for (char c : word) width += face.glyph(static_cast<unsigned char>(c), em).advance * squeeze + spacing;
    em *= (screen_w - 44) / (width - spacing);
  }
  const float inflate = 4;
  const float bounce[] = {4, -6, 2, -8, 3, -5, 5};
  const float tilt[] = {-0.07f, 0.05f, -0.04f, 0.06f, -0.03f, 0.08f, -0.06f};

  std::vector<placed> letters;
  float pen = 0;
  std::vector<float> pens;
  std::vector<glyphimage> glyphs;
  for (char c : word) {
    glyphs.push_back(face.glyph(static_cast<unsigned char>(c), em / map_scale));
    pens.push_back(pen);
    pen += glyphs.back().advance * map_scale * squeeze + spacing;
  }
  const float total = pen - spacing;
  const float left = (screen_w - total) / 2;
  const float cap = glyphs[0].top * map_scale;  // 'W' stands on the baseline with cap height
  // Centred between the top and the line the menu needs free.
  const float baseline = (bottom_limit + cap) / 2 + 4;
  for (size_t i = 0; i < word.size(); ++i) {
    const glyphimage& g = glyphs[i];
    // Pad the coverage so the inflated letter and its outline stay inside the map.
    coverage padded;
    const int pad = 40;
    padded.width = g.cov.width + 2 * pad;
    padded.height = g.cov.height + 2 * pad;
    padded.value.assign(static_cast<size_t>(padded.width) * padded.height, 0);
    for (int y = 0; y < g.cov.height; ++y)
      for (int x = 0; x < g.cov.width; ++x)
        padded.value[static_cast<size_t>(y + pad) * padded.width + x + pad] = g.cov.at(x, y);
    placed p;
    p.sdf = std::make_unique<distancemap>(padded);
    p.scale = map_scale;
    p.squeeze = squeeze;
    p.angle = tilt[i];
    p.x = left + pens[i] + (g.left - pad) * map_scale * squeeze;
    p.y = baseline + bounce[i] - (g.top + pad) * map_scale;
    p.cx = p.x + padded.width * map_scale * squeeze / 2;
    p.cy = p.y + padded.height * map_scale / 2;
    // x of the map is squeezed: undo it in distance() by mapping through the centre.
    p.x = p.cx - padded.width * map_scale / 2;
    p.look = colour_look(static_cast<int>(i));
    letters.push_back(std::move(p));
  }

  canvas out(256, 128);
  out.paint(0, 0, 256, 128, 4, [&](float tx, float ty) {
    if (tx >= used_w) return rgba{};
    const float sx = tx * screen_w / used_w, sy = ty * screen_h / used_h;
    float d[7];
    float all = 1e9f, shadow = 1e9f;
    for (size_t i = 0; i < letters.size(); ++i) {
      d[i] = letters[i].distance(sx, sy) - inflate;
      all = std::min(all, d[i]);
      shadow = std::min(shadow, letters[i].distance(sx - 5, sy - 8) - inflate);
    }
    // A soft halo so the logo lifts off the dark title screen, then a deep shadow.
    rgba p{0.55f, 0.5f, 1.0f, 0.22f * (1 - smoothstep(0, 26, all))};
    p = over(rgba{0.02f, 0.0f, 0.06f, 0.6f * (1 - smoothstep(-4, 7, shadow))}, p);
    // One thick outline around the whole word binds the letters together.
    p = over(rgba{0.07f, 0.03f, 0.13f, 1 - smoothstep(4.5f, 6.0f, all)}, p);
    for (size_t i = 0; i < letters.size(); ++i) {
      if (d[i] > 1) continue;
      const placed& l = letters[i];
      distancefn fn = [&](float x, float y) { return l.distance(x, y) - inflate; };
      p = over(shade_jelly(fn, sx, sy, l.look), p);
    }
    // Nothing may cross the lower edge of the area the game draws from.
    p.a *= 1 - smoothstep(used_h - 3, used_h - 1, ty);
    return p;
  });
  return out;
}

}  // namespace title
