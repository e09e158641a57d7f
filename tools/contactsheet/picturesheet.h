// The contact sheet: every picture of the tree on a checkerboard, decoded by the game's own loader.
#pragma once

#include <string>

namespace picturesheet {
// Writes one PNG of every tex/*.tga under root (blob sheets at 2x, a sample group of linked blobs);
// false when a picture cannot be decoded or the PNG cannot be written.
bool write(const std::string& root, const std::string& png);
}  // namespace picturesheet
