// Versus places: the names, marks, score and waiting zombies over each well, the panel under it.
#include "app/versuslayout.h"

#include <algorithm>

namespace {

constexpr int PICTUREH = 600;
constexpr int MARGIN = 10;  // from a side's edges
constexpr int NAMEY = 4;
constexpr int MARKSIZE = 20;
constexpr int MARKGAP = 4;
constexpr int SCOREY = 34;
constexpr int ZOMBIESIZE = 12;
constexpr int ZOMBIEGAP = 2;
constexpr int COUNTCHARS = 4;  // the waiting count, "999+"
constexpr int WELLTOP = 58;
constexpr int PANELGAP = 8;      // between the well and the panel under it
constexpr int PANELH = 56;       // the panel's height: label and preview, chain, badges, dial
constexpr int PREVIEWCELL = 24;  // a preview blob, pixels a side
constexpr int CHAINX = 64;       // panel parts from the well's left edge
constexpr int CHAINW = 96;
constexpr int PANELBADGEX = 176;
constexpr int PANELLAMPX = 206;
constexpr int PANELBADGE = 24;
constexpr int DIALW = 56;  // at the well's right edge

}  // namespace

versuslayout::box versuslayout::side::wellbox() const { return {well.tintx(), well.top, well.tintw(), FH * well.cell}; }

versuslayout::box versuslayout::side::preview() const {
  return {well.panel.previewx, well.panel.previewy, 2 * well.panel.previewcell, well.panel.previewcell};
}

versuslayout::box versuslayout::side::dial() const {
  const int size = well.panel.dialsize;
  return {well.panel.dialx - size / 2, well.panel.dialy - size / 2, size, size};
}

versuslayout::box versuslayout::side::badge() const {
  return {well.panel.badgex, well.panel.badgey, well.panel.badgesize, well.panel.badgesize};
}

versuslayout::box versuslayout::side::lamp() const {
  return {well.panel.lampx, well.panel.lampy, well.panel.badgesize, well.panel.badgesize};
}

versuslayout::versuslayout(int width) : picturewidth(std::max(width, 800)) {
  // Both halves alike; an odd width leaves its middle pixel between them.
  const int half = picturewidth / 2;
  sides[0] = sideof(0, half);
  sides[1] = sideof(picturewidth - half, half);
}

versuslayout::side versuslayout::sideof(int x, int width) {
  side s;
  s.area = {x, 0, width, PICTUREH};
  // As large as the side's width and the height left by the texts and the panel allow.
  const int bywidth = (width - 2 * MARGIN) / FW;
  const int byheight = (PICTUREH - WELLTOP - PANELGAP - PANELH) / FH;
  const int cell = std::min(bywidth, byheight);
  const int wellleft = x + (width - FW * cell) / 2;
  // A well narrowed by the side's width leaves height over: half of it above, half below.
  const int welltop = WELLTOP + (PICTUREH - WELLTOP - PANELGAP - PANELH - FH * cell) / 2;
  s.well.left = wellleft;
  s.well.top = welltop;
  s.well.cell = cell;
  const int wellright = wellleft + FW * cell;

  const int marksw = MOSTMARKS * (MARKSIZE + MARKGAP) - MARKGAP;
  s.marks = {x + width - MARGIN - marksw, NAMEY + (BIGTEXTH - MARKSIZE) / 2, marksw, MARKSIZE};
  s.marksize = MARKSIZE;
  s.name = {x + MARGIN, NAMEY, std::min(NAMECHARS * BIGADVANCE, s.marks.x - MARGIN - x - MARGIN), BIGTEXTH};
  s.score = {x + MARGIN, SCOREY, SCORECHARS * SMALLADVANCE, SMALLTEXTH};
  const int incomingw = COUNTCHARS * SMALLADVANCE + MOSTZOMBIESSHOWN * (ZOMBIESIZE + ZOMBIEGAP);
  s.incoming = {x + width - MARGIN - incomingw, SCOREY, incomingw, SMALLTEXTH};
  s.zombiesize = ZOMBIESIZE;

  const int paneltop = welltop + FH * cell + PANELGAP;
  fieldpanel& p = s.well.panel;
  s.nextlabel = {wellleft, paneltop, 4 * SMALLADVANCE, SMALLTEXTH};
  p.previewx = wellleft;
  p.previewy = paneltop + PANELH - PREVIEWCELL - 4;
  p.previewcell = PREVIEWCELL;
  s.chain = {wellleft + CHAINX, paneltop, CHAINW, PANELH - 4};
  p.label = false;
  p.badgex = wellleft + PANELBADGEX;
  p.lampx = wellleft + PANELLAMPX;
  p.badgey = p.lampy = p.previewy;
  p.badgesize = PANELBADGE;
  p.dialsize = DIALW;
  p.dialx = wellright - DIALW / 2;
  p.dialy = paneltop + DIALW / 2;
  return s;
}
