// A bitmap font: 256 glyphs in a 16 x 16 grid picture, printed as one batch of quads per text.
#pragma once

#include "engine/kx_2d_contextlink.h"
#include "engine/texture.h"

class kx_2d_writer {
 public:
  // size 1: small font (16-pixel cells, advance 4..19, else 10);
  // any other size: big font (32-pixel cells, advance 9..24, else 20).
  // Loaded into and printed through context.
  kx_2d_writer(kx_2d_contextlink context, const char* file, const int& sep, const int& size);
  // Through the current window's context (see kx_2d_contextlink).
  kx_2d_writer(const char* file, const int& sep, const int& size)
      : kx_2d_writer(kx_2d_contextlink{}, file, sep, size) {}
  ~kx_2d_writer();
  kx_2d_writer(const kx_2d_writer&) = delete;
  kx_2d_writer& operator=(const kx_2d_writer&) = delete;

  int getsep() const { return sep; }
  int getwidth() const { return cell; }
  const Texture& gettexture() const { return texture; }
  // Glyphs are drawn as cell x cell quads.
  void preparetextures(int cell);
  // Prints at x, y, one advance per byte, scaled and tinted. A scaled text moves left by three
  // scaled advances' worth of growth, so a text of about six characters grows around its middle.
  void print(int x, int y, const char* text, float scale, float r, float g, float b, float a);
  void print(int x, int y, int value, float scale, float r, float g, float b, float a);
  // Four decimals, e.g. 12.5 prints as 12.5000.
  void print(int x, int y, float value, float scale, float r, float g, float b, float a);

 private:
  kx_2d_contextlink context;
  int sep = 10;
  int cell = 16;
  Texture texture;
};
