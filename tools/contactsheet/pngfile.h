// Writes 8-bit RGBA pictures as PNG files (uncompressed deflate blocks: no zlib needed).
#pragma once

#include <string>
#include <vector>

namespace pngfile {
// rgba: width x height x 4 bytes, top row first.
bool write(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba);
}  // namespace pngfile
