// tex/title.tga: the logo "Wobblix" in jelly letters, in the top-left 255 x 128 of a 256 x 128 picture.
#pragma once

#include "canvas.h"

namespace title {
canvas picture();
}  // namespace title
