// Signed distance maps from coverage maps, for shapes made of glyphs.
#pragma once

#include <vector>

#include "fontface.h"

// A signed distance map: pixels to the shape's edge, negative inside; same size as the coverage.
struct distancemap {
  int width = 0, height = 0;
  std::vector<float> value;
  explicit distancemap(const coverage& cov);
  // Bilinear sample at a continuous position; far outside the map the distance keeps growing.
  float sample(float x, float y) const;
};
