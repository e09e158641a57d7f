// Blob sheets: a wobbling jelly dome per cell, with necks that meet the neighbour's neck exactly.
#include "blobs.h"

#include <cmath>

#include "jelly.h"
#include "shapes.h"

using namespace shapes;

namespace blobs {

namespace {

constexpr int cell = 32;
constexpr float centre = 16.0f;

jellylook look_of(colour c) {
  jellylook j;
  switch (c) {
    case colour::red:
      j.deep = hex(0x7a0a1e);
      j.base = hex(0xe0203a);
      j.light = hex(0xff7a6e);
      j.glow = hex(0xff5a3c);
      j.outline = hex(0x3c0210);
      break;
    case colour::yellow:
      j.deep = hex(0xb8620a);
      j.base = hex(0xf7c21c);
      j.light = hex(0xfff08a);
      j.glow = hex(0xffe066);
      j.outline = hex(0x5a2c00);
      break;
    case colour::blue:
      j.deep = hex(0x0c2a8a);
      j.base = hex(0x2a76f0);
      j.light = hex(0x8ac6ff);
      j.glow = hex(0x4ad0ff);
      j.outline = hex(0x06103e);
      break;
  }
  return j;
}

// Distance to a blob in a cell at animation phase phi; each linked side grows a neck that
// leaves the cell as a plain band, identical in both cells of a link, so the seam never shows.
float blob_distance(float x, float y, links l, float phi) {
  float dx = x - centre, dy = y - (centre + 0.4f);
  float theta = std::atan2(dy, dx);
  const float radius = 13.6f * (1 + 0.035f * std::cos(2 * theta - phi)) + 0.35f * std::sin(theta);
  float d = length(dx, dy) - radius;
  const float neck = 9.3f + 0.3f * std::cos(phi);
  const float blend = 5.0f;
  auto join = [&](bool on, float ex, float ey, float seam) {
    if (!on) return;
    float n = segment(x, y, centre, centre, ex, ey) - neck;
    // The fillet fades out towards the seam, where the band alone must decide the shape.
    d = smin(d, n, blend * clamp01(seam / 7.0f));
  };
  join(l.top, centre, -cell, y);
  join(l.bottom, centre, 2 * cell, cell - y);
  join(l.left, -cell, centre, x);
  join(l.right, 2 * cell, centre, cell - x);
  return d;
}

}  // namespace

links links_of_line(int line) {
  // The field's table from joined sides to line, read backwards.
  static const links table[16] = {
      {false, false, false, false}, {true, false, false, false}, {false, false, true, false},
      {false, true, false, false},  {false, false, false, true}, {true, false, false, true},
      {true, false, true, false},   {false, true, false, true},  {false, true, true, false},
      {true, true, false, false},   {false, false, true, true},  {true, false, true, true},
      {true, true, true, false},    {true, true, false, true},   {false, true, true, true},
      {true, true, true, true}};
  return table[line];
}

// Distance to a colour's symbol, centred on the blob's body: an upward triangle for red, a disc for
// yellow, a square for blue. Shapes, not hues, tell the colours apart for players who confuse them.
float symbol_distance(colour c, float x, float y) {
  const float dx = x - centre, dy = y - (centre + 0.4f);
  switch (c) {
    case colour::red: {
      // An equilateral triangle with its point up, corners slightly rounded.
      const float k = std::sqrt(3.0f), r = 5.6f;
      float px = std::fabs(dx) - r, py = -(dy - 1.0f) + r / k;
      if (px + k * py > 0) {
        const float nx = (px - k * py) / 2, ny = (-k * px - py) / 2;
        px = nx;
        py = ny;
      }
      px -= std::clamp(px, -2 * r, 0.0f);
      return -length(px, py) * (py < 0 ? -1.0f : 1.0f) - 0.6f;
    }
    case colour::yellow: return length(dx, dy) - 5.0f;
    case colour::blue: return roundbox(dx, dy, 4.6f, 4.6f, 1.2f);
  }
  return 1e9f;
}

canvas sheet(colour c, bool symbol) {
  canvas out(4 * cell, 16 * cell);
  const jellylook look = look_of(c);
  // Light symbols on the darker red and blue, a dark one on yellow: each keeps its contrast when
  // the hues themselves are hard to tell apart.
  const rgb ink = c == colour::yellow ? hex(0x4a2400) : hex(0xfff6ea);
  const rgb edge = c == colour::yellow ? hex(0xffe890) : look.outline;
  for (int line = 0; line < 16; ++line) {
    const links l = links_of_line(line);
    for (int frame = 0; frame < 4; ++frame) {
      const float phi = frame * pi / 2;
      distancefn sdf = [&](float x, float y) { return blob_distance(x, y, l, phi); };
      out.paint(frame * cell, line * cell, cell, cell, 4, [&](float x, float y) {
        rgba p = shade_jelly(sdf, x, y, look);
        if (!symbol || p.a <= 0) return p;
        // Printed on the body, with a thin edge so it stays crisp when drawn at half size.
        const float d = symbol_distance(c, x, y);
        const float rim = 1 - smoothstep(0.6f, 1.5f, d);
        p = mix(p, rgba{edge.r, edge.g, edge.b, p.a}, rim * 0.7f);
        const float fill = 1 - smoothstep(-0.5f, 0.5f, d);
        return mix(p, rgba{ink.r, ink.g, ink.b, p.a}, fill * 0.92f);
      });
    }
  }
  out.bleed(cell, cell);
  return out;
}

canvas uniblob() {
  canvas out(cell, cell);
  jellylook glass;
  glass.deep = hex(0x8894b0);
  glass.base = hex(0xdce4f4);
  glass.light = hex(0xffffff);
  glass.glow = hex(0xffffff);
  glass.outline = hex(0x39425e);
  glass.body_alpha = 0.42f;
  glass.rim_alpha = 1.0f;
  glass.gloss = 1.25f;
  glass.bevel = 12;
  distancefn sdf = [](float x, float y) { return blob_distance(x, y, {}, 0); };
  out.paint(0, 0, cell, cell, 4, [&](float x, float y) {
    rgba p = shade_jelly(sdf, x, y, glass);
    if (p.a <= 0) return p;
    // A faint rainbow where the glass bends the light, near the lower rim.
    float d = -sdf(x, y);
    float band = smoothstep(1.5f, 3.0f, d) * (1 - smoothstep(3.0f, 5.5f, d)) * smoothstep(12, 26, y);
    float hue = std::atan2(y - 16, x - 16);
    rgba tint{0.5f + 0.5f * std::cos(hue * 2), 0.5f + 0.5f * std::cos(hue * 2 + 2.1f),
              0.5f + 0.5f * std::cos(hue * 2 + 4.2f), p.a};
    p = mix(p, tint, band * 0.35f);
    // Light gathered by the glass shines out at the lower right.
    float caustic = 1 - smoothstep(1.0f, 5.5f, length((x - 20.5f) * 1.2f, y - 22.5f));
    return mix(p, rgba{1, 1, 1, 1}, caustic * 0.55f);
  });
  out.bleed();
  return out;
}

canvas zombieblob() {
  canvas out(cell, cell);
  // Zombies crowd the well late in a game, so they recede: a dark, dull, low-contrast body that
  // the glossy coloured groups stand out from, with a face still plain at a glance.
  jellylook grey;
  grey.deep = hex(0x1d221f);
  grey.base = hex(0x394136);
  grey.light = hex(0x4c5647);
  grey.glow = hex(0x414c3b);
  grey.outline = hex(0x0a0c0b);
  grey.gloss = 0.1f;
  grey.bevel = 15;
  distancefn body = [](float x, float y) {
    // A lumpier, sagging shape than the living blobs, and a little smaller, so the well's
    // dark shows between neighbours and a crowd reads as separate heads, not one slab.
    float base = blob_distance(x, y, {}, 0.0f) + 0.8f;
    return base + (fbm(x * 0.22f, y * 0.22f, 77) - 0.5f) * 2.2f + smoothstep(8, 30, y) * -0.6f;
  };
  out.paint(0, 0, cell, cell, 4, [&](float x, float y) {
    rgba p = shade_jelly(body, x, y, grey);
    if (p.a <= 0) return p;
    // Faintly mottled skin.
    float m = fbm(x * 0.3f, y * 0.3f, 19);
    p = mix(p, rgba{0.17f, 0.2f, 0.15f, p.a}, smoothstep(0.55f, 0.75f, m) * 0.4f);
    p = mix(p, rgba{0.22f, 0.17f, 0.2f, p.a}, smoothstep(0.6f, 0.8f, fbm(x * 0.25f, y * 0.25f, 5)) * 0.3f);
    // Hollow eye sockets with a dull glint.
    for (float ex : {11.0f, 21.5f}) {
      float ey = ex < 16 ? 14.0f : 13.0f;
      float r = ex < 16 ? 4.1f : 3.5f;
      float de = length(x - ex, (y - ey) * 1.15f) - r;
      float socket = 1 - smoothstep(-0.6f, 0.6f, de);
      p = mix(p, rgba{0.05f, 0.055f, 0.05f, 1}, socket * 0.92f);
      float pupil = 1 - smoothstep(0.3f, 1.2f, length(x - ex + 0.6f, y - ey + 0.4f));
      p = mix(p, rgba{0.42f, 0.52f, 0.24f, 1}, pupil * socket * 0.8f);
    }
    // A stitched, crooked mouth.
    float mouth_y = 22.0f + 0.08f * (x - 16) + 0.9f * std::sin(x * 0.9f);
    float onmouth =
        (1 - smoothstep(0.4f, 1.0f, std::fabs(y - mouth_y))) * (1 - smoothstep(6.5f, 7.5f, std::fabs(x - 16)));
    p = mix(p, rgba{0.05f, 0.05f, 0.05f, 1}, onmouth * 0.9f);
    for (float sx = 11; sx <= 21; sx += 3.3f) {
      float stitch =
          (1 - smoothstep(0.3f, 0.8f, std::fabs(x - sx))) * (1 - smoothstep(1.6f, 2.4f, std::fabs(y - mouth_y)));
      p = mix(p, rgba{0.46f, 0.46f, 0.4f, 1}, stitch * 0.7f);
    }
    // A scar across the brow.
    float scar = segment(x, y, 7, 8, 14, 6.5f);
    float sc = 1 - smoothstep(0.3f, 0.9f, scar);
    p = mix(p, rgba{0.2f, 0.1f, 0.11f, 1}, sc * 0.6f);
    return p;
  });
  out.bleed();
  return out;
}

}  // namespace blobs
