// The game's icon, one design drawn two ways: painted pictures of any size and a scalable SVG.
#pragma once

#include <string>
#include <vector>

#include "canvas.h"

namespace icon {

// The sizes of the desktop's hicolor theme that get a painted picture.
const std::vector<int>& sizes();
// The icon painted at size x size pixels.
canvas picture(int size);
// The same design as an SVG document (256 x 256 user units).
std::string svg();

// Writes <icondir>/hicolor/NxN/apps/wobblix.png for every size, the scalable
// <icondir>/hicolor/scalable/apps/wobblix.svg, and the window's own icon tex/icon.tga under root.
void write_all(const std::string& root, const std::string& icondir);

}  // namespace icon
