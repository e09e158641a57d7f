// The three instruments: a glowing needle, a lamp with a P and a numbered badge.
#include "hud.h"

#include <cmath>
#include <string>

#include "fontface.h"
#include "jelly.h"
#include "shapes.h"

using namespace shapes;

namespace hud {

namespace {

// A glyph as a coverage map, centred on (cx, cy) with the given cap height, sampled in pixels.
struct letter {
  coverage cov;
  float ox = 0, oy = 0, scale = 1;
  letter(const fontface& face, char c, float size, float cx, float cy) {
    const int S = 4;
    glyphimage g = face.glyph(static_cast<unsigned char>(c), size * S);
    cov = g.cov;
    scale = 1.0f / S;
    ox = cx - cov.width * scale / 2;
    oy = cy - cov.height * scale / 2;
  }
  float at(float x, float y) const { return cov.sample((x - ox) / scale, (y - oy) / scale); }
};

rgba rgba_of(rgb c, float a) { return {c.r, c.g, c.b, a}; }

}  // namespace

canvas speeddial() {
  canvas out(128, 128);
  const float cx = 64, cy = 64;
  // The needle is white, so the red light it is drawn in shows at full strength; its soft halo
  // reads as the glow of a lit instrument.
  auto needle = [&](float x, float y) {
    float dx = x - cx, dy = y - cy;
    // Tapered: wide at the hub, a point at the tip, a short counterweight behind.
    float along = -dy;  // up is positive
    float half = along > 0 ? lerp(3.2f, 0.6f, clamp01(along / 52)) : lerp(3.2f, 4.5f, clamp01(-along / 14));
    float body = std::fabs(dx) - half;
    float ends = std::max(along - 52, -along - 14);
    return std::max(body, ends);
  };
  out.paint(0, 0, 128, 128, 4, [&](float x, float y) {
    float d = needle(x, y);
    float hub = length(x - cx, y - cy) - 9;
    rgba p{1, 1, 1, 0};
    // Halo around needle and hub.
    float halo = std::exp(-std::max(0.0f, std::min(d, hub)) / 3.5f) * 0.45f;
    if (std::min(d, hub) > 0) p = {1, 1, 1, halo};
    if (d <= 0.5f) {
      float a = 1 - smoothstep(-0.5f, 0.5f, d);
      // Bright ridge down the middle, darker flanks.
      float ridge = 1 - clamp01(std::fabs(x - cx) / 3.5f);
      float tip = smoothstep(30, 52, -(y - cy));
      float v = 0.55f + 0.45f * ridge + 0.2f * tip;
      p = over(rgba{clamp01(v), clamp01(v), clamp01(v), a}, p);
    }
    if (hub <= 0.5f) {
      // A domed cap on the pivot.
      float a = 1 - smoothstep(-0.5f, 0.5f, hub);
      float r = length(x - cx + 2.5f, y - cy + 2.5f);
      float v = 0.35f + 0.65f * (1 - smoothstep(0, 9, r));
      float ring = 1 - smoothstep(0.3f, 1.3f, std::fabs(hub + 1.2f));
      v = lerp(v, 0.25f, ring * 0.8f);
      p = over(rgba{v, v, v, a}, p);
    }
    // Nothing reaches the picture's edge, which rotation and filtering would smear.
    float border = std::min(std::min(x, 128 - x), std::min(y, 128 - y));
    p.a *= smoothstep(1, 3, border);
    return p;
  });
  return out;
}

canvas panik() {
  canvas out(64, 64);
  const fontface face("DejaVuSans-Bold.ttf");
  const letter P(face, 'P', 21, 16.5f, 15.5f);
  for (int line = 0; line < 2; ++line) {
    for (int frame = 0; frame < 2; ++frame) {
      const bool lit = line == 0;
      const float glow = lit ? (frame == 0 ? 1.0f : 0.45f) : 0.0f;
      jellylook lamp;
      if (lit) {
        lamp.deep = hex(0x8a0a06);
        lamp.base = frame == 0 ? hex(0xff3a1a) : hex(0xc8200e);
        lamp.light = frame == 0 ? hex(0xffb070) : hex(0xff6a40);
        lamp.glow = hex(0xffd040);
        lamp.outline = hex(0x3a0400);
      } else {
        lamp.deep = hex(0x1e1c2a);
        lamp.base = hex(0x3c3a4e);
        lamp.light = hex(0x6c6a80);
        lamp.glow = hex(0x4a4860);
        lamp.outline = hex(0x0a0a12);
        lamp.gloss = 0.6f;
      }
      lamp.bevel = 9;
      distancefn sdf = [](float x, float y) { return length(x - 16, y - 16) - 12.5f; };
      out.paint(frame * 32, line * 32, 32, 32, 4, [&](float x, float y) {
        float r = length(x - 16, y - 16);
        // The lit lamp shines around itself.
        rgba p{1.0f, 0.45f, 0.15f, glow * 0.55f * (1 - smoothstep(11, 16, r)) * smoothstep(9, 12.5f, r)};
        rgba body = shade_jelly(sdf, x, y, lamp);
        p = over(body, p);
        float ink = P.at(x, y);
        if (ink > 0 && body.a > 0) {
          rgb letter_col = lit ? hex(0xfff4d8) : hex(0x8a889c);
          // The P is printed on the glass: a dark edge then the bright letter.
          float edge = P.at(x + 0.8f, y + 0.8f);
          p = over(rgba{0.2f, 0.05f, 0.02f, edge * 0.6f}, p);
          p = over(rgba_of(letter_col, ink * (lit ? 1.0f : 0.8f)), p);
        }
        return p;
      });
    }
  }
  out.bleed(32, 32);
  return out;
}

canvas sweapon() {
  canvas out(32, 64);
  const fontface face("DejaVuSans-Bold.ttf");
  for (int line = 0; line < 2; ++line) {
    const bool strong = line == 0;
    const letter digit(face, strong ? '2' : '1', 17, 16, 16.5f);
    jellylook badge;
    if (strong) {
      badge.deep = hex(0x8a4a00);
      badge.base = hex(0xf0b020);
      badge.light = hex(0xfff0a0);
      badge.glow = hex(0xffe070);
      badge.outline = hex(0x402000);
    } else {
      badge.deep = hex(0x3a4058);
      badge.base = hex(0x8a94b4);
      badge.light = hex(0xdfe6ff);
      badge.glow = hex(0xb0c0e0);
      badge.outline = hex(0x141828);
    }
    badge.bevel = 6;
    badge.gloss = 0.6f;
    // A badge with eight soft points, like a rosette.
    distancefn sdf = [](float x, float y) {
      float dx = x - 16, dy = y - 16;
      float a = std::atan2(dy, dx);
      return length(dx, dy) - (12.6f + 1.3f * std::cos(8 * a + 0.4f));
    };
    out.paint(0, line * 32, 32, 32, 4, [&](float x, float y) {
      float r = length(x - 16, y - 16);
      rgba p{1, 0.85f, 0.3f, strong ? 0.5f * (1 - smoothstep(12, 16, r)) * smoothstep(10, 13, r) : 0.0f};
      p = over(shade_jelly(sdf, x, y, badge), p);
      // An inner ring pressed into the badge.
      float ring = 1 - smoothstep(0.3f, 1.0f, std::fabs(r - 9.5f));
      p = over(rgba{0, 0, 0, ring * 0.22f * (p.a > 0 ? 1.0f : 0.0f)}, p);
      float ink = digit.at(x, y);
      if (ink > 0) {
        // Pressed in: a light edge below the digit.
        float shadow = digit.at(x - 0.8f, y - 0.8f);
        p = over(rgba{1, 1, 0.9f, shadow * 0.6f}, p);
        rgb c = strong ? hex(0x5a2400) : hex(0x1a2038);
        p = over(rgba_of(c, ink), p);
      }
      return p;
    });
  }
  out.bleed(32, 32);
  return out;
}

}  // namespace hud
