// The generator's one lighting model: a rounded height field with wrap light, gloss and a dark rim.
#include "jelly.h"

#include <cmath>

#include "shapes.h"

using shapes::clamp01;
using shapes::smoothstep;

namespace {

struct vec3 {
  float x, y, z;
};
vec3 normalize(vec3 v) {
  float l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  return {v.x / l, v.y / l, v.z / l};
}
float dot(vec3 a, vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

rgb lerp(rgb a, rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

// Height of the rounded surface at a depth below the rim: a quarter circle of radius bevel.
float height(float d, float bevel) {
  float t = clamp01(-d / bevel);
  return bevel * std::sqrt(std::max(0.0f, 1 - (1 - t) * (1 - t)));
}

}  // namespace

rgb hex(unsigned value) {
  return {((value >> 16) & 0xff) / 255.0f, ((value >> 8) & 0xff) / 255.0f, (value & 0xff) / 255.0f};
}

rgba shade_jelly(const distancefn& sdf, float x, float y, const jellylook& look) {
  const float d = sdf(x, y);
  if (d >= 0) return {look.outline.r, look.outline.g, look.outline.b, 0};

  const float e = 0.3f;
  float hx = (height(sdf(x + e, y), look.bevel) - height(sdf(x - e, y), look.bevel)) / (2 * e);
  float hy = (height(sdf(x, y + e), look.bevel) - height(sdf(x, y - e), look.bevel)) / (2 * e);
  // Screen axes: x right, y down, z towards the viewer.
  vec3 n = normalize({-hx, -hy, 1.0f});
  const vec3 light = normalize({-0.55f, -0.75f, 0.9f});
  const vec3 back = normalize({0.45f, 0.8f, 0.25f});
  const vec3 half = normalize({light.x, light.y, light.z + 1});

  float wrap = clamp01((dot(n, light) + 0.35f) / 1.35f);
  rgb c = lerp(look.deep, look.base, smoothstep(0.0f, 0.65f, wrap));
  c = lerp(c, look.light, smoothstep(0.6f, 1.0f, wrap) * 0.75f);

  // Light that went through the jelly comes out on the far side, near the rim.
  float through = std::pow(clamp01(dot(n, back)), 1.5f) * (1 - n.z * 0.4f);
  c = lerp(c, look.glow, clamp01(through * 0.8f));

  float nh = clamp01(dot(n, half));
  float spec = std::pow(nh, 90.0f) * 0.9f + std::pow(nh, 12.0f) * 0.12f;
  // A crisp window-shaped gloss spot, as on a wet sweet.
  float spot = smoothstep(0.955f, 0.972f, nh) * 0.55f;
  float shine = clamp01((spec + spot) * look.gloss);
  c = lerp(c, rgb{1, 1, 1}, shine);

  // Fresnel: the rim reflects a little of the cool surroundings.
  float fres = std::pow(1 - clamp01(n.z), 3.0f);
  c = lerp(c, rgb{0.85f, 0.9f, 1.0f}, fres * 0.12f * look.gloss);

  float rim = 1 - smoothstep(look.outline_width * 0.45f, look.outline_width * 1.45f, -d);
  c = lerp(c, look.outline, rim * 0.9f);

  float alpha = look.body_alpha + (look.rim_alpha - look.body_alpha) * std::pow(1 - clamp01(n.z), 1.5f);
  alpha = std::max(alpha, rim);
  alpha = std::max(alpha, shine);
  return {clamp01(c.r), clamp01(c.g), clamp01(c.b), clamp01(alpha)};
}
