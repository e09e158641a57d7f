// Writes a canvas as a true-colour TGA file of the kinds the game's loader accepts.
#pragma once

#include <string>
#include <vector>

#include "canvas.h"

namespace tgafile {
// The file's bytes: image type 2 (raw) or 10 (run-length encoded), whichever is smaller;
// 32 bits with alpha or 24 without; no image ID, no colour map, origin (0, 0), and the rows
// stored bottom row first as TGA files normally are.
std::vector<unsigned char> encode(const canvas& picture, bool alpha);
// Encodes and writes the file (through a temporary file, so a broken run leaves no half file).
void write(const std::string& path, const canvas& picture, bool alpha);
}  // namespace tgafile
