// One DejaVu typeface opened through FreeType, rendering glyphs as coverage maps.
#pragma once

#include <string>
#include <vector>

// A coverage map, 0..1 per pixel, row 0 at the top.
struct coverage {
  int width = 0, height = 0;
  std::vector<float> value;
  float at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    return value[static_cast<size_t>(y) * width + x];
  }
  // Bilinear sample at a continuous position (pixel centres at +0.5).
  float sample(float x, float y) const;
};

struct glyphimage {
  coverage cov;
  int left = 0;       // from the pen position to the map's first column
  int top = 0;        // from the baseline up to the map's first row
  float advance = 0;  // pen advance in pixels
};

class fontface {
 public:
  // name: a file of the DejaVu folder, e.g. "DejaVuSansMono-Bold.ttf".
  explicit fontface(const std::string& name);
  ~fontface();
  fontface(const fontface&) = delete;
  fontface& operator=(const fontface&) = delete;

  glyphimage glyph(unsigned code, float pixel_size) const;
  // Hinted to the pixel grid at its final size, for glyphs drawn one texel to one pixel; width and
  // height sizes may differ, which narrows or widens the face.
  glyphimage hinted(unsigned code, float width_size, float height_size) const;
  // A line of text on one baseline, with extra spacing between letters; the map has a margin
  // of pad pixels, and the baseline lies at baseline() pixels from its top.
  coverage text(const std::string& line, float pixel_size, float spacing, int pad, int* baseline) const;

  static std::string folder();

 private:
  struct impl;
  impl* p;
};
