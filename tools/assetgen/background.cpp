// The play screen's background: a recessed, calm well, a bevelled frame and the instrument panel.
#include "background.h"

#include <cmath>

#include "jelly.h"
#include "shapes.h"
#include "title.h"

using namespace shapes;

namespace background {

namespace {

// Screen layout the game draws into (800 x 600).
constexpr float well_l = 21, well_t = 28, well_r = 597, well_b = 572;
constexpr float dial_x = 699, dial_y = 75;

rgba solid(rgb c, float a = 1) { return {c.r, c.g, c.b, a}; }

// Lays c over p with coverage a.
void lay(rgba& p, rgba c, float a) { p = over(rgba{c.r, c.g, c.b, clamp01(a) * c.a}, p); }

float rounded_rect(float x, float y, float l, float t, float r, float b, float radius) {
  return roundbox(x - (l + r) / 2, y - (t + b) / 2, (r - l) / 2, (b - t) / 2, radius);
}

// Direction of a dial angle: degrees clockwise from straight up, as the pointer turns.
void dial_dir(float deg, float& dx, float& dy) {
  float a = deg * pi / 180;
  dx = std::sin(a);
  dy = -std::cos(a);
}

rgb speed_colour(float t) {
  // Cool at the slow end, hot at the fast end.
  const rgb a = hex(0x2ee6c8), b = hex(0xffd23a), c = hex(0xff3a2a);
  if (t < 0.5f) {
    float u = t / 0.5f;
    return {lerp(a.r, b.r, u), lerp(a.g, b.g, u), lerp(a.b, b.b, u)};
  }
  float u = (t - 0.5f) / 0.5f;
  return {lerp(b.r, c.r, u), lerp(b.g, c.g, u), lerp(b.b, c.b, u)};
}

// Bilinear sample of a picture with straight alpha, weighting colours by opacity.
rgba sample(const canvas& c, float u, float v) {
  u -= 0.5f;
  v -= 0.5f;
  int x0 = static_cast<int>(std::floor(u)), y0 = static_cast<int>(std::floor(v));
  float fx = u - x0, fy = v - y0;
  rgba sum{};
  for (int k = 0; k < 4; ++k) {
    int xx = x0 + (k & 1), yy = y0 + (k >> 1);
    float w = ((k & 1) ? fx : 1 - fx) * ((k >> 1) ? fy : 1 - fy);
    if (xx < 0 || yy < 0 || xx >= c.width() || yy >= c.height()) continue;
    const rgba& p = c.at(xx, yy);
    sum.r += p.r * p.a * w;
    sum.g += p.g * p.a * w;
    sum.b += p.b * p.a * w;
    sum.a += p.a * w;
  }
  if (sum.a > 0) {
    sum.r /= sum.a;
    sum.g /= sum.a;
    sum.b /= sum.a;
  }
  return sum;
}

rgba screen(float x, float y, const canvas& logo) {
  // The surroundings: deep indigo with slow, soft swirls.
  float n = fbm(x * 0.004f + 3, y * 0.005f, 911, 5);
  float vignette = smoothstep(0.0f, 900.0f, length(x - 400, y - 300) * 1.4f);
  rgba p = mix(solid(hex(0x1c1a3e)), solid(hex(0x2c2466)), n);
  p = mix(p, solid(hex(0x0e0c22)), vignette * 0.6f);
  // Faint jelly bubbles in the surroundings.
  for (int i = 0; i < 14; ++i) {
    float bx = 40 + hash01(i, 1, 55) * 760, by = hash01(i, 2, 55) * 600, br = 10 + hash01(i, 3, 55) * 36;
    float d = length(x - bx, y - by) - br;
    float ring = (1 - smoothstep(0, 2.5f, std::fabs(d))) * 0.05f + (1 - smoothstep(-br, 0, d)) * 0.03f;
    lay(p, {0.6f, 0.55f, 1.0f, 1}, ring);
  }

  // Frame of the well: a rounded bevel ring around the grid.
  float well = rounded_rect(x, y, well_l, well_t, well_r, well_b, 3);
  float frame = rounded_rect(x, y, well_l - 7, well_t - 7, well_r + 7, well_b + 7, 10);
  // Nook above columns 8 and 9 for the next pair.
  float nook = rounded_rect(x, y, 271, -20, 347, 34, 8);
  frame = smin(frame, rounded_rect(x, y, 264, -20, 354, 40, 12), 6);
  lay(p, {0, 0, 0, 1}, 0.45f * (1 - smoothstep(0, 10, frame)));  // shadow around the frame
  if (frame < 1) {
    float inside = 1 - smoothstep(-0.7f, 0.7f, frame);
    // Metal-like violet rim, lit from the top left.
    float gx = x - 300, gy = y - 300;
    float lit = clamp01(0.5f - (gx * 0.0009f + gy * 0.0011f));
    rgba rim = mix(solid(hex(0x3a3478)), solid(hex(0x8a80d8)), lit);
    float edge = 1 - smoothstep(0.0f, 2.0f, -frame);
    rim = mix(rim, solid(hex(0xc8c0ff)), edge * 0.35f * lit);
    lay(p, rim, inside);
  }
  float hole = std::min(well, nook);
  if (hole < 1) {
    float inside = 1 - smoothstep(-0.7f, 0.7f, hole);
    // The well: near-black navy, a touch lighter at the bottom where the blobs rest.
    float t = clamp01((y - well_t) / (well_b - well_t));
    rgba w = mix(solid(hex(0x0b0d1e)), solid(hex(0x141a34)), t);
    float mist = fbm(x * 0.012f, y * 0.012f, 3131, 4);
    w = mix(w, solid(hex(0x1a1f44)), smoothstep(0.45f, 0.8f, mist) * 0.5f);
    // A quiet hint of the columns, and dots where cells meet.
    if (y > well_t && x > well_l && x < well_r) {
      float cx = std::fmod(x - well_l, 32.0f), cy = std::fmod(y - well_t, 32.0f);
      float col = 1 - smoothstep(0.0f, 1.2f, std::min(cx, 32 - cx));
      lay(w, {0.45f, 0.5f, 0.9f, 1}, col * 0.045f);
      float dot = 1 - smoothstep(0.6f, 1.6f, length(std::min(cx, 32 - cx), std::min(cy, 32 - cy)));
      lay(w, {0.55f, 0.6f, 1.0f, 1}, dot * 0.10f);
    }
    // Recessed: the rim casts a soft shadow inside along the top and left.
    float depth = -hole;
    float shade = (1 - smoothstep(0, 14, depth)) * 0.55f;
    lay(w, {0, 0, 0, 1}, shade);
    lay(p, w, inside);
  }

  // The side: a few calm cards, each a dark navy face in a thin violet rim like the well's frame,
  // floating on the surroundings with a soft shadow and room around what is printed on them.
  auto card = [&](float l, float t, float r, float b) {
    float d = rounded_rect(x, y, l, t, r, b, 12);
    float sd = rounded_rect(x, y, l + 3, t + 5, r + 3, b + 5, 14);
    lay(p, {0, 0, 0, 1}, 0.5f * (1 - smoothstep(-6, 8, sd)));
    if (d >= 1) return;
    float inside = 1 - smoothstep(-0.7f, 0.7f, d);
    float depth = -d;
    // The rim: violet metal lit from the top left.
    float lit = clamp01(0.5f - ((x - (l + r) / 2) * 0.004f + (y - (t + b) / 2) * 0.006f));
    rgba c = mix(solid(hex(0x2e2a66)), solid(hex(0x8078d0)), lit);
    // The face: near-black navy, lifting a touch towards the bottom.
    float ty = clamp01((y - t) / std::max(1.0f, b - t));
    rgba face = mix(solid(hex(0x0f1028)), solid(hex(0x15173a)), ty);
    float onface = smoothstep(2.2f, 3.2f, depth);
    c = mix(c, face, onface);
    // A soft inner shadow under the rim's top and left, so the face sits a little deeper.
    lay(c, {0, 0, 0, 1}, onface * (1 - smoothstep(3, 12, depth)) * 0.35f);
    lay(p, c, inside);
  };
  // Dial, special-combo read-out, level and points. The two lower cards share their edges and
  // start where the well's frame ends (well_r + 7), so neither covers it; their labels begin at
  // x 615.
  card(614, 12, 784, 140);
  card(well_r + 7, 288, 790, 394);
  card(well_r + 7, 416, 790, 552);
  // A faint inset behind each number, so the eye finds it at once.
  auto inset = [&](float l, float t, float r, float b) {
    float d = rounded_rect(x, y, l, t, r, b, 6);
    float inside = 1 - smoothstep(-0.7f, 0.7f, d);
    if (inside <= 0) return;
    lay(p, {0.02f, 0.02f, 0.06f, 1}, inside * 0.55f);
    float edge = (1 - smoothstep(0.0f, 1.2f, std::fabs(d))) * smoothstep(-2, 2, y - (t + b) / 2);
    lay(p, {0.55f, 0.5f, 1.0f, 1}, edge * 0.25f);
  };
  inset(609, 454, 702, 482);
  inset(698, 514, 785, 542);
  // Round cups under the read-out's label, side by side: the badge (641, 344) and the lamp (738, 344).
  auto cup = [&](float cx, float cy, float radius) {
    float d = length(x - cx, y - cy) - radius;
    float inside = 1 - smoothstep(-0.7f, 0.7f, d);
    lay(p, {0.5f, 0.46f, 0.95f, 1}, (1 - smoothstep(0.0f, 1.2f, std::fabs(d))) * 0.22f);
    lay(p, {0, 0, 0, 1}, inside * (0.2f + 0.3f * (1 - smoothstep(0, 7, -d))));
  };
  cup(657, 360, 21);
  cup(754, 360, 21);

  // The title's logo, small, between the dial and the read-out: the same jelly letters as the
  // title screen, so play and title read as one game.
  {
    const float l = 616, t = 170, w = 166, h = w * (110.0f * 247 / 128) / 541;
    if (x >= l - 2 && x < l + w + 2 && y >= t - 2 && y < t + h + 2) {
      rgba q = sample(logo, (x - l) / w * 255, (y - t) / h * 110);
      p = over(q, p);
    }
  }

  // Dial face: an arc of ticks from the slowest to the fastest pointer angle.
  float r = length(x - dial_x, y - dial_y);
  float ang = std::atan2(x - dial_x, -(y - dial_y)) * 180 / pi;  // clockwise from up
  const float a0 = -130, a1 = 27.5f;
  if (r < 54) {
    float t = clamp01((ang - a0) / (a1 - a0));
    rgb sc = speed_colour(t);
    float on_arc = (ang >= a0 - 1 && ang <= a1 + 1) ? 1.0f : 0.0f;
    // A glowing band under the ticks.
    float band = (1 - smoothstep(0, 2.2f, std::fabs(r - 44))) * on_arc;
    lay(p, {sc.r, sc.g, sc.b, 1}, band * 0.85f);
    float halo = (1 - smoothstep(0, 7, std::fabs(r - 44))) * on_arc;
    lay(p, {sc.r, sc.g, sc.b, 1}, halo * 0.18f);
    // Ticks at every half unit of speed: 12.5 degrees apart, longer at whole units.
    for (int k = 0; k <= 13; ++k) {
      float speed = 0.5f * k + 0.5f;
      float deg = speed * 25 - 135;
      if (deg < a0 - 0.1f || deg > a1 + 0.1f) continue;
      float dx, dy;
      dial_dir(deg, dx, dy);
      bool major = k % 2 == 1;
      float inner = major ? 34 : 38;
      float dist = segment(x, y, dial_x + dx * inner, dial_y + dy * inner, dial_x + dx * 47, dial_y + dy * 47);
      float tk = 1 - smoothstep(major ? 0.6f : 0.3f, major ? 1.5f : 1.1f, dist);
      rgb tc = speed_colour(clamp01((deg - a0) / (a1 - a0)));
      lay(p, {lerp(tc.r, 1, 0.5f), lerp(tc.g, 1, 0.5f), lerp(tc.b, 1, 0.5f), 1}, tk * 0.9f);
    }
    // Fine hairline circle.
    lay(p, {0.5f, 0.5f, 0.9f, 1}, (1 - smoothstep(0, 0.8f, std::fabs(r - 50))) * 0.35f);
  }

  return p;
}

}  // namespace

canvas picture() {
  const canvas logo = title::picture();
  canvas out(512, 512);
  const float sx = 800.0f / 512, sy = 600.0f / 512;
  out.paint(0, 0, 512, 512, 2, [&](float x, float y) {
    rgba p = screen(x * sx, y * sy, logo);
    p.a = 1;
    return p;
  });
  return out;
}

}  // namespace background
