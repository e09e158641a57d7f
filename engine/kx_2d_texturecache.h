// Pictures loaded into GL textures, shared by file name and filter while their GL context lives.
#pragma once

#include <map>
#include <string>

#include "engine/texture.h"

class kx_2d_glcontext;
class kx_2d_quads;

// Every successful load is matched by one release; the last release deletes the texture.
// Without a GL context a load still decodes the picture (size and format are right) but
// makes no texture. Each render context owns one cache, for the GL contexts it is told of.
class kx_2d_texturecache {
 public:
  kx_2d_texturecache(const kx_2d_glcontext& context, kx_2d_quads& queue) : context(context), queue(queue) {}
  kx_2d_texturecache(const kx_2d_texturecache&) = delete;
  kx_2d_texturecache& operator=(const kx_2d_texturecache&) = delete;

  // A missing or broken file loads the 2 x 2 placeholder and still succeeds; false only when
  // not even that could be made. Loading into a record that still holds a texture of the
  // current GL context releases that texture first.
  bool load(Texture* texture, const char* path, bool linear);
  // Gives up the record's texture; the record keeps its size.
  void release(Texture* texture);
  // Textures of the current GL context still in use.
  int live() const { return static_cast<int>(shared.size()); }
  // The GL context is gone, and every texture with it.
  void forgetall() { shared.clear(); }

 private:
  // One GL texture per picture file and filter, shared by every record loaded from it.
  struct SharedTexture {
    unsigned texname = 0;
    int width = 0;
    int height = 0;
    int bitsperpixel = 0;
    unsigned format = 0;
    int users = 0;
  };

  const kx_2d_glcontext& context;
  kx_2d_quads& queue;                           // told of the textures bound and deleted
  std::map<std::string, SharedTexture> shared;  // by filter and file name
};
