// The high-score list: the torches, the columns of the list, and the lines under it.
#include "app/scorelistscreen.h"

#include <string>

#include "app/keycodes.h"
#include "app/savenotice.h"
#include "engine/kx_2d_context.h"
#include "engine/kx_2d_writer.h"
#include "particles/kx_2d_particlemanager.h"
#include "persist/hscore.h"

namespace {

using action = screenmove::action;

// A torch: its pole and the pole's lit middle, each a rectangle in one colour.
struct bar {
  int x, y, w, h;
  float r, g, b, a;
};
constexpr bar TORCHES[] = {
    {35, 400, 10, 200, 0.6f, 0.2f, 0.1f, 0.5f},
    {755, 400, 10, 200, 0.6f, 0.2f, 0.1f, 0.5f},
    {38, 400, 4, 200, 0.8f, 0.4f, 0.1f, 0.4f},
    {758, 400, 4, 200, 0.8f, 0.4f, 0.1f, 0.4f},
};
// The columns: place, name, points, level.
constexpr int PLACEX = 70;
constexpr int NAMEX = 130;
constexpr int POINTSX = 490;
constexpr int LEVELX = 640;
constexpr int HEADY = 50;
constexpr int TOP = 115;
constexpr int STEP = 21;
// The columns' colours fade down the list by this many places.
constexpr float FADE = 20.0f;
// Below the list, clear of the torches' fires: the kept name centred, and a failed save.
constexpr int CENTREX = 400;
constexpr int KEPTY = 540;
constexpr int NOTICEX = 288;
constexpr int NOTICEY = 560;

}  // namespace

screenmove::outcome scorelistscreen::escape(const screenmove::position& at) { return screenmove::totitle(at); }

std::optional<screenmove::outcome> scorelistscreen::key(const screenmove::position& at, int key) {
  if (key != KEY_RETURN) return std::nullopt;
  return screenmove::to(at, TITLE, {action::menueffect});
}

bool scorelistscreen::still(const screenmove::position& /*at*/) const {
  return ctx.menuparticles->getenginecount() == 0;
}

void scorelistscreen::draw(const screenmove::position& /*at*/, float sf) {
  for (const bar& b : TORCHES) ctx.render.drawrectangle(b.x, b.y, b.w, b.h, b.r, b.g, b.b, b.a);
  ctx.menuparticles->draw(0, 0, sf);
  kx_2d_writer& big = *ctx.fontbig;
  screencontext::write(big, PLACEX, HEADY, "Pl.", WHITETEXT);
  screencontext::write(big, NAMEX, HEADY, "Name", WHITETEXT);
  screencontext::write(big, POINTSX, HEADY, "Points", WHITETEXT);
  screencontext::write(big, LEVELX, HEADY, "Level", WHITETEXT);
  for (int i = 0; i < hscore::ENTRIES; ++i) {
    const int y = TOP + STEP * i;
    const float t = static_cast<float>(i) / FADE;
    screencontext::write(big, PLACEX, y, i + 1, WHITETEXT);
    screencontext::write(big, NAMEX, y, ctx.scores->getname(i).c_str(), {1, t, t, 1});
    screencontext::write(big, POINTSX, y, ctx.scores->getscore(i), {1, 1, t, 1});
    screencontext::write(big, LEVELX, y, ctx.scores->getlevel(i), {t, t, 1, 1});
  }
  if (keptname) {
    const std::string kept = "Your result was kept as " + entry.text();
    const int x = CENTREX - static_cast<int>(kept.size()) * ctx.font->getsep() / 2;
    screencontext::write(*ctx.font, x, KEPTY, kept.c_str(), YELLOWTEXT);
  }
  if (ctx.scoresnotice.showing()) {
    screencontext::write(*ctx.font, NOTICEX, NOTICEY, "Scores could not be saved", WARNINGTEXT);
  }
}
