// Writes a canvas as an 8-bit RGBA PNG file, deflated with zlib, for the desktop's icons.
#pragma once

#include <string>
#include <vector>

#include "canvas.h"

namespace pngfile {
// The file's bytes: one IHDR (colour type 6), one IDAT with every row unfiltered, IEND.
std::vector<unsigned char> encode(const canvas& picture);
// Encodes and writes the file (through a temporary file, so a broken run leaves no half file).
void write(const std::string& path, const canvas& picture);
}  // namespace pngfile
