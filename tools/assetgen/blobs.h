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
// With symbol, each blob also carries its colour's symbol (the sheets of the colour-blind aid).
canvas sheet(colour c, bool symbol = false);
canvas uniblob();
canvas zombieblob();

}  // namespace blobs
