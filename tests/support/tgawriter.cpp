// Writes test pictures in the TGA layout the game reads.
#include "support/tgawriter.h"

#include <fstream>

Picture::Picture(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

void Picture::fillrect(int x, int y, int w, int h, Pixel colour) {
  for (int row = y; row < y + h; ++row)
    for (int column = x; column < x + w; ++column) at(column, row) = colour;
}

std::string tgaheader(int type, int width, int height, int bits) {
  // The 18 bytes start as zeros, so the descriptor byte 17 stays zero. Width and height go in
  // little-endian, low byte first: a width of 300 becomes 0x2c at byte 12 and 0x01 at byte 13.
  std::string header(18, '\0');
  header[2] = static_cast<char>(type);
  header[12] = static_cast<char>(width & 0xff);
  header[13] = static_cast<char>(width >> 8);
  header[14] = static_cast<char>(height & 0xff);
  header[15] = static_cast<char>(height >> 8);
  header[16] = static_cast<char>(bits);
  return header;
}

namespace {

std::string filepixel(const Picture::Pixel& p, int bits) {
  // Reorders R, G, B into the file's B, G, R; alpha is written only at 32 bits.
  std::string bytes{static_cast<char>(p[2]), static_cast<char>(p[1]), static_cast<char>(p[0])};
  if (bits == 32) bytes += static_cast<char>(p[3]);
  return bytes;
}

}  // namespace

std::string encodetga(const Picture& picture, int bits, bool rle) {
  std::vector<Picture::Pixel> order;
  // Rows are queued from the last up, since the file stores the bottom row first.
  for (int row = picture.height - 1; row >= 0; --row)
    for (int column = 0; column < picture.width; ++column) order.push_back(picture.at(column, row));

  // TGA type 10 is run-length encoded truecolour, type 2 uncompressed truecolour.
  std::string file = tgaheader(rle ? 10 : 2, picture.width, picture.height, bits);
  if (!rle) {
    for (const auto& p : order) file += filepixel(p, bits);
    return file;
  }
  // Runs of equal pixels become run packets, the rest raw packets; packets cross rows freely.
  size_t i = 0;
  while (i < order.size()) {
    size_t run = 1;
    while (i + run < order.size() && run < 128 && order[i + run] == order[i]) ++run;
    if (run > 1) {
      // A run header sets the high bit and stores the count minus one: a run of 3 gives 130.
      file += static_cast<char>(127 + run);
      file += filepixel(order[i], bits);
      i += run;
      continue;
    }
    size_t raw = 1;
    // The raw packet stops before two equal pixels so they can start a run: A B C C gives raw
    // header 1 for A, B, then run header 129 for C.
    while (i + raw < order.size() && raw < 128 && (i + raw + 1 >= order.size() || order[i + raw] != order[i + raw + 1]))
      ++raw;
    file += static_cast<char>(raw - 1);
    for (size_t k = 0; k < raw; ++k) file += filepixel(order[i + k], bits);
    i += raw;
  }
  return file;
}

void writetga(const std::string& path, const Picture& picture, int bits, bool rle) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << encodetga(picture, bits, rle);
}
