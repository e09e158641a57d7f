// The icon: four glossy blobs, red, yellow, blue and red, in the dark well, painted and as SVG.
#include "icon.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "outfile.h"
#include "pngfile.h"
#include "shapes.h"
#include "tgafile.h"

namespace icon {

namespace {

// The design, in units of the icon's width (0..1, y downwards). Both the painter and the SVG
// read these, so the two cannot drift apart.
struct colour {
  float r, g, b;
};

struct stop {
  float offset;
  colour c;
};

struct blobspec {
  float cx, cy;
  colour base;
};

constexpr float WELLINSET = 0.03f;
constexpr float WELLRADIUS = 0.19f;
constexpr float WELLSTROKE = 0.02f;
constexpr colour WELLTOP{0.17f, 0.19f, 0.43f};
constexpr colour WELLBOTTOM{0.05f, 0.06f, 0.17f};
constexpr colour WELLRIM{0.33f, 0.37f, 0.70f};

constexpr float BLOBRADIUS = 0.19f;
constexpr float BLOBSTROKE = 0.03f;
constexpr colour BLOBOUTLINE{0.09f, 0.03f, 0.07f};
const blobspec BLOBS[] = {
    {0.30f, 0.30f, {0.93f, 0.20f, 0.25f}},
    {0.70f, 0.30f, {0.98f, 0.80f, 0.14f}},
    {0.30f, 0.70f, {0.18f, 0.44f, 0.96f}},
    {0.70f, 0.70f, {0.93f, 0.20f, 0.25f}},
};
// The gloss: a tilted white ellipse towards the upper left of each blob.
constexpr float GLOSSX = -0.36f, GLOSSY = -0.42f;  // of the radius, from the centre
constexpr float GLOSSRX = 0.36f, GLOSSRY = 0.20f;  // of the radius
constexpr float GLOSSANGLE = -40.0f;               // degrees
constexpr float GLOSSOPACITY = 0.85f;
// The body's light falls from the upper left.
constexpr float LIGHTX = -0.35f, LIGHTY = -0.35f, LIGHTREACH = 1.35f;  // of the radius

colour scaled(colour c, float f) { return {c.r * f, c.g * f, c.b * f}; }
colour towhite(colour c, float t) { return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t}; }

std::vector<stop> bodystops(colour base) {
  return {{0.0f, towhite(base, 0.45f)}, {0.55f, base}, {1.0f, scaled(base, 0.55f)}};
}

// Colour along a gradient, interpolated in sRGB as SVG does by default.
colour along(const std::vector<stop>& stops, float t) {
  if (t <= stops.front().offset) return stops.front().c;
  for (size_t i = 1; i < stops.size(); ++i) {
    if (t <= stops[i].offset) {
      const float u = (t - stops[i - 1].offset) / (stops[i].offset - stops[i - 1].offset);
      const colour a = stops[i - 1].c, b = stops[i].c;
      return {shapes::lerp(a.r, b.r, u), shapes::lerp(a.g, b.g, u), shapes::lerp(a.b, b.b, u)};
    }
  }
  return stops.back().c;
}

rgba opaque(colour c) { return {c.r, c.g, c.b, 1.0f}; }

// The icon's colour at one point (unit coordinates): every layer composited, as the SVG draws them.
rgba sample(float x, float y) {
  rgba out{0, 0, 0, 0};
  // The well: a rounded square with a vertical gradient and a lighter rim (the stroke straddles
  // the edge, as SVG strokes do).
  const float half = 0.5f - WELLINSET;
  const float well = shapes::roundbox(x - 0.5f, y - 0.5f, half, half, WELLRADIUS);
  if (well <= 0) {
    const float t = (y - WELLINSET) / (1 - 2 * WELLINSET);
    out = over(opaque(along({{0, WELLTOP}, {1, WELLBOTTOM}}, t)), out);
  }
  if (std::fabs(well) <= WELLSTROKE / 2) out = over(opaque(WELLRIM), out);

  const float angle = GLOSSANGLE * shapes::pi / 180.0f;
  for (const blobspec& b : BLOBS) {
    const float dx = x - b.cx, dy = y - b.cy;
    const float d = shapes::length(dx, dy);
    if (d <= BLOBRADIUS) {
      const float lx = b.cx + LIGHTX * BLOBRADIUS, ly = b.cy + LIGHTY * BLOBRADIUS;
      const float t = shapes::length(x - lx, y - ly) / (LIGHTREACH * BLOBRADIUS);
      out = over(opaque(along(bodystops(b.base), t)), out);
    }
    if (std::fabs(d - BLOBRADIUS) <= BLOBSTROKE / 2) out = over(opaque(BLOBOUTLINE), out);
    // The gloss ellipse in its own turned frame.
    const float gx = x - (b.cx + GLOSSX * BLOBRADIUS), gy = y - (b.cy + GLOSSY * BLOBRADIUS);
    const float ux = gx * std::cos(angle) + gy * std::sin(angle);
    const float uy = -gx * std::sin(angle) + gy * std::cos(angle);
    const float ex = ux / (GLOSSRX * BLOBRADIUS), ey = uy / (GLOSSRY * BLOBRADIUS);
    if (ex * ex + ey * ey <= 1) out = over({1, 1, 1, GLOSSOPACITY}, out);
  }
  return out;
}

std::string hex(colour c) {
  auto byte = [](float v) { return static_cast<int>(std::lround(shapes::clamp01(v) * 255)); };
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
  return text;
}

// A number in SVG user units (the document is 256 wide).
std::string num(float unit) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", unit * 256.0f);
  std::string s = text;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

std::string stops(const std::vector<stop>& list) {
  std::string out;
  for (const stop& s : list) {
    char offset[16];
    std::snprintf(offset, sizeof offset, "%g", s.offset);
    out += "      <stop offset=\"" + std::string(offset) + "\" stop-color=\"" + hex(s.c) + "\"/>\n";
  }
  return out;
}

}  // namespace

