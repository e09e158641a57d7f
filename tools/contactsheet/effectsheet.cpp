// Draws what the player will see: the play screen, the title, and each effect where its caller starts it.
#include "effectsheet.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/kx_2d_opengl.h"
#include "engine/kx_2d_sprite.h"
#include "engine/kx_2d_writer.h"
#include "game/fielddefs.h"
#include "particles/kx_2d_particlemanager.h"
#include "platform/sdlwindowsystem.h"
#include "playpictures.h"
#include "samplefield.h"
#include "sheetcanvas.h"

namespace effectsheet {

namespace {

// Everything the play screen shows, drawn as the field and the shell draw it.
struct playscreen : playpictures {
  // Draws the combo label and the dial, and with blobs the sample well, the falling pair and its
  // markers, the preview and the number "84"; the badge, lamp, level and points are drawn either
  // way, with fixed values. The dial's last argument works out to 1.6 * 25 - 135 = -95.
  void draw(bool blobs) {
    background();
    font.print(COMBOLABELX, COMBOLABELY, "  Level of   ", 1.0f, 1.0f, 0.7f, 0.7f, 0.7f);
    font.print(COMBOLABELX, COMBOLABELY + 13, "Special-combo:", 1.0f, 1.0f, 0.7f, 0.7f, 0.7f);
    kx_2d_opengl::drawimage2d(&dial, 699, 75, 96, 96, 0, 0, 128, 128, 1, 0, 0, 0.99f, 1.6f * 25 - 135);
    if (blobs) {
      // The bottom eight rows of the well, top first.
      const samplefield well({
          "........RR........",
          ".......YRR........",
          "...B...YY..U....Y.",
          "..BBB..ZY.RRR..YY.",
          "R.UBY.ZZYYBRR.BBYR",
          "RRYYYBBRRYBBUYBBRR",
          "ZRYBBRUYYYRBBYYRZB",
          "BRRBYYRRBBRRYYBBBR",
      });
      // Goes through columns from 17 down to 0 and rows from the top string down. Colour 0 is an
      // empty cell and is skipped. Only colours 1 to 3 get a line from the sample field; the
      // others keep whatever line their sprite already has.
      for (int c = 17; c >= 0; --c)
        for (int r = 0; r < well.rows(); ++r) {
          const int k = well.colour(c, r);
          if (k == 0) continue;
          if (k <= 3) sprite(k)->setLine(well.line(c, r));
          // The strings run top first, so they are flipped. With 8 rows, r = 0 gives row 7 and y =
          // 540 - 224 = 316, and r = 7 gives row 0 and y = 540.
          const int row = well.rows() - 1 - r;  // field rows count up from the bottom
          sprite(k)->draw(21 + 32 * c, 540 - 32 * row, 32, 32, 0, 1, 1, 1, 1);
        }
      // A falling pair, its landing markers and the preview.
      red.setLine(0);
      // The pair sits at row 13, nine pixels lower: red at (277, 133) and blue at (309, 133).
      red.draw(21 + 32 * 8, 540 - 32 * 13 + 9, 32, 32, 0, 1, 1, 1, 1);
      blue.setLine(0);
      blue.draw(21 + 32 * 9, 540 - 32 * 13 + 9, 32, 32, 0, 1, 1, 1, 1);
      // The landing markers are the same sprites at 16 x 16 with 0.5 in the sixth argument. Red
      // lands at (285, 292) and blue one row lower, at (317, 324).
      red.draw(32 * 8 + 29, 548 - 32 * 8, 16, 16, 0, 0.5f, 1, 1, 1);
      blue.draw(32 * 9 + 29, 548 - 32 * 7, 16, 16, 0, 0.5f, 1, 1, 1);
      yellow.setLine(0);
      yellow.draw(277, 0, 32, 32, 0, 1, 1, 1, 1);
      uni.draw(309, 0, 32, 32, 0, 1, 1, 1, 1);
      fontbig.print(250, 300, "84", 1.6f, 1.0f, 1.0f, 0.3f, 0.8f);
    }
    sweapon.setLine(1);
    sweapon.draw(BADGEX, BADGEY, 32, 32, 0, 1, 1, 1, 1);
    panik.setLine(0);
    panik.draw(LAMPX, LAMPY, 32, 32, 0, 1, 1, 1, 1);
    font.print(615, 430, "level:", 1, 1, 1, 1, 1);
    font.print(615, 460, 7, 1, 1, 1, 1, 1);
    font.print(705, 490, "points:", 1, 1, 1, 1, 1);
    font.print(705, 520, 48213, 1, 1, 1, 1, 1);
    font.print(10, 580, "AC", 1, 1, 1, 1, 1);
  }

