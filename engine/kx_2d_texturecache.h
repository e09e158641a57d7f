// Pictures loaded into GL textures, shared by file name and filter while their context lives.
#pragma once

#include "engine/texture.h"

// Every successful load is matched by one release; the last release deletes the texture.
// Without a GL context a load still decodes the picture (size and format are right) but
// makes no texture.
class kx_2d_texturecache {
 public:
  // A missing or broken file loads the 2 x 2 placeholder and still succeeds; false only when
  // not even that could be made. Loading into a record that still holds a texture of the
  // current context releases that texture first.
  static bool load(Texture* texture, const char* path, bool linear);
  // Gives up the record's texture; the record keeps its size.
  static void release(Texture* texture);
  // Textures of the current context still in use.
  static int live();
  // The context is gone, and every texture with it.
  static void forgetall();
};
