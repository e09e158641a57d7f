// A crowded mid-game moment, just after a group burst, drawn at effect levels 0, 1 and 2 (glow at its peak).
#include "wellshots.h"

#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/kx_2d_effects.h"
#include "engine/kx_2d_floatingtext.h"
#include "engine/kx_2d_opengl.h"
#include "engine/kx_2d_sprite.h"
#include "engine/kx_2d_writer.h"
#include "game/fielddefs.h"
#include "particles/kx_2d_particlemanager.h"
#include "platform/sdlwindowsystem.h"
#include "playpictures.h"
#include "pngfile.h"
#include "samplefield.h"
#include "sheetcanvas.h"

namespace wellshots {

namespace {

// Level 9 or so: zombies rained in after every level-up and a rising floor; the player's groups
// are scattered through them.
const samplefield well({
    ".......B..........",
    "......YBB.........",
    "..ZZ..YZZ....ZZ...",
    ".ZZZZ.ZZZR..ZZZZ..",
    "ZZRRZZZZRRZZZBZZZ.",
    "ZZRZZYYZZZZZBBZZZZ",
    "ZZZZZYZZUZZZZZZRRZ",
    "ZBBZZZZZZZZYYZZZRZ",
    "ZZBZZRRZZZZZYZZZZZ",
    "ZZZZZZRZZBZZZZZYZZ",
    "ZZYYZZZZZBBZZZZYYZ",
    "ZZZYZZZZUZZZRZZZZZ",
});

struct scene : playpictures {
  kx_2d_writer fieldbig{"tex/fontbig.tga", 16, 2};  // the field's own big font
  kx_2d_particlemanager particles;
  kx_2d_floatingtext texts;

  void blob(int c, int x, int y, int line, int size, float alpha) {
    kx_2d_sprite* s = sprite(c);
    if (c <= 3) s->setLine(line);
    s->draw(x, y, size, size, 0, alpha, 1, 1, 1);
  }

  // A group of four yellow blobs has just burst: its particles and its score text, some frames on.
  void burst(int eyecandy) {
    const int cells[4][2] = {{11, 4}, {12, 4}, {12, 3}, {13, 3}};
    for (const auto& c : cells)
      particles.load("gfx/blobexplode.prt", 37 + 32 * c[0], 556 - 32 * c[1], 100, 1, 1, 0, -1, 0, eyecandy);
    texts.loadtext("84", 84 / 800.0f + 1.0f, 280, 37 + 32 * 12, 556 - 32 * 4, 0, -1.6f, -0.0014f, 1.0f, 1.0f, 0.3f,
                   0.8f);
  }

  // The field's draw, in its order: read-out label, dial, grid, pair and markers, preview,
  // instruments, particles, floating texts.
  void field(float dt) {
    font.print(COMBOLABELX, COMBOLABELY, "  Level of   ", 1.0f, 1.0f, 0.7f, 0.7f, 0.7f);
    font.print(COMBOLABELX, COMBOLABELY + 13, "Special-combo:", 1.0f, 1.0f, 0.7f, 0.7f, 0.7f);
    kx_2d_opengl::drawimage2d(&dial, 699, 75, 96, 96, 0, 0, 128, 128, 1, 0, 0, 0.99f, 2.6f * 25 - 135);
    for (int c = 17; c >= 0; --c)
      for (int r = 0; r < well.rows(); ++r) {
        const int k = well.colour(c, r);
        if (k == 0) continue;
        const int row = well.rows() - 1 - r;  // field rows count up from the bottom
        blob(k, 21 + 32 * c, 540 - 32 * row, well.line(c, r), 32, 1.0f);
      }
    // A red-blue pair over columns 10 and 11, its markers (level 9: alpha below zero, unseen, as
    // in the game) and the preview.
    blob(1, 21 + 32 * 10, 540 - 32 * 14 + 11, 0, 32, 1.0f);
    blob(3, 21 + 32 * 11, 540 - 32 * 14 + 11, 0, 32, 1.0f);
    blob(2, 277, 0, 0, 32, 1.0f);
    blob(3, 309, 0, 0, 32, 1.0f);
    sweapon.setLine(0);
    sweapon.draw(BADGEX, BADGEY, 32, 32, 0, 1, 1, 1, 1);
    panik.setLine(1);
    panik.draw(LAMPX, LAMPY, 32, 32, 0, 1, 1, 1, 1);
    particles.draw(0, 0, dt);
    texts.draw(dt, fieldbig);
  }

  void info() {
    font.print(615, 430, "level:", 1, 1, 1, 1, 1);
    font.print(615, 460, 9, 1, 1, 1, 1, 1);
    font.print(705, 490, "points:", 1, 1, 1, 1, 1);
    font.print(705, 520, 31466, 1, 1, 1, 1, 1);
  }
};

bool save(const std::string& path) {
  const picture screen = grab(0, 0, 800, 600);
  return pngfile::write(path, screen.w, screen.h, screen.px);
}

}  // namespace

bool write(const std::string& root, const std::string& prefix) {
  namespace fs = std::filesystem;
  const fs::path out = fs::absolute(prefix);
  const fs::path back = fs::current_path();
  fs::current_path(root);
  kx_2d_opengl::setwindowsystem(&platform::sdlwindowsystem());
  kx_2d_opengl gl;
  if (!gl.CreateGLWindow("Wobblix wells", 800, 600, 16)) {
    fs::current_path(back);
    return false;
  }
  kx_2d_opengl::initstate();
  bool ok = true;
  for (int eyecandy = 0; eyecandy <= 2 && ok; ++eyecandy) {
    scene s;
    kx_2d_effects effects;
    s.burst(eyecandy);
    // Twelve frames after the burst; the glow was set to 2.0 by it and would be drawn at that
    // strength in the scoring frame, its brightest.
    for (int f = 0; f < 12; ++f) {
      if (eyecandy == 2) {
        kx_2d_opengl::clearscreen();
        effects.setBloom(true);
        effects.startbloomdraw();
        s.field(1.0f);
        effects.applybloom(1.0f);
        effects.stopbloomdraw();
        s.background();
        s.field(0.0f);
        effects.drawbloom2(2.0f, 0.2f);
      } else {
        s.background();
        s.field(1.0f);
      }
      s.info();
    }
    ok = save(out.string() + std::to_string(eyecandy) + ".png");
  }
  fs::current_path(back);
  gl.KillGLWindow();
  return ok;
}

}  // namespace wellshots
