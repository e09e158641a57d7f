// Shades a shape given by its distance function as a soft, glossy piece of jelly lit from the top left.
#pragma once

#include <functional>

#include "canvas.h"

struct rgb {
  float r = 0, g = 0, b = 0;
};

struct jellylook {
  rgb deep;              // the side turned away from the light
  rgb base;              // the body colour
  rgb light;             // the side facing the light
  rgb glow;              // light that has passed through the body, seen at the lower right
  rgb outline;           // the thin rim that keeps the silhouette crisp on any background
  float bevel = 11;      // pixels over which the surface rounds off from its rim
  float gloss = 1;       // strength of the highlights
  float body_alpha = 1;  // below 1 for glass
  float rim_alpha = 1;   // opacity at the rim (glass is denser there)
  float outline_width = 1.1f;
};

// The distance function gives pixels, negative inside the shape.
using distancefn = std::function<float(float, float)>;

// The colour of the shape at (x, y): transparent outside.
rgba shade_jelly(const distancefn& sdf, float x, float y, const jellylook& look);

rgb hex(unsigned value);
