// tex/bg.tga: the frame of the well and the side panel, painted in screen space and fitted to 512 x 512.
#pragma once

#include "canvas.h"

namespace background {
canvas picture();
}  // namespace background
