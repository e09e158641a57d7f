// The contact sheets' canvas: decoded pictures placed, enlarged and labelled, saved as a PNG.
#pragma once

#include <string>
#include <vector>

// A decoded picture, top row first, always RGBA.
struct picture {
  int w = 0, h = 0;
  std::vector<unsigned char> px;
  const unsigned char* at(int x, int y) const { return &px[(static_cast<size_t>(y) * w + x) * 4]; }
};

// Decodes a TGA file with the game's own loader; false when the loader fails.
bool decode(const std::string& path, picture& out);

// Reads back a rectangle of what GL has drawn (y counted from the top), every queued quad
// included, as an opaque picture.
picture grab(int x, int y, int w, int h);

class sheet {
 public:
  sheet(int w, int h);
  void blend(int x, int y, const unsigned char* c);
  void checker(int x0, int y0, int cw, int ch);
  void fill(int x0, int y0, int cw, int ch, unsigned char r, unsigned char g, unsigned char b);
  // Nearest-neighbour enlargement of a source rectangle (sw, sh -1: the whole picture).
  void draw(const picture& p, int x0, int y0, int scale, int sx = 0, int sy = 0, int sw = -1, int sh = -1);
  // Text in the game's small font: 16 x 16 cells, 9 pixels apart.
  void text(const picture& font, int x, int y, const std::string& s);
  // Shows a rectangle as a player with a red-green colour deficiency sees it: the linear-light
  // 3 x 3 matrix m (row major) is applied to every pixel.
  void simulate(int x0, int y0, int cw, int ch, const float m[9]);
  bool save(const std::string& path);

 private:
  int w, h;
  std::vector<unsigned char> px;
};
