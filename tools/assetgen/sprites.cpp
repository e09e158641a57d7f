// The particle pictures; each keeps a transparent border because particles are turned and scaled.
#include "sprites.h"

#include <cmath>

#include "jelly.h"
#include "shapes.h"

using namespace shapes;

namespace sprites {

namespace {

constexpr int size = 16;
constexpr float c = 8;  // centre

canvas paint(const std::function<rgba(float, float)>& fn) {
  canvas out(size, size);
  out.paint(0, 0, size, size, 6, [&](float x, float y) {
    rgba p = fn(x, y);
    // The outermost ring of pixels stays clear: particles are drawn turned and stretched.
    float border = std::min(std::min(x, size - x), std::min(y, size - y));
    p.a *= smoothstep(1.0f, 1.8f, border);
    return p;
  });
  out.bleed();
  return out;
}

rgba white(float a) { return {1, 1, 1, clamp01(a)}; }

// A streak with its bright head at the top: particles that turn along their path fly head first.
canvas spark() {
  return paint([](float x, float y) {
    float head = length(x - c, y - 4.5f);
    float core = 1 - smoothstep(1.0f, 2.6f, head);
    float tail = (1 - smoothstep(0.6f, 2.0f, std::fabs(x - c) * (1 + (y - 4.5f) * 0.1f))) *
                 (1 - smoothstep(5, 14.5f, y)) * (y > 4.5f ? 1.0f : 0.0f);
    float glow = std::exp(-head * head / 10) * 0.6f;
    float a = std::max({core, tail * 0.85f, glow});
    // A warm-white core, slightly tinted towards the tail (lost under strong colours).
    float t = clamp01((y - 4) / 10);
    return rgba{1, 1 - 0.1f * t, 1 - 0.25f * t, a};
  });
}

canvas glow() {
  return paint([](float x, float y) {
    float r = length(x - c, y - c);
    float a = std::exp(-r * r / 12.0f) * (1 - smoothstep(5.5f, 7.5f, r));
    return white(a);
  });
}

// A tongue of flame: round at the bottom, a soft point at the top.
canvas flame() {
  return paint([](float x, float y) {
    float dx = x - c, dy = y - 10;
    float width = dy > 0 ? 5.6f : 5.6f * (1 - clamp01(-dy / 9.0f)) + 0.3f;
    float d = std::fabs(dx) / width + (dy > 0 ? dy / 4.8f : 0);
    float flick = (fbm(x * 0.5f, y * 0.4f, 31, 3) - 0.5f) * 0.35f;
    float a = 1 - smoothstep(0.35f, 1.05f, d + flick);
    float hot = 1 - smoothstep(0.0f, 0.7f, d);
    return rgba{1, 0.85f + 0.15f * hot, 0.6f + 0.4f * hot, a * 0.95f};
  });
}

canvas smoke() {
  return paint([](float x, float y) {
    float r = length(x - c, y - c);
    float n = fbm(x * 0.35f, y * 0.35f, 97, 4);
    float a = (1 - smoothstep(2.5f, 7.2f, r + (n - 0.5f) * 4.0f)) * (0.55f + 0.45f * n);
    float shade = 0.7f + 0.3f * clamp01(1 - (x + y - 10) / 16);  // lighter at the top left
    return rgba{shade, shade, shade, a};
  });
}

canvas star() {
  return paint([](float x, float y) {
    float dx = x - c, dy = y - c;
    float r = length(dx, dy);
    float a = std::atan2(dy, dx);
    // Five soft points, one straight up.
    float k = std::cos(5 * (a + pi / 2)) * 0.5f + 0.5f;
    float edge = lerp(2.6f, 6.6f, std::pow(k, 3.0f));
    float body = 1 - smoothstep(edge - 0.7f, edge + 0.5f, r);
    float glow = std::exp(-r * r / 10.0f) * 0.6f;
    return white(std::max(body, glow));
  });
}

// An ice crystal: six arms with side branches and a small hexagonal heart.
canvas ice() {
  return paint([](float x, float y) {
    float best = 1e9f;
    for (int i = 0; i < 6; ++i) {
      float a = i * pi / 3 + pi / 2;
      float ex = c + std::cos(a) * 6.0f, ey = c - std::sin(a) * 6.0f;
      best = std::min(best, segment(x, y, c, c, ex, ey));
      for (float t : {0.58f}) {
        float bx = c + std::cos(a) * 6.0f * t, by = c - std::sin(a) * 6.0f * t;
        for (float side : {-1.0f, 1.0f}) {
          float b = a + side * pi / 3;
          float len = 2.1f;
          best = std::min(best, segment(x, y, bx, by, bx + std::cos(b) * len, by - std::sin(b) * len));
        }
      }
    }
    float lines = 1 - smoothstep(0.35f, 0.95f, best);
    float heart = 1 - smoothstep(1.2f, 2.0f, length(x - c, y - c));
    float glow = std::exp(-length(x - c, y - c) / 3.0f) * 0.35f;
    float a = std::max({lines, heart, glow});
    return rgba{0.92f + 0.08f * lines, 0.97f + 0.03f * lines, 1, a};
  });
}

canvas ring() {
  return paint([](float x, float y) {
    float r = length(x - c, y - c);
    float a = std::exp(-(r - 5.4f) * (r - 5.4f) / 1.1f);
    return white(a);
  });
}

// A glossy droplet of jelly, grey-white so that it takes the colour of the blob it came from.
canvas drop() {
  jellylook j;
  j.deep = hex(0x606060);
  j.base = hex(0xd0d0d0);
  j.light = hex(0xffffff);
  j.glow = hex(0xffffff);
  j.outline = hex(0x404040);
  j.bevel = 5;
  j.outline_width = 0.6f;
  distancefn sdf = [](float x, float y) { return length(x - c, (y - c) * 0.92f) - 5.2f; };
  return paint([&](float x, float y) { return shade_jelly(sdf, x, y, j); });
}

// A little spirit: round head, wavy tail, two dark eyes; it rises when a zombie is set free.
canvas soul() {
  return paint([](float x, float y) {
    float dx = x - c, dy = y - 6.5f;
    float head = length(dx, dy) - 4.6f;
    float body = std::max(std::fabs(dx) - (4.6f - clamp01((y - 6.5f) / 8) * 1.6f), std::max(6.5f - y, y - 13.5f));
    float wave = std::sin(x * 1.9f) * 0.9f;
    body = std::max(body, y - (13.0f + wave));
    float d = std::min(head, body);
    float a = (1 - smoothstep(-0.6f, 0.6f, d)) * (0.95f - 0.45f * clamp01((y - 7) / 7));
    float eyes = std::min(length(x - 6.2f, y - 6.2f), length(x - 9.8f, y - 6.2f));
    float eye = 1 - smoothstep(0.7f, 1.2f, eyes);
    float shade = 1 - eye * 0.85f;
    return rgba{shade, shade, shade, std::max(a, eye * a)};
  });
}

// A jagged chunk of rotten jelly.
canvas debris() {
  jellylook j;
  j.deep = hex(0x3a3a3a);
  j.base = hex(0x9a9a9a);
  j.light = hex(0xe0e0e0);
  j.glow = hex(0xb0b0b0);
  j.outline = hex(0x202020);
  j.bevel = 3;
  j.gloss = 0.4f;
  j.outline_width = 0.6f;
  distancefn sdf = [](float x, float y) {
    float a = std::atan2(y - c, x - c);
    float r = 4.6f + 1.3f * std::sin(3 * a + 0.7f) + 0.8f * std::sin(5 * a + 2.1f);
    return length(x - c, y - c) - r;
  };
  return paint([&](float x, float y) { return shade_jelly(sdf, x, y, j); });
}

// A cartoon pop: a bright disc with eight soft spikes, for a blob bursting in its own colour.
canvas burst() {
  return paint([](float x, float y) {
    float dx = x - c, dy = y - c;
    float r = length(dx, dy);
    float a = std::atan2(dy, dx);
    float spikes = std::pow(std::fabs(std::cos(4 * a)), 6.0f);
    float edge = 3.6f + 3.4f * spikes;
    float body = 1 - smoothstep(edge - 1.2f, edge + 0.4f, r);
    float core = 1 - smoothstep(1.5f, 3.6f, r);
    return white(std::max(body * 0.85f, core));
  });
}

// A soap-thin bubble: a bright rim, a clear middle and a glint.
canvas bubble() {
  return paint([](float x, float y) {
    float r = length(x - c, y - c);
    float rim = std::exp(-(r - 6.0f) * (r - 6.0f) / 0.9f) * 0.9f;
    float inner = (1 - smoothstep(5.5f, 6.5f, r)) * 0.12f;
    float glint = 1 - smoothstep(0.5f, 1.6f, length(x - 5.6f, y - 5.4f));
    return white(std::max({rim, inner, glint}));
  });
}

}  // namespace

std::vector<particle> all() {
  return {{"spark.tga", spark()}, {"glow.tga", glow()},     {"flame.tga", flame()},   {"smoke.tga", smoke()},
          {"star.tga", star()},   {"ice.tga", ice()},       {"ring.tga", ring()},     {"drop.tga", drop()},
          {"soul.tga", soul()},   {"debris.tga", debris()}, {"bubble.tga", bubble()}, {"burst.tga", burst()}};
}

}  // namespace sprites
