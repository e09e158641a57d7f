// FreeType glyph rendering for the font sheets, the logo and the labels of the pictures.
#include "fontface.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <stdexcept>

// Holds the FreeType library and face handles, released together in the destructor.
struct fontface::impl {
  FT_Library lib = nullptr;
  FT_Face face = nullptr;
};

float coverage::sample(float x, float y) const {
  // The shift puts pixel centres on integers, so sampling at (x + 0.5, y + 0.5) returns at(x, y)
  // exactly.
  x -= 0.5f;
  y -= 0.5f;
  int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  float fx = x - x0, fy = y - y0;
  // at returns 0 off the map, so samples near or past the border fade towards zero.
  float a = at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx;
  float b = at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx;
  return a * (1 - fy) + b * fy;
}

// The folder is the WOBBLIX_FONT_DIR macro, which the build must define.
std::string fontface::folder() { return WOBBLIX_FONT_DIR; }

fontface::fontface(const std::string& name) : p(new impl) {
  // Each fontface starts its own FreeType library instance.
  if (FT_Init_FreeType(&p->lib) != 0) throw std::runtime_error("FreeType did not start");
  const std::string path = folder() + "/" + name;
  if (FT_New_Face(p->lib, path.c_str(), 0, &p->face) != 0) {
    // A constructor that throws runs no destructor, so the library and impl are released here by
    // hand.
    FT_Done_FreeType(p->lib);
    delete p;
    throw std::runtime_error("cannot open font " + path);
  }
}

fontface::~fontface() {
  FT_Done_Face(p->face);
  FT_Done_FreeType(p->lib);
  delete p;
}

namespace {

// Copies the slot's bitmap into an owned coverage map, because the next load overwrites the slot.
glyphimage from_slot(FT_GlyphSlot g) {
  glyphimage out;
  out.left = g->bitmap_left;
  out.top = g->bitmap_top;
  // The advance is in 26.6 fixed point; for example, 640 / 64 gives 10 pixels.
  out.advance = g->advance.x / 64.0f;
  out.cov.width = static_cast<int>(g->bitmap.width);
  out.cov.height = static_cast<int>(g->bitmap.rows);
  out.cov.value.resize(static_cast<size_t>(out.cov.width) * out.cov.height);
  for (int y = 0; y < out.cov.height; ++y)
    for (int x = 0; x < out.cov.width; ++x)
      out.cov.value[static_cast<size_t>(y) * out.cov.width + x] = g->bitmap.buffer[y * g->bitmap.pitch + x] / 255.0f;
  return out;
}

}  // namespace

glyphimage fontface::glyph(unsigned code, float pixel_size) const {
  // 26.6 fixed point sizes keep fractional pixel sizes exact.
  FT_Set_Char_Size(p->face, 0, static_cast<FT_F26Dot6>(std::lround(pixel_size * 64)), 72, 72);
  // Rendering without hinting keeps the outline's true shape, so it can be resampled at other
  // scales.
  if (FT_Load_Char(p->face, code, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0)
    throw std::runtime_error("glyph missing: " + std::to_string(code));
  return from_slot(p->face->glyph);
}

glyphimage fontface::hinted(unsigned code, float width_size, float height_size) const {
  FT_Set_Char_Size(p->face, static_cast<FT_F26Dot6>(std::lround(width_size * 64)),
                   static_cast<FT_F26Dot6>(std::lround(height_size * 64)), 72, 72);
  // The auto-hinter snaps stems and the baseline, cap and x heights to whole pixels.
  if (FT_Load_Char(p->face, code, FT_LOAD_RENDER | FT_LOAD_FORCE_AUTOHINT | FT_LOAD_TARGET_NORMAL) != 0)
    throw std::runtime_error("glyph missing: " + std::to_string(code));
  return from_slot(p->face->glyph);
}

coverage fontface::text(const std::string& line, float pixel_size, float spacing, int pad, int* baseline) const {
  std::vector<glyphimage> gs;
  float pen = 0;
  int above = 0, below = 0;
  std::vector<float> pens;
  // Each byte is one character code; unsigned char keeps bytes above 127 from becoming negative.
  for (unsigned char c : line) {
    gs.push_back(glyph(c, pixel_size));
    pens.push_back(pen);
    // Spacing follows every glyph and is taken off again once when the width is computed.
    pen += gs.back().advance + spacing;
    above = std::max(above, gs.back().top);
    below = std::max(below, gs.back().cov.height - gs.back().top);
  }
  coverage out;
  // For example, two glyphs with advances 10 and 11, spacing 1 and pad 2 leave the pen at 23,
  // giving a width of ceil(22) + 4 = 26.
  out.width = static_cast<int>(std::ceil(pen - spacing)) + 2 * pad;
  out.height = above + below + 2 * pad;
  out.value.assign(static_cast<size_t>(out.width) * out.height, 0);
  for (size_t i = 0; i < gs.size(); ++i) {
    int ox = pad + static_cast<int>(std::lround(pens[i])) + gs[i].left;
    // Each glyph's rows are offset so that its baseline lands on row pad + above.
    int oy = pad + above - gs[i].top;
    for (int y = 0; y < gs[i].cov.height; ++y)
      for (int x = 0; x < gs[i].cov.width; ++x) {
        int tx = ox + x, ty = oy + y;
        if (tx < 0 || ty < 0 || tx >= out.width || ty >= out.height) continue;
        float& v = out.value[static_cast<size_t>(ty) * out.width + tx];
        // Overlapping glyphs combine by maximum rather than sum, so coverage stays within 0..1.
        v = std::max(v, gs[i].cov.at(x, y));
      }
  }
  // baseline may be null when the caller has no use for it.
  if (baseline) *baseline = pad + above;
  return out;
}
