// Where a well stands on the screen and how big its cells are: the one mapping from cells to pixels.
#pragma once

#include "game/fielddefs.h"

// Where the rules' messages and the specials' big effects start for a well
// at the default place; a well elsewhere moves and scales them with its grid.
inline constexpr int MESSAGEX = 200;  // level and panic messages rise from the bottom
inline constexpr int MESSAGEY = 550;
inline constexpr int SWITCHY = 50;  // the speed switch falls from the top
inline constexpr int ICINGX = 700;  // the second frost settles on the speed dial
inline constexpr int ICINGY = 100;
inline constexpr int ZOMBIEKILLX = 300;
inline constexpr int ZOMBIEKILLY = 150;

// The background's well is painted a little larger than the grid: the danger
// tint covers it from TINTLEFT pixels left of the grid and TINTTOP below its
// top, TINTWIDER wider and TINTSHORTER shorter than the grid.
inline constexpr int TINTLEFT = 2;
inline constexpr int TINTTOP = 1;
inline constexpr int TINTWIDER = 3;
inline constexpr int TINTSHORTER = 2;

// Where a well's side panel stands: the preview pair, the speed dial and the special-combo card
// (its label, the badge and the panic lamp). The default is the one-player screen's, which the
// background is painted to fit; versus gives each well its own.
struct fieldpanel {
  int previewx = PREVIEWX;  // the preview pair's first blob, top-left; the second one right of it
  int previewy = PREVIEWY;
  int previewcell = CELLSIZE;  // pixels a side of a preview blob
  int dialx = DIALX;           // the speed dial's centre
  int dialy = DIALY;
  int dialsize = DIALSIZE;
  bool label = true;  // the card's two-line label, where there is room for it
  int labelx = COMBOLABELX;
  int labely = COMBOLABELY;
  int badgex = BADGEX;  // top-left corners
  int badgey = BADGEY;
  int lampx = LAMPX;
  int lampy = LAMPY;
  int badgesize = BADGESIZE;

  // Where the second frost settles: on the dial, wherever it stands.
  constexpr int icingx() const { return dialx + (ICINGX - DIALX) * dialsize / DIALSIZE; }
  constexpr int icingy() const { return dialy + (ICINGY - DIALY) * dialsize / DIALSIZE; }

  constexpr bool operator==(const fieldpanel&) const = default;
};

struct fieldplace {
  int left = FIELDX;  // screen pixel of the grid's top-left corner
  int top = FIELDY;
  int cell = CELLSIZE;  // pixels a side of a cell
  fieldpanel panel{};

  // Screen pixel of a cell's top-left corner; row 0 is the bottom row.
  constexpr int cellleft(int column) const { return left + cell * column; }
  constexpr int celltop(int row) const { return top + cell * (FH - 1 - row); }
  // Screen centre of a cell, where its effects and texts start.
  constexpr int cellcentrex(int column) const { return cellleft(column) + cell / 2; }
  constexpr int cellcentrey(int row) const { return celltop(row) + cell / 2; }

  // The rules count a loose blob's fall and the picture's jolt in pixels of a
  // CELLSIZE cell; on this well they are this many pixels.
  constexpr float scaled(float rulepixels) const { return rulepixels * static_cast<float>(cell) / CELLSIZE; }

  // A point given for the default place, moved and scaled with this grid.
  constexpr int placex(int defaultx) const { return left + (defaultx - FIELDX) * cell / CELLSIZE; }
  constexpr int placey(int defaulty) const { return top + (defaulty - FIELDY) * cell / CELLSIZE; }

  // The danger tint's rectangle.
  constexpr int tintx() const { return left - TINTLEFT; }
  constexpr int tinty() const { return top + TINTTOP; }
  constexpr int tintw() const { return FW * cell + TINTWIDER; }
  constexpr int tinth() const { return FH * cell - TINTSHORTER; }

  constexpr bool operator==(const fieldplace&) const = default;
};
