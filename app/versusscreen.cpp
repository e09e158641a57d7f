// Versus: the backdrop, both wells at their layout places with the glow, and each side's texts and marks.
#include "app/versusscreen.h"

#include <algorithm>
#include <array>
#include <string>

#include "app/gamesettings.h"
#include "app/playscreen.h"
#include "app/versuslayout.h"
#include "engine/kx_2d_context.h"
#include "engine/kx_2d_effects.h"
#include "engine/kx_2d_sprite.h"
#include "engine/kx_2d_writer.h"
#include "game/gamefield.h"

namespace {

using action = screenmove::action;
constexpr int SIDES = 2;

// The backdrop: a deep blue picture, each side's well darker, framed in its side's colour.
constexpr textcolour BACKDROP{0.05f, 0.06f, 0.16f, 1};
constexpr textcolour WELLFLOOR{0.01f, 0.01f, 0.04f, 1};
constexpr textcolour SIDECOLOUR[SIDES] = {{0.45f, 0.7f, 1, 1}, {1, 0.55f, 0.45f, 1}};
constexpr textcolour MARKEMPTY{0.35f, 0.35f, 0.45f, 1};
constexpr textcolour VEIL{0, 0, 0, 0.55f};
constexpr int FRAME = 2;    // the well's frame, pixels outside its tint rectangle
constexpr int OUTLINE = 2;  // an empty round mark's outline

}  // namespace

versusscreen::versusscreen(screencontext context, std::vector<player>& players,
                           const std::unique_ptr<kx_2d_effects>& effects, const versusshown& shown)
    : ctx(std::move(context)), players(players), effects(effects), shown(shown) {}

versusscreen::~versusscreen() = default;

screenmove::outcome versusscreen::escape(const screenmove::position& at) {
  return screenmove::to(at, VERSUSPAUSED, {action::switchmusic});
}

void versusscreen::draw(const screenmove::position& /*at*/, float sf) { drawmatch(sf); }

void versusscreen::drawmatch(float sf) {
  const versuslayout layout(ctx.render.gamewidth());
  for (int side = 0; side < SIDES && side < static_cast<int>(players.size()); ++side) {
    if (players[static_cast<std::size_t>(side)].field->getplace() != layout[side].well)
      players[static_cast<std::size_t>(side)].field->setplace(layout[side].well);
  }
  // A picture loaded in another GL context (before a display switch) would draw nothing.
  if (!zombie || (ctx.render.hascontext() && !ctx.render.drawable(zombie->gettexture())))
    zombie = std::make_unique<kx_2d_sprite>(ctx.render, "tex/zombieblob.tga", 32, 32, 1, ANIMATION, false);
  drawwells(layout, sf);
}

// As in play, with one glowing picture for both wells: a second copy would overwrite the first.
// Only the wells whose glow is lit go into it; the others just advance their animations.
void versusscreen::drawwells(const versuslayout& layout, float sf) {
  const bool glowing = sf > 0.0f && ctx.settings.eyecandy == playscreen::GLOWLEVEL && effects;
  float glow = 0.0f;
  if (glowing) {
    for (const player& p : players) glow = std::max(glow, p.glow);
    effects->setBloom(true);
    if (glow > 0.0f) {
      ctx.render.clearscreen();
      effects->startbloomdraw();
    }
    for (player& p : players) {
      ctx.render.setdrawing(glow > 0.0f && p.glow > 0.0f);
      p.field->draw(sf);
    }
    ctx.render.setdrawing(true);
    if (glow > 0.0f) {
      effects->applybloom(sf);
      effects->stopbloomdraw();
    }
  }
  drawbackdrop(layout);
  drawtexts(layout);
  for (player& p : players) {
    if (!glowing) {
      p.field->draw(sf);
      continue;
    }
    p.glow = std::max(0.0f, p.glow - sf / playscreen::GLOWFADE);
    p.field->draw(0.0f);
  }
  if (glowing) {
    glow = 0.0f;
    for (const player& p : players) glow = std::max(glow, p.glow);
    effects->drawbloom2(glow, glow / playscreen::GLOWSECOND);
  }
}

void versusscreen::drawbackdrop(const versuslayout& layout) const {
  ctx.render.drawrectangle(0, 0, layout.width(), 600, BACKDROP.r, BACKDROP.g, BACKDROP.b, 1);
  for (int side = 0; side < SIDES; ++side) {
    const versuslayout::box well = layout[side].wellbox();
    const textcolour& c = SIDECOLOUR[side];
    ctx.render.drawrectangle(well.x - FRAME, well.y - FRAME, well.w + 2 * FRAME, well.h + 2 * FRAME, c.r * 0.5f,
                             c.g * 0.5f, c.b * 0.5f, 1);
    ctx.render.drawrectangle(well.x, well.y, well.w, well.h, WELLFLOOR.r, WELLFLOOR.g, WELLFLOOR.b, 1);
    // The one-player background has the dial's face painted; here a plate under its needle.
    const versuslayout::box dial = layout[side].dial();
    ctx.render.drawrectangle(dial.x, dial.y, dial.w, dial.h, c.r * 0.25f, c.g * 0.25f, c.b * 0.25f, 1);
    drawmarks(layout, side);
  }
}

