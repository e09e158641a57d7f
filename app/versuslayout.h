// Where versus puts both wells and each side's panel, for a game picture of any width.
#pragma once

#include <array>

#include "game/fieldplace.h"

// Texts are measured by the fonts' advances (app/screencontext's small and big fonts).
inline constexpr int SMALLADVANCE = 9;  // pixels a character of the small font
inline constexpr int SMALLTEXTH = 16;
inline constexpr int BIGADVANCE = 16;  // of the big font
inline constexpr int BIGTEXTH = 28;
// The longest texts each side shows: a name such as "Computer 3", a score, a chain.
inline constexpr int NAMECHARS = 12;
inline constexpr int SCORECHARS = 15;       // "Score 123456789"
inline constexpr int MOSTMARKS = 5;         // rounds won shown as marks, one for each round to win
inline constexpr int MOSTZOMBIESSHOWN = 8;  // waiting zombies drawn as small blobs; the count says the rest

// Both sides of a versus screen: the left one for the first player, the right for the second.
// Pure numbers: the screen draws at them, and tests check them without a window.
class versuslayout {
 public:
  // A rectangle in game pixels: top-left corner and size.
  struct box {
    int x, y, w, h;
    constexpr int right() const { return x + w; }
    constexpr int bottom() const { return y + h; }
    constexpr bool overlaps(const box& o) const {
      return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
    }
    constexpr bool inside(const box& o) const {
      return x >= o.x && y >= o.y && right() <= o.right() && bottom() <= o.bottom();
    }
  };

  struct side {
    box area;         // the side's half of the picture
    fieldplace well;  // the grid and its panel: preview, dial, badge and lamp
    box name;         // big font
    box marks;        // rounds won: MOSTMARKS marks from the left, each marksize wide and a gap
    int marksize = 0;
    box score;     // small font
    box incoming;  // zombies waiting: the count, then up to MOSTZOMBIESSHOWN small blobs
    int zombiesize = 0;
    box nextlabel;  // small font, over the preview pair
    box chain;      // the running cascade's multiplier: a small label, the value big under it
    // The well as drawn, the danger tint's rectangle included; and the panel's parts.
    box wellbox() const;
    box preview() const;
    box dial() const;
    box badge() const;
    box lamp() const;
  };

  // Both sides for a picture width x 600 (width from 800, the 4:3 picture, up).
  explicit versuslayout(int width);

  int width() const { return picturewidth; }
  const side& left() const { return sides[0]; }
  const side& right() const { return sides[1]; }
  const side& operator[](int player) const { return sides[static_cast<std::size_t>(player)]; }

 private:
  static side sideof(int x, int width);

  int picturewidth;
  std::array<side, 2> sides;
};
