// Game over: what it says for a listed and an unlisted result, the name entry and the fireworks.
#include "app/gameoverscreen.h"

#include <string>

#include "app/gamesettings.h"
#include "engine/kx_2d_writer.h"
#include "particles/kx_2d_particlemanager.h"

namespace {

using action = screenmove::action;

constexpr int HEADINGX = 70;
constexpr int HEADINGY = 90;
constexpr int TEXTX = 80;
constexpr int VERDICTY = 200;
constexpr int POINTSY = 220;
constexpr int POINTSX = 170;
constexpr int PROMPTY = 250;
constexpr int PADHINTY = 280;
// The name over its line, in the big font.
constexpr int NAMEX = 70;
constexpr int NAMEY = 350;
constexpr int NAMELINEY = 367;

// The fireworks of a listed result: preset and place.
struct firework {
  const char* preset;
  int x, y;
};
constexpr firework FIREWORKS[] = {
    {"gfx/firework1.prt", 650, 350},
    {"gfx/firework2.prt", 350, 500},
    {"gfx/firework3.prt", 150, 200},
};

}  // namespace

screenmove::outcome gameoverscreen::enter(const screenmove::position& at) {
  if (!at.listed) return screenmove::stay(at);
  return screenmove::to(at, SCORE, {action::addscore, action::unloadmenu, action::fires});
}

screenmove::outcome gameoverscreen::escape(const screenmove::position& at) {
  // A listed result is never lost by a key: it is kept under the name shown.
  if (at.listed) {
    return screenmove::to(at, SCORE, {action::addscore, action::keptname, action::unloadmenu, action::fires});
  }
  return screenmove::to(at, TITLE, {action::menueffect});
}

void gameoverscreen::draw(const screenmove::position& at, float sf) {
  ctx.drawbackground();
  screencontext::write(*ctx.fontbig, HEADINGX, HEADINGY, "GAMEOVER", WHITETEXT);
  if (!at.listed) {
    screencontext::write(*ctx.font, TEXTX, VERDICTY, "Sorry you are not in the HighScore!", WHITETEXT);
    screencontext::write(*ctx.font, TEXTX, PROMPTY, ctx.prompt("Press {escape:ESC} to continue...     ").c_str(),
                         WHITETEXT);
    return;
  }
  screencontext::write(*ctx.font, POINTSX, POINTSY, players.front().score.getpoints(), WHITETEXT);
  screencontext::write(*ctx.font, TEXTX, POINTSY, "Points:", WHITETEXT);
  screencontext::write(*ctx.font, TEXTX, VERDICTY, "Congratulations, you are in the list!", WHITETEXT);
  screencontext::write(*ctx.font, TEXTX, PROMPTY,
                       ctx.prompt("{device:Write|Pick} your name and press {enter:Enter} !").c_str(), WHITETEXT);
  if (ctx.padinuse()) {
    screencontext::write(*ctx.font, TEXTX, PADHINTY, "Up/Down: letter   Left/Right: place   A: next place", GREYTEXT);
  }
  if (ctx.menuparticles->getenginecount() == 0) {
    for (const firework& f : FIREWORKS) {
      ctx.menuparticles->load(f.preset, f.x, f.y, 0.0f, -1.0f, -1.0f, -1.0f, -1.0f, 0, ctx.settings.eyecandy);
    }
  }
  drawname();
  ctx.menuparticles->draw(0, 0, sf);
}

void gameoverscreen::drawname() {
  screencontext::write(*ctx.fontbig, NAMEX, NAMELINEY, "--------------------", WHITETEXT);
  // A controller picks the name place by place: the marked place is yellow.
  const bool marking = ctx.padinuse() && entry.place() < nameentry::MAXNAME;
  std::string white = entry.text();
  if (marking && entry.place() < white.size()) white[entry.place()] = ' ';
  screencontext::write(*ctx.fontbig, NAMEX, NAMEY, white.c_str(), WHITETEXT);
  if (!marking) return;
  const int x = NAMEX + ctx.fontbig->getsep() * static_cast<int>(entry.place());
  screencontext::write(*ctx.fontbig, x, NAMELINEY, "-", YELLOWTEXT);
  if (entry.place() < entry.text().size()) {
    const char marked[2] = {entry.text()[entry.place()], '\0'};
    screencontext::write(*ctx.fontbig, x, NAMEY, marked, YELLOWTEXT);
  }
}
