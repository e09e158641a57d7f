// Glyph quads from the font picture, and printing of texts and numbers.
#include "engine/kx_2d_writer.h"

#include <cstdio>

#include "engine/kx_2d_context.h"
#include "engine/kx_2d_quads.h"

kx_2d_writer::kx_2d_writer(kx_2d_contextlink context, const char* file, const int& sep, const int& size)
    : context(context) {
  int glyphcell = 0;
  if (size == 1) {
    this->sep = sep >= 4 && sep <= 19 ? sep : 10;
    glyphcell = 16;
  } else {
    this->sep = sep >= 9 && sep <= 24 ? sep : 20;
    glyphcell = 32;
  }
  // A missing picture leaves the placeholder: the font then shows blocks.
  context.get().loadlineartexture(&texture, file);
  preparetextures(glyphcell);
  cell = glyphcell;
}

kx_2d_writer::~kx_2d_writer() { context.get().releasetexture(&texture); }

void kx_2d_writer::preparetextures(int glyphcell) { cell = glyphcell; }

void kx_2d_writer::print(int x, int y, const char* text, float scale, float r, float g, float b, float a) {
  kx_2d_context& target = context.get();
  if (text == nullptr || !target.drawable(texture)) return;
  const float advance = static_cast<float>(sep);
  const float size = static_cast<float>(cell);
  const float one = 0.0625f;  // one cell: 1/16 of the picture
  // The same sums, in the same order, as scaling and moving the glyph by the GL matrices did,
  // so a grown text lands on the same pixels.
  float left = static_cast<float>(x) - (scale - 1.0f) * advance * 3.0f;
  const float top = static_cast<float>(y);
  const float bottom = scale * size + top;
  for (const char* c = text; *c != '\0'; ++c) {
    const int i = static_cast<unsigned char>(*c);
    // Glyph rows count from the top of the picture, whose top is at t = 1; i / 16 is the row.
    const float u = static_cast<float>(i % 16) / 16.0f;
    // NOLINTNEXTLINE(bugprone-integer-division)
    const float v = (1.0f - one) - static_cast<float>(i / 16) / 16.0f;
    const float right = scale * size + left;
    const kx_2d_quads::Corner corners[4] = {
        {left, top, u, v + one}, {right, top, u + one, v + one}, {left, bottom, u, v}, {right, bottom, u + one, v}};
    target.quads().add(texture.texname, kx_2d_quads::Blend::alpha, corners, r, g, b, a);
    left = scale * advance + left;
  }
}

void kx_2d_writer::print(int x, int y, int value, float scale, float r, float g, float b, float a) {
  char text[16];  // "-2147483648" and the terminator
  std::snprintf(text, sizeof text, "%d", value);
  print(x, y, text, scale, r, g, b, a);
}

void kx_2d_writer::print(int x, int y, float value, float scale, float r, float g, float b, float a) {
  // The largest float has 39 digits before the point: sign, 39 digits, point, 4 decimals.
  char text[48];
  std::snprintf(text, sizeof text, "%.4f", static_cast<double>(value));
  print(x, y, text, scale, r, g, b, a);
}
