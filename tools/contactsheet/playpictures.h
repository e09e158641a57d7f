// The play screen's pictures, sprites and fonts, loaded as the game loads them, for the sheets that draw it.
#pragma once

#include "engine/kx_2d_sprite.h"
#include "engine/kx_2d_writer.h"
#include "engine/texture.h"

struct playpictures {
  playpictures();
  ~playpictures();
  playpictures(const playpictures&) = delete;
  playpictures& operator=(const playpictures&) = delete;

  // The sprite of a field colour (1 red, 2 yellow, 3 blue, 4 colourless, 5 zombie), or nullptr.
  kx_2d_sprite* sprite(int c);
  void background();

  Texture bg{}, dial{};
  kx_2d_sprite red{"tex/redblob.tga", 32, 32, 4, 6, true};
  kx_2d_sprite yellow{"tex/yellowblob.tga", 32, 32, 4, 6, true};
  kx_2d_sprite blue{"tex/blueblob.tga", 32, 32, 4, 6, true};
  kx_2d_sprite uni{"tex/uniblob.tga", 32, 32, 1, 6, false};
  kx_2d_sprite zombie{"tex/zombieblob.tga", 32, 32, 1, 6, false};
  kx_2d_sprite panik{"tex/panik.tga", 32, 32, 2, 18, true};
  kx_2d_sprite sweapon{"tex/sweapon.tga", 32, 32, 1, 6, false};
  kx_2d_writer font{"tex/font.tga", 9, 1};
  kx_2d_writer fontbig{"tex/fontbig.tga", 17, 2};
};
