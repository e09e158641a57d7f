// The blob pictures: the three linked colour sheets, the colourless glass blob and the zombie.
#pragma once

#include "canvas.h"

namespace blobs {

enum class colour { red, yellow, blue };

// Links of a sheet line, as the field chooses the line from a blob's joined sides.
struct links {
  bool top, bottom, left, right;
};
links links_of_line(int line);

// 4 frames by 16 lines of 32 x 32: line k, from the top, joins the sides of links_of_line(k).
canvas sheet(colour c);
canvas uniblob();
canvas zombieblob();

}  // namespace blobs
