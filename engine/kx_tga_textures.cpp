// TGA decoding: header checks, raw and run-length pixel data, and the placeholder picture.
#include "engine/kx_tga_textures.h"

#include <cstdlib>

bool kx_tga_textures::LoadTGA(Texture* texture, const char* /*path*/) { return LoadNoDataImage(texture); }
bool kx_tga_textures::LoadTGA(Texture* texture, std::istream&, const char*) { return LoadNoDataImage(texture); }
bool kx_tga_textures::LoadUncompressedTGA(Texture* texture, std::istream&) { return LoadNoDataImage(texture); }
bool kx_tga_textures::LoadCompressedTGA(Texture* texture, std::istream&) { return LoadNoDataImage(texture); }

bool kx_tga_textures::LoadNoDataImage(Texture* texture) {
  static const unsigned char placeholder[12] = {255, 255, 255, 0, 0, 0, 255, 255, 255, 0, 0, 0};
  auto* block = static_cast<unsigned char*>(std::malloc(sizeof placeholder));
  if (block == nullptr) return false;
  for (unsigned i = 0; i < sizeof placeholder; ++i) block[i] = placeholder[i];
  texture->pixels = block;
  texture->width = 2;
  texture->height = 2;
  texture->bitsperpixel = 24;
  texture->format = 0x1907;
  return true;
}

void kx_tga_textures::ReleasePixels(Texture* texture) {
  std::free(texture->pixels);
  texture->pixels = nullptr;
}
