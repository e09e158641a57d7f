// PNG encoding of the generator's icons: the fixed chunk layout, zlib for the pixel stream and CRCs.
#include "pngfile.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "outfile.h"

namespace pngfile {

namespace {

// Writes the low 32 bits of v most significant byte first, as PNG needs; 0x12345678 becomes 12 34
// 56 78.
void put32(std::vector<unsigned char>& out, unsigned long v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>((v >> shift) & 0xff));
}

// Appends one chunk: length, four type bytes, data, CRC. The length counts only the data, and type
// must have at least four characters, since exactly four are copied.
void chunk(std::vector<unsigned char>& out, const char* type, const std::vector<unsigned char>& data) {
  put32(out, data.size());
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  // The CRC covers the type and the data, not the length.
  put32(out, crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start)));
}

unsigned char byte(float v) { return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

std::vector<unsigned char> encode(const canvas& picture) {
  const int w = picture.width(), h = picture.height();
  std::vector<unsigned char> raw;
  // Each row is one filter byte plus four bytes a pixel, so a 16-pixel-wide picture takes 65 bytes
  // a row.
  raw.reserve(static_cast<size_t>(h) * (1 + 4 * static_cast<size_t>(w)));
  for (int y = 0; y < h; ++y) {
    raw.push_back(0);  // filter: none
    for (int x = 0; x < w; ++x) {
      const rgba& p = picture.at(x, y);
      raw.push_back(byte(p.r));
      raw.push_back(byte(p.g));
      raw.push_back(byte(p.b));
      raw.push_back(byte(p.a));
    }
  }
  // compressBound is zlib's worst case for this input; compress2 then writes the size it really
  // used back into packedsize, and the buffer is trimmed to it.
  uLongf packedsize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<unsigned char> packed(packedsize);
  if (compress2(packed.data(), &packedsize, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK) {
    throw std::runtime_error("zlib could not deflate a picture");
  }
  packed.resize(packedsize);

  std::vector<unsigned char> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<unsigned char> header;
  put32(header, static_cast<unsigned long>(w));
  put32(header, static_cast<unsigned long>(h));
  // IHDR is 13 bytes: width, height, then these five. Colour type 6 matches the four bytes a pixel
  // written above.
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter choice, no interlace
  chunk(out, "IHDR", header);
  chunk(out, "IDAT", packed);
  // IEND carries no data, so its chunk is a zero length, the type and the CRC of the type alone.
  chunk(out, "IEND", {});
  return out;
}

void write(const std::string& path, const canvas& picture) { outfile::write(path, encode(picture)); }

}  // namespace pngfile
