// PNG writing with stored deflate blocks and the CRC-32 and Adler-32 checksums the format needs.
#include "pngfile.h"

#include <array>
#include <cstdint>
#include <fstream>

namespace pngfile {

namespace {

// Table-driven CRC-32 with the reflected polynomial; the table is built on the first call.
// Starting at all ones and inverting at the end, as chunk does, gives the PNG chunk CRC.
std::uint32_t crc(const unsigned char* data, size_t n, std::uint32_t c = 0xffffffffU) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t v = i;
      for (int k = 0; k < 8; ++k) v = v & 1 ? 0xedb88320U ^ (v >> 1) : v >> 1;
      t[i] = v;
    }
    return t;
  }();
  for (size_t i = 0; i < n; ++i) c = table[(c ^ data[i]) & 0xff] ^ (c >> 8);
  return c;
}

// Big-endian, as PNG integers and the Adler-32 trailer require.
void be32(std::vector<unsigned char>& out, std::uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<unsigned char>(v >> s));
}

// The CRC covers the type and body, not the length field.
void chunk(std::vector<unsigned char>& out, const char* type, const std::vector<unsigned char>& body) {
  be32(out, static_cast<std::uint32_t>(body.size()));
  std::vector<unsigned char> typed(type, type + 4);
  typed.insert(typed.end(), body.begin(), body.end());
  out.insert(out.end(), typed.begin(), typed.end());
  be32(out, crc(typed.data(), typed.size()) ^ 0xffffffffU);
}

}  // namespace

bool write(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba) {
  std::vector<unsigned char> raw;
  // Each scanline is one filter byte plus width * 4 pixel bytes.
  raw.reserve(static_cast<size_t>(height) * (width * 4 + 1));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);  // no filter
    raw.insert(raw.end(), rgba.begin() + static_cast<size_t>(y) * width * 4,
               rgba.begin() + static_cast<size_t>(y + 1) * width * 4);
  }
  std::vector<unsigned char> z = {0x78, 0x01};
  // Adler-32 of the uncompressed data: a starts at 1 and b sums each running a, both modulo 65521;
  // b is stored in the high half.
  std::uint32_t a = 1, b = 0;
  for (unsigned char v : raw) {
    a = (a + v) % 65521;
    b = (b + a) % 65521;
  }
  // A stored block holds at most 65535 bytes; the first header byte is 1 only on the last block,
  // and LEN is followed by its ones' complement. The at == 0 test emits one empty final block when
  // raw is empty.
  for (size_t at = 0; at < raw.size() || at == 0; at += 65535) {
    size_t n = std::min<size_t>(65535, raw.size() - at);
    z.push_back(at + n >= raw.size() ? 1 : 0);
    z.push_back(static_cast<unsigned char>(n & 0xff));
    z.push_back(static_cast<unsigned char>(n >> 8));
    z.push_back(static_cast<unsigned char>(~n & 0xff));
    z.push_back(static_cast<unsigned char>((~n >> 8) & 0xff));
    z.insert(z.end(), raw.begin() + at, raw.begin() + at + n);
    if (n == 0) break;
  }
  be32(z, (b << 16) | a);

  std::vector<unsigned char> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<unsigned char> header;
  be32(header, static_cast<std::uint32_t>(width));
  be32(header, static_cast<std::uint32_t>(height));
  // Bit depth 8, colour type 6 (RGBA), then compression 0, filter 0, no interlace.
  header.insert(header.end(), {8, 6, 0, 0, 0});
  chunk(out, "IHDR", header);
  chunk(out, "IDAT", z);
  chunk(out, "IEND", {});
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(file);
}

}  // namespace pngfile
