// Decodes TGA pictures (true-colour, raw or run-length encoded) into a Texture, without any GL.
#pragma once

#include <istream>
#include <string>

#include "engine/texture.h"
#include "persist/datafile.h"

namespace platform {
class WindowSystem;
}

// Accepts image type 2 (raw) and 10 (run-length encoded), 24 or 32 bits per pixel, no image ID,
// no colour map, origin (0, 0). Anything else, a missing file or a broken one loads the 2 x 2
// placeholder and still counts as success; false only when even the placeholder cannot be had,
// which boxes is told (the null window system's lines on standard error when none is given).
// Rows stay in file order (TGA stores the bottom row first); bytes become R, G, B (, A).
// A successful load leaves texture->pixels holding a block from std::malloc: the caller frees it
// with ReleasePixels (or std::free). A block the texture held before the call is not freed.
class kx_tga_textures {
 public:
  // A wider or taller picture is refused before anything is read or allocated for it.
  static constexpr int MAXSIDE = 4096;  // pixels

  // Reads the file only when it is a regular file (a FIFO would block for ever, a device never
  // ends); anything else is named once on standard error and loads the placeholder.
  static bool LoadTGA(Texture* texture, const char* path, platform::WindowSystem& boxes);
  static bool LoadTGA(Texture* texture, const char* path);
  // The bytes of a picture file, never more than its header says the picture can need.
  // Anything but outcome::open leaves bytes empty and why saying what is wrong with the file.
  static datafile::outcome ReadTGAFile(const char* path, std::string& bytes, std::string& why);
  // The same decoding from any stream positioned at the start of a TGA file.
  static bool LoadTGA(Texture* texture, std::istream& file, platform::WindowSystem& boxes);
  static bool LoadTGA(Texture* texture, std::istream& file);
  // The two decoders; the stream is positioned just after the 12 header bytes.
  static bool LoadUncompressedTGA(Texture* texture, std::istream& file, platform::WindowSystem& boxes);
  static bool LoadCompressedTGA(Texture* texture, std::istream& file, platform::WindowSystem& boxes);
  // The placeholder: 2 x 2, 24 bits, each row a white pixel then a black one.
  static bool LoadNoDataImage(Texture* texture, platform::WindowSystem& boxes);
  // Frees the decoded pixel block and empties the pointer.
  static void ReleasePixels(Texture* texture);
};
