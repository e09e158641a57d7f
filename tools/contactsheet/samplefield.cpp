// Colours and links of a sample well, with the links turned into a sheet line by the game's blob.
#include "samplefield.h"

#include "game/blob.h"

int samplefield::colour(int column, int row) const {
  if (row < 0 || row >= rows() || column < 0 || column >= columns()) return 0;
  switch (text[row][column]) {
    case 'R': return 1;
    case 'Y': return 2;
    case 'B': return 3;
    case 'U': return 4;
    case 'Z': return 5;
    default: return 0;
  }
}

int samplefield::line(int column, int row) const {
  const int k = colour(column, row);
  blob b(k);
  if (k < 1 || k > 3) return 0;
  if (colour(column, row - 1) == k) b.settop();
  if (colour(column, row + 1) == k) b.setbottom();
  if (colour(column - 1, row) == k) b.setleft();
  if (colour(column + 1, row) == k) b.setright();
  return b.getvis();
}
