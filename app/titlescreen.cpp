// The title: the game's picture over a dark blue, the menu particles, the version and the menu.
#include "app/titlescreen.h"

#include "app/keycodes.h"
#include "engine/kx_2d_context.h"
#include "engine/kx_2d_writer.h"
#include "particles/kx_2d_particlemanager.h"

namespace {

using action = screenmove::action;

// The whole frame in a dark blue.
constexpr int FRAMEW = 800;
constexpr int FRAMEH = 600;
constexpr float BACKR = 0.1f;
constexpr float BACKG = 0.1f;
constexpr float BACKB = 0.2f;
// The title picture: where it goes, and the part of its texture it shows.
constexpr int PICTUREX = 125;
constexpr int PICTUREY = 38;
constexpr int PICTUREW = 541;
constexpr int PICTUREH = 247;
constexpr int PICTURESRCW = 255;
constexpr int PICTURESRCH = 128;
constexpr float PICTUREALPHA = 0.99f;
// The version, faint, in the bottom left corner.
constexpr int VERSIONX = 20;
constexpr int VERSIONY = 580;
constexpr textcolour VERSIONCOLOUR{1, 1, 1, 0.4f};
// The menu: one entry a line; the marked one alternates yellow and red down the menu.
constexpr int MENUX = 250;
constexpr int MENUTOP = 250;
// Seven entries fit between the picture and the faint version line.
constexpr int MENUSTEP = 45;
constexpr textcolour ENTRYCOLOUR{1, 1, 1, 0.5f};
constexpr textcolour MARKEDEVEN{1, 1, 0, 1};
constexpr textcolour MARKEDODD{1, 0, 0, 1};

constexpr const char* ENTRYNAMES[titlescreen::ENTRIES] = {"New Game", "Versus",  "Highscores", "Tutorial",
                                                          "Credits",  "Options", "Quit"};

}  // namespace

screenmove::outcome titlescreen::enter(const screenmove::position& at) {
  switch (at.menupos) {
    case 0: return screenmove::to(at, RUNNING, {action::resetgame, action::unloadmenu});
    case 1: {
      // The setup page opens at its first line, with the choices last made.
      screenmove::position next = at;
      next.versuspos = 0;
      return screenmove::to(next, VERSUSSETUP, {action::unloadmenu});
    }
    case 2: return screenmove::to(at, SCORE, {action::unloadmenu, action::fires});
    case 3: return screenmove::to(at, TUTORIAL, {action::tutorialrestart, action::resetgame, action::unloadmenu});
    case 4: return screenmove::to(at, CREDITS, {action::unloadmenu, action::creditseffect});
    case 5: return screenmove::to(at, OPTIONS, {action::resetgame, action::unloadmenu});
    case 6: return screenmove::to(at, SHUTDOWN, {action::unloadmenu});
    default: return screenmove::stay(at);
  }
}

screenmove::outcome titlescreen::escape(const screenmove::position& at) { return screenmove::stay(at, {action::end}); }

std::optional<screenmove::outcome> titlescreen::key(const screenmove::position& at, int key) {
  if (key != KEY_DOWN && key != KEY_UP) return std::nullopt;
  screenmove::position next = at;
  next.menupos = screenmove::markerstep(at.menupos, ENTRIES, key == KEY_DOWN);
  return screenmove::stay(next);
}

int titlescreen::padkey(int padcode) { return padcode == KEY_PAD_BACK ? 0 : screenmove::menupadkey(padcode); }

void titlescreen::draw(const screenmove::position& at, float sf) {
  ctx.render.drawrectangle(0, 0, FRAMEW, FRAMEH, BACKR, BACKG, BACKB, 1.0f);
  ctx.render.drawimage2d(&ctx.title, PICTUREX, PICTUREY, PICTUREW, PICTUREH, 0, 0, PICTURESRCW, PICTURESRCH, 1, 1, 1,
                         PICTUREALPHA, 0);
  ctx.menuparticles->draw(0, 0, sf);
  screencontext::write(*ctx.font, VERSIONX, VERSIONY, VERSION, VERSIONCOLOUR);
  for (int i = 0; i < ENTRIES; ++i) {
    const int y = MENUTOP + MENUSTEP * i;
    const textcolour c = i != at.menupos ? ENTRYCOLOUR : i % 2 == 0 ? MARKEDEVEN : MARKEDODD;
    screencontext::write(*ctx.fontbig, MENUX, y, ENTRYNAMES[i], c);
  }
}
