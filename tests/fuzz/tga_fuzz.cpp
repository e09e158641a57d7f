// Fuzzes the TGA decoder: any bytes give either the file's own picture, as a plain reading of the format says, or the
// placeholder.
#include <GL/gl.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "engine/kx_tga_textures.h"
#include "fuzzcheck.h"

namespace {

struct Picture {
  int width = 2, height = 2, bits = 24;
  std::vector<std::uint8_t> pixels{255, 255, 255, 0, 0, 0, 255, 255, 255, 0, 0, 0};
};

// The pixels of the data after the header, R G B (A), into p; false when the
// data is too short or, run-length encoded, overlong.
bool pixelsof(Picture& p, bool raw, const std::uint8_t* in, const std::uint8_t* end) {
  const std::size_t bpp = p.bits / 8;
  const std::size_t count = static_cast<std::size_t>(p.width) * p.height;
  p.pixels.clear();
  auto put = [&](const std::uint8_t* px) {
    p.pixels.insert(p.pixels.end(), {px[2], px[1], px[0]});
    if (bpp == 4) p.pixels.push_back(px[3]);
  };
  auto left = [&] { return static_cast<std::size_t>(end - in); };
  if (raw) {
    if (left() < count * bpp) return false;
    for (std::size_t i = 0; i < count; ++i, in += bpp) put(in);
    return true;
  }
  for (std::size_t done = 0; done < count;) {
    if (left() == 0) return false;
    const std::uint8_t header = *in++;
    const bool run = header >= 128;
    const std::size_t n = run ? header - 127u : header + 1u;
    if (n > count - done || left() < (run ? 1 : n) * bpp) return false;
    for (std::size_t k = 0; k < n; ++k) {
      put(in);
      if (!run) in += bpp;
    }
    if (run) in += bpp;
    done += n;
  }
  return true;
}

// A second, deliberately simple reading of the two accepted kinds; anything
// it cannot read in full is the placeholder.
Picture expected(const std::uint8_t* data, std::size_t size) {
  static const std::uint8_t raw[12] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  static const std::uint8_t rle[12] = {0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  if (size < 18) return Picture{};
  const bool israw = std::memcmp(data, raw, 12) == 0;
  if (!israw && std::memcmp(data, rle, 12) != 0) return Picture{};
  Picture p;
  p.width = data[12] | data[13] << 8;
  p.height = data[14] | data[15] << 8;
  p.bits = data[16];
  if (p.width == 0 || p.height == 0 || (p.bits != 24 && p.bits != 32)) return Picture{};
  if (p.width > kx_tga_textures::MAXSIDE || p.height > kx_tga_textures::MAXSIDE) return Picture{};
  if (!pixelsof(p, israw, data + 18, data + size)) return Picture{};
  return p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream file(std::string(reinterpret_cast<const char*>(data), size));
  Texture texture{};
  FUZZ_CHECK(kx_tga_textures::LoadTGA(&texture, file), "a load always gives a picture");
  const Picture want = expected(data, size);
  FUZZ_CHECK(texture.width == want.width && texture.height == want.height,
             "the picture's size is its header's, or the placeholder's");
  FUZZ_CHECK(texture.bitsperpixel == want.bits, "bits per pixel as the header says");
  FUZZ_CHECK(texture.format == static_cast<unsigned>(want.bits == 24 ? GL_RGB : GL_RGBA),
             "the format follows the bits per pixel");
  FUZZ_CHECK(texture.pixels != nullptr && std::memcmp(texture.pixels, want.pixels.data(), want.pixels.size()) == 0,
             "the pixels are the file's, B G R (A) turned into R G B (A)");
  kx_tga_textures::ReleasePixels(&texture);
  return 0;
}