  // Loads the logo anew on each call and releases it again; the title loop below does this 300
  // times. The 255 x 128 source is stretched to 541 x 247.
  void title() {
    kx_2d_opengl::drawrectangle(0, 0, 800, 600, 0.1f, 0.1f, 0.2f, 1.0f);
    Texture logo;
    kx_2d_opengl::loadlineartexture(&logo, "tex/title.tga");
    kx_2d_opengl::drawimage2d(&logo, 125, 38, 541, 247, 0, 0, 255, 128, 1, 1, 1, 0.99f, 0);
    kx_2d_opengl::releasetexture(&logo);
  }

  // Entry 1 is printed with other colour arguments than the rest. Entries sit 45 pixels apart,
  // from y = 250 down to 520.
  void menu() {
    const char* entries[] = {"New Game", "Versus", "Highscores", "Tutorial", "Credits", "Options", "Quit"};
    font.print(20, 580, "Ver. 1.1.2", 1, 1, 1, 1, 0.4f);
    for (int i = 0; i < 7; ++i) {
      if (i == 1)
        fontbig.print(250, 250 + 45 * i, entries[i], 1, 1, 0, 0, 1);
      else
        fontbig.print(250, 250 + 45 * i, entries[i], 1, 1, 1, 1, 0.5f);
    }
  }

