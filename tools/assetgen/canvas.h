// A floating-point RGBA picture that the generator paints into before it is written as a TGA.
#pragma once

#include <functional>
#include <vector>

struct rgba {
  float r = 0, g = 0, b = 0, a = 0;
};

rgba mix(const rgba& x, const rgba& y, float t);
// Straight-alpha "over": top composited onto bottom.
rgba over(const rgba& top, const rgba& bottom);

class canvas {
 public:
  canvas() = default;
  canvas(int width, int height);

  int width() const { return w; }
  int height() const { return h; }
  // Row y counts from the top of the picture.
  rgba& at(int x, int y) { return px[static_cast<size_t>(y) * w + x]; }
  const rgba& at(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }

  // Paints the rectangle (x0, y0, cw, ch) by sampling fn at n x n points per pixel, with the
  // sample coordinates relative to the rectangle's top-left corner, and composites the
  // averaged result over what is there.
  void paint(int x0, int y0, int cw, int ch, int n, const std::function<rgba(float, float)>& fn);
  // Copies another picture in with its top-left corner at (x, y), composited over.
  void blit(const canvas& src, int x, int y);
  // Gives fully transparent pixels the colour of their visible neighbours, so that linear
  // filtering does not pull dark fringes into soft edges. With a cell size, colours never
  // cross from one frame of a sheet into the next.
  void bleed(int cell_w = 0, int cell_h = 0);
  // Multiplies every alpha by the factor.
  void fade(float factor);

 private:
  int w = 0, h = 0;
  std::vector<rgba> px;
};
