// Small TGA pictures written by tests: raw or run-length encoded, 24 or 32 bits.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A picture as a test thinks of it: rows from the top, pixels R, G, B, A.
struct Picture {
  using Pixel = std::array<std::uint8_t, 4>;

  Picture(int width, int height, Pixel fill = {0, 0, 0, 255});
  Pixel& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Pixel& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  // Fills the rectangle of w x h pixels with its top-left corner at x, y.
  void fillrect(int x, int y, int w, int h, Pixel colour);

  int width;
  int height;
  std::vector<Pixel> pixels;
};

// The 18 header bytes: image type, size and bits; everything else zero.
std::string tgaheader(int type, int width, int height, int bits);
// The file as the game's pictures are stored: bottom row first, pixels B, G, R (, A).
std::string encodetga(const Picture& picture, int bits = 32, bool rle = false);
void writetga(const std::string& path, const Picture& picture, int bits = 32, bool rle = false);
