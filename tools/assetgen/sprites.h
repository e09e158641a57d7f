// Particle pictures: 16 x 16, white or grey with alpha, so the presets' colours tint them.
#pragma once

#include <string>
#include <vector>

#include "canvas.h"

namespace sprites {

struct particle {
  std::string name;  // file name under tex/
  canvas picture;
};

// spark, glow, flame, smoke, star, ice, ring, drop, soul, debris, bubble, burst.
std::vector<particle> all();

}  // namespace sprites