  // Clears the screen itself, then draws two posts at x 35 and 755 and a narrower bar inset by 3
  // on each. The texts are a separate call, so they can be drawn after the particles.
  void scores() {
    kx_2d_opengl::clearscreen();
    kx_2d_opengl::drawrectangle(35, 400, 10, 200, 0.6f, 0.2f, 0.1f, 0.5f);
    kx_2d_opengl::drawrectangle(755, 400, 10, 200, 0.6f, 0.2f, 0.1f, 0.5f);
    kx_2d_opengl::drawrectangle(38, 400, 4, 200, 0.8f, 0.4f, 0.1f, 0.4f);
    kx_2d_opengl::drawrectangle(758, 400, 4, 200, 0.8f, 0.4f, 0.1f, 0.4f);
  }
  void score_texts() {
    fontbig.print(70, 50, "Pl.", 1, 1, 1, 1, 1);
    fontbig.print(130, 50, "Name", 1, 1, 1, 1, 1);
    fontbig.print(490, 50, "Points", 1, 1, 1, 1, 1);
    fontbig.print(640, 50, "Level", 1, 1, 1, 1, 1);
    const char* names[] = {"JELLYFAN", "BLOBMASTER", "PLAYER", "WOBBLE", "ZOMBIE HUNTER"};
    // Twenty rows cycle through the five names. Points run from 90000 down to 14000 and levels
    // from 20 down to 1. The tint t goes from 0 to 0.95.
    for (int i = 0; i < 20; ++i) {
      float t = i / 20.0f;
      int y = 115 + 21 * i;
      fontbig.print(70, y, i + 1, 1, 1, 1, 1, 1);
      fontbig.print(130, y, names[i % 5], 1, 1, t, t, 1);
      fontbig.print(490, y, 90000 - 4000 * i, 1, 1, 1, t, 1);
      fontbig.print(640, y, 20 - i, 1, t, t, 1, 1);
    }
  }
};

struct shot {
  std::string title;
  std::vector<picture> frames;
};

}  // namespace

// Works inside root and goes back to the caller's folder when the window can't be made, and before
// saving, so a relative png path means the caller's folder. Returns false if the window or the
// save fails.
bool write(const std::string& root, const std::string& png) {
  namespace fs = std::filesystem;
  const fs::path back = fs::current_path();
  fs::current_path(root);
  kx_2d_opengl::setwindowsystem(&platform::sdlwindowsystem());
  kx_2d_opengl gl;
  if (!gl.CreateGLWindow("Wobblix effects", 800, 600, 16)) {
    fs::current_path(back);
    return false;
  }
  kx_2d_opengl::initstate();

  std::vector<shot> shots;
  {
    auto screen = std::make_unique<playscreen>();
    picture font;
    // This font is decoded separately, for the sheet's own title lines.
    decode("tex/font.tga", font);

    // The play screen and the title, whole.
    screen->draw(true);
    shots.push_back({"Play screen", {grab(0, 0, 800, 600)}});
    {
      kx_2d_particlemanager menu;
      // Duration 0 with 300 frames drawn. The shot's title calls this 5 s, which is 60 frames a
      // second. Each frame redraws the title first, so only the current particles are on screen,
      // and only frame 300 is grabbed.
      menu.load("gfx/menu.prt", 350, 600, 0.0f, -1, -1, -1, -1, 0, 1);
      picture frame;
      for (int f = 1; f <= 300; ++f) {
        screen->title();
        menu.draw(0, 0, 1.0f);
        screen->menu();
        if (f == 300) frame = grab(0, 0, 800, 600);
      }
      shots.push_back({"Title with the menu effect (effect level 1, after 5 s)", {frame}});
    }

    // Effects where the game starts them, a few moments each.
    struct effect {
      std::string title;
      std::function<void(kx_2d_particlemanager&)> load;
      std::function<void()> scene;
      int x, y, w, h;
      std::vector<int> at;
    };
    auto play = [&] { screen->draw(true); };
    // Gives a cell's centre: the 32-pixel cell drawn at 21 + 32c, 540 - 32r, plus 16. cell(5, 3)
    // gives (197, 460).
    auto cell = [](int c, int r, int& x, int& y) {
      x = 37 + 32 * c;
      y = 556 - 32 * r;
    };
    int cx, cy;
    cell(5, 3, cx, cy);
    const std::vector<effect> effects = {
        {"blobexplode.prt: a red blob bursts (100 frames, red, level 1)",
         [&](kx_2d_particlemanager& m) { m.load("gfx/blobexplode.prt", cx, cy, 100, 1, 0, 0, -1, 0, 1); },
         play,
         cx - 100,
         cy - 120,
         200,
         200,
         {2, 8, 16, 30, 50, 80}},
        {"blobexplode.prt: four blue blobs burst together (level 2)",
         [&](kx_2d_particlemanager& m) {
           // A 2 x 2 square: k = 1 goes right, k = 2 goes up a row, and k = 3 does both. The crop
           // is shifted by 16 to keep the square centred.
           for (int k = 0; k < 4; ++k)
             m.load("gfx/blobexplode.prt", cx + 32 * (k % 2), cy - 32 * (k / 2), 100, 0, 0, 1, -1, 0, 2);
         },
         play,
         cx - 84,
         cy - 136,
         200,
         200,
         {2, 8, 16, 30, 50, 80}},
        {"colortouni.prt: a uni blob turns yellow",
         [&](kx_2d_particlemanager& m) { m.load("gfx/colortouni.prt", cx, cy, 100, 1, 1, 0, -1, 0, 1); },
         play,
         cx - 100,
         cy - 120,
         200,
         200,
         {4, 12, 24, 40, 60, 85}},
        {"zombieexplode.prt: a zombie is destroyed",
         [&](kx_2d_particlemanager& m) { m.load("gfx/zombieexplode.prt", cx, cy, 100, -1, -1, -1, -1, 0, 1); },
         play,
         cx - 100,
         cy - 130,
         200,
         200,
         {3, 10, 20, 35, 55, 85}},
        {"fireball.prt: level 2, three centres (250 frames)",
         [&](kx_2d_particlemanager& m) {
           // x0 = 293 and y0 = 396; the three centres run diagonally, one cell up and right each
           // time.
           int x0 = 37 + 32 * 8, y0 = 556 - 32 * 5;
           m.load("gfx/fireball.prt", x0 - 32, y0 + 32, 250, -1, -1, -1, -1, 0, 1);
           m.load("gfx/fireball.prt", x0, y0, 250, -1, -1, -1, -1, 0, 1);
           m.load("gfx/fireball.prt", x0 + 32, y0 - 32, 250, -1, -1, -1, -1, 0, 1);
         },
         play,
         37 + 32 * 8 - 130,
         556 - 32 * 5 - 190,
         260,
         260,
         {5, 20, 40, 70, 110, 170}},
        {"icing.prt: at the combo and beside the dial",
         [&](kx_2d_particlemanager& m) {
           m.load("gfx/icing.prt", cx + 200, cy - 100, 250, -1, -1, -1, -1, 0, 1);
           m.load("gfx/icing.prt", 700, 100, 250, -1, -1, -1, -1, 0, 1);
         },
         play,
         300,
         0,
         500,
         600,
         {20, 60, 120}},
        {"zombiekill.prt: at (300, 150)",
         [&](kx_2d_particlemanager& m) { m.load("gfx/zombiekill.prt", 300, 150, 250, -1, -1, -1, -1, 0, 1); },
         play,
         0,
         0,
         600,
         600,
         {20, 60, 120}},
        {"fire.prt: the torches of the high-score list",
         [&](kx_2d_particlemanager& m) {
           m.load("gfx/fire.prt", 40, 400, 0, -1, -1, -1, -1, 0, 1);
           m.load("gfx/fire.prt", 760, 400, 0, -1, -1, -1, -1, 0, 1);
         },
         [&] { screen->scores(); },
         0,
         0,
         800,
         600,
         {200}},
        {"credits.prt: from the right edge (level 2)",
         [&](kx_2d_particlemanager& m) { m.load("gfx/credits.prt", 800, 300, 0, -1, -1, -1, -1, 0, 2); },
         [] { kx_2d_opengl::clearscreen(); },
         0,
         0,
         800,
         600,
         {240}},
        {"firework1, 2, 3.prt: the name entry (level 2)",
         [&](kx_2d_particlemanager& m) {
           m.load("gfx/firework1.prt", 650, 350, 0, -1, -1, -1, -1, 0, 2);
           m.load("gfx/firework2.prt", 350, 500, 0, -1, -1, -1, -1, 0, 2);
           m.load("gfx/firework3.prt", 150, 200, 0, -1, -1, -1, -1, 0, 2);
         },
         [&] { screen->background(); },
         0,
         0,
         800,
         600,
         {70, 200}},
    };
    // Each effect gets a fresh manager. The grab list must rise and start at 1 or more: next only
    // moves on when f equals at[next], so a value passed over stops every later grab.
    for (const effect& e : effects) {
      kx_2d_particlemanager m;
      e.load(m);
      shot s{e.title, {}};
      int last = e.at.back();
      size_t next = 0;
      for (int f = 1; f <= last; ++f) {
        e.scene();
        m.draw(0, 0, 1.0f);
        // Matches titles that begin with "fire.prt"; "fireball.prt" fails at its fifth character.
        // The score texts are then drawn over the torches' particles.
        if (e.title.rfind("fire.prt", 0) == 0) screen->score_texts();
        if (f == e.at[next]) {
          s.frames.push_back(grab(e.x, e.y, e.w, e.h));
          ++next;
        }
      }
      shots.push_back(std::move(s));
    }

    // One sheet: each shot on its own line, its frames side by side (full screens two to a line).
    const int width = 1640, gap = 20, label = 20;
    int height = gap;
    for (const shot& s : shots) {
      int x = gap, line = 0;
      height += label;
      for (const picture& p : s.frames) {
        if (x + p.w > width - gap) {
          height += line + gap;
          x = gap;
          line = 0;
        }
        x += p.w + gap;
        line = std::max(line, p.h);
      }
      height += line + gap;
    }
    // The height comes from the first pass, so any change to the spacing below must be made in
    // both loops.
    sheet out(width, height);
    int y = gap;
    for (const shot& s : shots) {
      out.text(font, gap, y, s.title);
      y += label;
      int x = gap, line = 0;
      for (const picture& p : s.frames) {
        if (x + p.w > width - gap) {
          y += line + gap;
          x = gap;
          line = 0;
        }
        out.draw(p, x, y, 1);
        x += p.w + gap;
        line = std::max(line, p.h);
      }
      y += line + gap;
    }
    fs::current_path(back);
    if (!out.save(png)) return false;
  }
  gl.KillGLWindow();
  return true;
}

}  // namespace effectsheet
