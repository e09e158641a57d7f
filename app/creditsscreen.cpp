// The credits: the page's lines (each with its font and place, see screenpages) over the effect.
#include "app/creditsscreen.h"

#include "app/keycodes.h"
#include "app/screenpages.h"
#include "engine/kx_2d_writer.h"
#include "particles/kx_2d_particlemanager.h"

screenmove::outcome creditsscreen::escape(const screenmove::position& at) {
  return screenmove::to(at, TITLE, {screenmove::action::menueffect});
}

std::optional<screenmove::outcome> creditsscreen::key(const screenmove::position& at, int key) {
  if (key != KEY_RETURN) return std::nullopt;
  return screenmove::to(at, TITLE, {screenmove::action::menueffect});
}

void creditsscreen::draw(const screenmove::position& /*at*/, float sf) {
  ctx.menuparticles->draw(0, 0, sf);
  for (const screenpages::Line& line : screenpages::credits()) {
    screencontext::write(line.big ? *ctx.fontbig : *ctx.font, line.x, line.y, line.text, WHITETEXT);
  }
}
