// The title menu of the application.
#include "app/gamedefs.h"
#include "app/wobbmain.h"
#include "engine/kx_2d_opengl.h"
#include "engine/kx_2d_writer.h"
#include "particles/kx_2d_particlemanager.h"

// Draws the title menu: the particles, a faint version line, and six entries 50 units apart from y
// 250. The entry at menupos is highlighted in a colour that differs between even and odd rows.
void wobbmain::titlescreen() {
  menuparticles->draw(0, 0, timestep());
  font->print(20, 580, VERSION, 1, 1, 1, 1, 0.4f);
  static const char* const entries[] = {"New Game", "Highscores", "Tutorial", "Credits", "Options", "Quit"};
  for (int i = 0; i < 6; ++i) {
    const int y = 250 + 50 * i;
    if (i == menupos) {
      const float g = i % 2 == 0 ? 1.0f : 0.0f;
      fontbig->print(250, y, entries[i], 1, 1, g, 0, 1);
    } else {
      fontbig->print(250, y, entries[i], 1, 1, 1, 1, 0.5f);
    }
  }
}