const std::vector<int>& sizes() {
  static const std::vector<int> all = {16, 22, 24, 32, 48, 64, 128, 256};
  return all;
}

canvas picture(int size) {
  canvas c(size, size);
  const float unit = 1.0f / static_cast<float>(size);
  // Eight by eight samples a pixel keep the 16-pixel icon's thin outlines smooth.
  c.paint(0, 0, size, size, 8, [unit](float x, float y) { return sample(x * unit, y * unit); });
  return c;
}

std::string svg() {
  std::string defs, body;
  const float half = 0.5f - WELLINSET;
  defs += "    <linearGradient id=\"well\" x1=\"0\" y1=\"" + num(WELLINSET) + "\" x2=\"0\" y2=\"" + num(1 - WELLINSET) +
          "\" gradientUnits=\"userSpaceOnUse\">\n" + stops({{0, WELLTOP}, {1, WELLBOTTOM}}) + "    </linearGradient>\n";
  body += "  <rect x=\"" + num(0.5f - half) + "\" y=\"" + num(0.5f - half) + "\" width=\"" + num(2 * half) +
          "\" height=\"" + num(2 * half) + "\" rx=\"" + num(WELLRADIUS) + "\" fill=\"url(#well)\" stroke=\"" +
          hex(WELLRIM) + "\" stroke-width=\"" + num(WELLSTROKE) + "\"/>\n";
  int i = 0;
  for (const blobspec& b : BLOBS) {
    const std::string id = "blob" + std::to_string(i++);
    defs += "    <radialGradient id=\"" + id + "\" cx=\"" + num(b.cx + LIGHTX * BLOBRADIUS) + "\" cy=\"" +
            num(b.cy + LIGHTY * BLOBRADIUS) + "\" r=\"" + num(LIGHTREACH * BLOBRADIUS) +
            "\" gradientUnits=\"userSpaceOnUse\">\n" + stops(bodystops(b.base)) + "    </radialGradient>\n";
    body += "  <circle cx=\"" + num(b.cx) + "\" cy=\"" + num(b.cy) + "\" r=\"" + num(BLOBRADIUS) + "\" fill=\"url(#" +
            id + ")\" stroke=\"" + hex(BLOBOUTLINE) + "\" stroke-width=\"" + num(BLOBSTROKE) + "\"/>\n";
    const float gx = b.cx + GLOSSX * BLOBRADIUS, gy = b.cy + GLOSSY * BLOBRADIUS;
    char angle[16];
    std::snprintf(angle, sizeof angle, "%g", GLOSSANGLE);
    body += "  <ellipse cx=\"" + num(gx) + "\" cy=\"" + num(gy) + "\" rx=\"" + num(GLOSSRX * BLOBRADIUS) + "\" ry=\"" +
            num(GLOSSRY * BLOBRADIUS) + "\" transform=\"rotate(" + angle + " " + num(gx) + " " + num(gy) +
            ")\" fill=\"#ffffff\" fill-opacity=\"" + std::to_string(GLOSSOPACITY).substr(0, 4) + "\"/>\n";
  }
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n"
         "  <title>Wobblix</title>\n"
         "  <defs>\n" +
         defs + "  </defs>\n" + body + "</svg>\n";
}

void write_all(const std::string& root, const std::string& icondir) {
  for (int size : sizes()) {
    const std::string folder = icondir + "/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps/";
    pngfile::write(folder + "wobblix.png", picture(size));
  }
  const std::string text = svg();
  outfile::write(icondir + "/hicolor/scalable/apps/wobblix.svg", std::vector<unsigned char>(text.begin(), text.end()));
  // The window's icon, which the game hands to the window system itself.
  tgafile::write(root + "/tex/icon.tga", picture(64), true);
}

}  // namespace icon
