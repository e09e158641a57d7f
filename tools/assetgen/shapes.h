// Small maths for painting: smooth steps, distance functions, seeded noise and a seeded generator.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace shapes {

inline constexpr float pi = 3.14159265358979f;

inline float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float smoothstep(float e0, float e1, float v) {
  float t = clamp01((v - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}
inline float lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float length(float x, float y) { return std::sqrt(x * x + y * y); }

// Union of two distances with a rounded fillet of size k (k 0: plain minimum).
inline float smin(float a, float b, float k) {
  if (k <= 0) return std::min(a, b);
  float h = std::max(k - std::fabs(a - b), 0.0f) / k;
  return std::min(a, b) - h * h * k * 0.25f;
}

// Distance from (px, py) to the segment (ax, ay)-(bx, by).
inline float segment(float px, float py, float ax, float ay, float bx, float by) {
  float dx = bx - ax, dy = by - ay;
  float t = clamp01(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy));
  return length(px - ax - t * dx, py - ay - t * dy);
}

// Signed distance to a box centred on the origin with half sizes hx, hy and corner radius r.
inline float roundbox(float px, float py, float hx, float hy, float r) {
  float qx = std::fabs(px) - hx + r, qy = std::fabs(py) - hy + r;
  return length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}

inline std::uint32_t hash(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}
inline float hash01(int x, int y, std::uint32_t seed) {
  std::uint32_t h = hash(static_cast<std::uint32_t>(x) * 0x9e3779b1U ^ hash(static_cast<std::uint32_t>(y) + seed));
  return (h >> 8) * (1.0f / 16777216.0f);
}

// Smooth value noise in 0..1, with a period in cells (0: none) so tiles can wrap.
inline float noise(float x, float y, std::uint32_t seed, int period = 0) {
  int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
  float fx = x - xi, fy = y - yi;
  auto cell = [&](int cx, int cy) {
    if (period > 0) {
      cx = ((cx % period) + period) % period;
      cy = ((cy % period) + period) % period;
    }
    return hash01(cx, cy, seed);
  };
  float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  float a = lerp(cell(xi, yi), cell(xi + 1, yi), sx);
  float b = lerp(cell(xi, yi + 1), cell(xi + 1, yi + 1), sx);
  return lerp(a, b, sy);
}

inline float fbm(float x, float y, std::uint32_t seed, int octaves = 4) {
  float sum = 0, amp = 0.5f, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += noise(x, y, seed + i * 101) * amp;
    norm += amp;
    x *= 2.03f;
    y *= 2.03f;
    amp *= 0.5f;
  }
  return sum / norm;
}

// A seeded generator whose sequence is the same on every machine (unlike <random>'s distributions).
class rng {
 public:
  explicit rng(std::uint64_t seed) : state(seed * 0x9e3779b97f4a7c15ULL + 1) {}
  std::uint32_t next() {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    std::uint32_t x = static_cast<std::uint32_t>(((state >> 18) ^ state) >> 27);
    std::uint32_t rot = static_cast<std::uint32_t>(state >> 59);
    return (x >> rot) | (x << ((32 - rot) & 31));
  }
  float uniform() { return (next() >> 8) * (1.0f / 16777216.0f); }
  float range(float lo, float hi) { return lo + (hi - lo) * uniform(); }
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }

 private:
  std::uint64_t state;
};

}  // namespace shapes
