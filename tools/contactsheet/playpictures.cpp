// The play screen's pictures, sprites and fonts, loaded as the game loads them, for the sheets that draw it.
#include "playpictures.h"

#include "engine/kx_2d_opengl.h"

playpictures::playpictures() {
  kx_2d_opengl::loadlineartexture(&bg, "tex/bg.tga");
  kx_2d_opengl::loadlineartexture(&dial, "tex/kxm.tga");
}

playpictures::~playpictures() {
  kx_2d_opengl::releasetexture(&bg);
  kx_2d_opengl::releasetexture(&dial);
}

kx_2d_sprite* playpictures::sprite(int c) {
  switch (c) {
    case 1: return &red;
    case 2: return &yellow;
    case 3: return &blue;
    case 4: return &uni;
    case 5: return &zombie;
    default: return nullptr;
  }
}

void playpictures::background() { kx_2d_opengl::drawimage2d(&bg, 0, 0, 800, 600, 0, 0, 512, 512, 1, 1, 1, 1, 0); }
