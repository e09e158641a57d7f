// TGA encoding: raw or run-length encoded true colour, bottom row first.
#include "tgafile.h"

#include <algorithm>
#include <cmath>

#include "outfile.h"

namespace {

// Clamps to 0..1 before scaling, so out-of-range colours saturate, and lround rounds to the
// nearest byte: 0.5 gives 127.5 and becomes 128.
unsigned char byte_of(float v) { return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// One pixel in file order: B, G, R (, A).
std::vector<unsigned char> pixel_bytes(const canvas& picture, bool alpha) {
  const int bpp = alpha ? 4 : 3;
  std::vector<unsigned char> out;
  out.reserve(static_cast<size_t>(picture.width()) * picture.height() * bpp);
  // Walks rows from height-1 down to 0, which matches the bottom-left origin that the header's
  // descriptor byte leaves set.
  for (int y = picture.height() - 1; y >= 0; --y) {
    for (int x = 0; x < picture.width(); ++x) {
      const rgba& p = picture.at(x, y);
      out.push_back(byte_of(p.b));
      out.push_back(byte_of(p.g));
      out.push_back(byte_of(p.r));
      if (alpha) out.push_back(byte_of(p.a));
    }
  }
  return out;
}

std::vector<unsigned char> run_length(const std::vector<unsigned char>& raw, int bpp) {
  std::vector<unsigned char> out;
  const size_t count = raw.size() / bpp;
  auto same = [&](size_t i, size_t j) {
    return std::equal(raw.begin() + i * bpp, raw.begin() + (i + 1) * bpp, raw.begin() + j * bpp);
  };
  size_t i = 0;
  while (i < count) {
    size_t run = 1;
    while (i + run < count && run < 128 && same(i, i + run)) ++run;
    if (run >= 2) {
      // A run packet's header is the top bit plus the run minus one, so a run of 5 gives 132; the
      // cap of 128 keeps the count within seven bits.
      out.push_back(static_cast<unsigned char>(127 + run));
      out.insert(out.end(), raw.begin() + i * bpp, raw.begin() + (i + 1) * bpp);
      i += run;
      continue;
    }
    // A raw packet runs until two equal pixels start a run worth packing.
    size_t n = 1;
    while (i + n < count && n < 128 && !(i + n + 1 < count && same(i + n, i + n + 1))) ++n;
    // A literal packet's header is its pixel count minus one, so it ranges from 0 to 127.
    out.push_back(static_cast<unsigned char>(n - 1));
    out.insert(out.end(), raw.begin() + i * bpp, raw.begin() + (i + n) * bpp);
    i += n;
  }
  return out;
}

}  // namespace

namespace tgafile {

std::vector<unsigned char> encode(const canvas& picture, bool alpha) {
  const int bpp = alpha ? 4 : 3;
  std::vector<unsigned char> raw = pixel_bytes(picture, alpha);
  std::vector<unsigned char> rle = run_length(raw, bpp);
  // A tie keeps the raw body, because the run-length body is used only when it is strictly
  // smaller.
  const bool packed = rle.size() < raw.size();
  std::vector<unsigned char> file(18, 0);
  file[2] = packed ? 10 : 2;
  // Width and height are stored as 16-bit little-endian fields.
  file[12] = static_cast<unsigned char>(picture.width() & 0xff);
  file[13] = static_cast<unsigned char>(picture.width() >> 8);
  file[14] = static_cast<unsigned char>(picture.height() & 0xff);
  file[15] = static_cast<unsigned char>(picture.height() >> 8);
  file[16] = static_cast<unsigned char>(bpp * 8);
  file[17] = alpha ? 8 : 0;  // alpha bits; origin bits 0: bottom-left
  const auto& body = packed ? rle : raw;
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

void write(const std::string& path, const canvas& picture, bool alpha) { outfile::write(path, encode(picture, alpha)); }

}  // namespace tgafile
