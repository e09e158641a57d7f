// Placing and labelling pictures on a contact sheet.
#include "sheetcanvas.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/kx_2d_opengl.h"
#include "engine/kx_tga_textures.h"
#include "pngfile.h"

// Turns the loader's bottom-up rows into top-first four-byte pixels; pictures without alpha get
// 255.
bool decode(const std::string& path, picture& out) {
  Texture t;
  if (!kx_tga_textures::LoadTGA(&t, path.c_str()) || t.pixels == nullptr) return false;
  const int bpp = t.bitsperpixel / 8;
  out.w = t.width;
  out.h = t.height;
  out.px.resize(static_cast<size_t>(out.w) * out.h * 4);
  for (int y = 0; y < out.h; ++y)
    for (int x = 0; x < out.w; ++x) {
      // The file's first row is the picture's bottom row.
      const unsigned char* s = t.pixels + (static_cast<size_t>(out.h - 1 - y) * out.w + x) * bpp;
      unsigned char* d = &out.px[(static_cast<size_t>(y) * out.w + x) * 4];
      d[0] = s[0];
      d[1] = s[1];
      d[2] = s[2];
      d[3] = bpp == 4 ? s[3] : 255;
    }
  kx_tga_textures::ReleasePixels(&t);
  return true;
}

// The sheet starts as an opaque dark grey and stays opaque.
sheet::sheet(int w, int h) : w(w), h(h), px(static_cast<size_t>(w) * h * 4) {
  for (size_t i = 0; i < px.size(); i += 4) {
    px[i] = 34;
    px[i + 1] = 36;
    px[i + 2] = 44;
    px[i + 3] = 255;
  }
}

// Source-over blend that leaves the sheet's alpha at 255; points off the sheet are dropped, so
// every drawing call may run past the edges. E.g. alpha 128 and value 200 over 34 gives 100.39 +
// 16.93 + 0.5, stored as 117.
void sheet::blend(int x, int y, const unsigned char* c) {
  if (x < 0 || y < 0 || x >= w || y >= h) return;
  unsigned char* d = &px[(static_cast<size_t>(y) * w + x) * 4];
  float a = c[3] / 255.0f;
  for (int k = 0; k < 3; ++k) d[k] = static_cast<unsigned char>(c[k] * a + d[k] * (1 - a) + 0.5f);
}

void sheet::checker(int x0, int y0, int cw, int ch) {
  for (int y = 0; y < ch; ++y)
    for (int x = 0; x < cw; ++x) {
      // 8-pixel squares counted from the rectangle's own corner.
      unsigned char v = ((x / 8 + y / 8) % 2) ? 96 : 150;
      unsigned char c[4] = {v, v, v, 255};
      blend(x0 + x, y0 + y, c);
    }
}

void sheet::fill(int x0, int y0, int cw, int ch, unsigned char r, unsigned char g, unsigned char b) {
  unsigned char c[4] = {r, g, b, 255};
  for (int y = 0; y < ch; ++y)
    for (int x = 0; x < cw; ++x) blend(x0 + x, y0 + y, c);
}

void sheet::draw(const picture& p, int x0, int y0, int scale, int sx, int sy, int sw, int sh) {
  if (sw < 0) sw = p.w;
  if (sh < 0) sh = p.h;
  // Destination pixel (x, y) reads source (sx + x / scale, sy + y / scale); at scale 2, columns 0
  // and 1 both read sx.
  for (int y = 0; y < sh * scale; ++y)
    for (int x = 0; x < sw * scale; ++x) blend(x0 + x, y0 + y, p.at(sx + x / scale, sy + y / scale));
}

void sheet::text(const picture& font, int x, int y, const std::string& s) {
  for (size_t k = 0; k < s.size(); ++k) {
    unsigned char c = static_cast<unsigned char>(s[k]);
    // Code c is the cell at column c % 16, row c / 16; e.g. 'A' (65) reads pixel (16, 64). The
    // cells are 16 wide but only 9 apart, so neighbouring cells overlap and blend.
    draw(font, x + static_cast<int>(k) * 9, y, 1, (c % 16) * 16, (c / 16) * 16, 16, 16);
  }
}

void sheet::simulate(int x0, int y0, int cw, int ch, const float m[9]) {
  auto linear = [](unsigned char v) {
    const float c = v / 255.0f;
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
  };
  auto encoded = [](float c) {
    c = std::clamp(c, 0.0f, 1.0f);
    const float v = c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f;
    return static_cast<unsigned char>(v * 255 + 0.5f);
  };
  // Decodes sRGB to linear light, applies m, clamps, and re-encodes; the loop bounds clip the
  // rectangle to the sheet.
  for (int y = std::max(0, y0); y < std::min(h, y0 + ch); ++y)
    for (int x = std::max(0, x0); x < std::min(w, x0 + cw); ++x) {
      unsigned char* d = &px[(static_cast<size_t>(y) * w + x) * 4];
      const float r = linear(d[0]), g = linear(d[1]), b = linear(d[2]);
      for (int k = 0; k < 3; ++k) d[k] = encoded(m[3 * k] * r + m[3 * k + 1] * g + m[3 * k + 2] * b);
    }
}

bool sheet::save(const std::string& path) { return pngfile::write(path, w, h, px); }

picture grab(int x, int y, int w, int h) {
  picture p;
  p.w = w;
  p.h = h;
  std::vector<unsigned char> raw(static_cast<size_t>(w) * h * 4);
  // Queued quads are flushed first so that they are in the framebuffer. GL counts rows from the
  // bottom of a 600-pixel-tall window, so the rows are reversed below.
  kx_2d_opengl::flush();
  glReadPixels(x, 600 - y - h, w, h, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  p.px.resize(raw.size());
  for (int row = 0; row < h; ++row)
    std::copy(raw.begin() + static_cast<size_t>(h - 1 - row) * w * 4,
              raw.begin() + static_cast<size_t>(h - row) * w * 4, p.px.begin() + static_cast<size_t>(row) * w * 4);
  for (size_t i = 3; i < p.px.size(); i += 4) p.px[i] = 255;
  return p;
}