// A mark for each round to win, filled for each one won.
void versusscreen::drawmarks(const versuslayout& layout, int side) const {
  const versuslayout::side& s = layout[side];
  const int marks = std::clamp(shown.roundstowin, 0, MOSTMARKS);
  for (int m = 0; m < marks; ++m) {
    const int x = s.marks.x + m * (s.marks.w - s.marksize) / std::max(1, MOSTMARKS - 1);
    if (m < shown.roundswon[static_cast<std::size_t>(side)]) {
      ctx.render.drawrectangle(x, s.marks.y, s.marksize, s.marksize, 1, 0.85f, 0.2f, 1);
    } else {
      outline(x, s.marks.y, s.marksize, MARKEMPTY);
    }
  }
}

// Each font's texts of both sides together, then the waiting zombies of both: every change of
// picture between draws costs the renderer a copy of its state, once for each part redrawn.
void versusscreen::drawtexts(const versuslayout& layout) {
  const int sides = std::min(SIDES, static_cast<int>(players.size()));
  std::array<std::string, SIDES> counts;
  for (int side = 0; side < sides; ++side) {
    const versuslayout::side& s = layout[side];
    const auto at = static_cast<std::size_t>(side);
    screencontext::write(*ctx.font, s.score.x, s.score.y,
                         ("Score " + std::to_string(players[at].score.getpoints())).c_str(), WHITETEXT);
    screencontext::write(*ctx.font, s.chain.x, s.chain.y, "Chain", GREYTEXT);
    screencontext::write(*ctx.font, s.nextlabel.x, s.nextlabel.y, "Next", GREYTEXT);
    const int waiting = std::max(0, shown.waiting[at]);
    if (waiting > 0) {
      counts[at] = waiting > 999 ? "999+" : std::to_string(waiting);
      screencontext::write(*ctx.font, s.incoming.x, s.incoming.y, counts[at].c_str(), WARNINGTEXT);
    }
  }
  for (int side = 0; side < sides; ++side) {
    const versuslayout::side& s = layout[side];
    const auto at = static_cast<std::size_t>(side);
    screencontext::write(*ctx.fontbig, s.name.x, s.name.y, shown.names[at].c_str(), SIDECOLOUR[side]);
    // The running cascade's multiplier; none between cascades.
    const int mult = players[at].field->getmult();
    if (mult > 0)
      screencontext::write(*ctx.fontbig, s.chain.x, s.chain.y + SMALLTEXTH, ("x" + std::to_string(mult)).c_str(),
                           YELLOWTEXT);
  }
  for (int side = 0; side < sides; ++side) {
    const versuslayout::side& s = layout[side];
    const int shownzombies = std::min(std::max(0, shown.waiting[static_cast<std::size_t>(side)]), MOSTZOMBIESSHOWN);
    const int first = s.incoming.right() - MOSTZOMBIESSHOWN * (s.zombiesize + 2);
    for (int z = 0; z < shownzombies; ++z)
      zombie->draw(first + z * (s.zombiesize + 2), s.incoming.y + (s.incoming.h - s.zombiesize) / 2, s.zombiesize,
                   s.zombiesize, 0, 1, 1, 1, 1);
  }
}

// Of queued rectangles: a box of lines would be drawn at once, and the frame then drawn whole
// instead of only where it changed.
void versusscreen::outline(int x, int y, int size, textcolour c) const {
  ctx.render.drawrectangle(x, y, size, OUTLINE, c.r, c.g, c.b, c.a);
  ctx.render.drawrectangle(x, y + size - OUTLINE, size, OUTLINE, c.r, c.g, c.b, c.a);
  ctx.render.drawrectangle(x, y + OUTLINE, OUTLINE, size - 2 * OUTLINE, c.r, c.g, c.b, c.a);
  ctx.render.drawrectangle(x + size - OUTLINE, y + OUTLINE, OUTLINE, size - 2 * OUTLINE, c.r, c.g, c.b, c.a);
}

void versusscreen::veil() const {
  ctx.render.drawrectangle(0, 0, ctx.render.gamewidth(), 600, VEIL.r, VEIL.g, VEIL.b, VEIL.a);
}

void versusscreen::centred(bool big, int y, const char* text, textcolour c) const {
  const int advance = big ? BIGADVANCE : SMALLADVANCE;
  const int x = (ctx.render.gamewidth() - advance * static_cast<int>(std::char_traits<char>::length(text))) / 2;
  screencontext::write(big ? *ctx.fontbig : *ctx.font, x, y, text, c);
}
