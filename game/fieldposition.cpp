// Building a field's grid from rows of text.
#include "game/fieldposition.h"

#include <stdexcept>

namespace {

// Maps one cell character to its colour; row is only quoted in the error message, so an unknown
// character names the row it came from.
int colourof(char c, const std::string& row) {
  switch (c) {
    case '.': return EMPTY;
    case 'R': return RED;
    case 'Y': return YELLOW;
    case 'B': return BLUE;
    case 'U': return UNI;
    case 'Z': return ZOMBIE;
    default: throw std::invalid_argument("unknown cell '" + std::string(1, c) + "' in row \"" + row + "\"");
  }
}

}  // namespace

fieldposition fieldposition::fromrows(const std::vector<std::string>& rows) {
  fieldposition p;
  p.layout(rows);
  return p;
}

void fieldposition::layout(const std::vector<std::string>& rows) {
  // Every row is checked before the grid changes, so a refused layout leaves the position as it was.
  if (rows.size() > static_cast<size_t>(FH)) {
    throw std::invalid_argument(std::to_string(rows.size()) + " rows; the field has " + std::to_string(FH));
  }
  for (const std::string& row : rows) {
    if (row.size() > static_cast<size_t>(FW)) {
      throw std::invalid_argument("row \"" + row + "\" is wider than the field's " + std::to_string(FW) + " columns");
    }
    // A dry run: colourof throws on the first unknown character, before any cell is cleared.
    for (char c : row) colourof(c, row);
  }
  for (auto& column : cells) {
    for (blob& c : column) c = blob();
  }
  const int n = static_cast<int>(rows.size());
  for (int i = 0; i < n; ++i) {
    // The last row is row 0: with three rows, rows[0] goes to y 2 and rows[2] to y 0.
    const int y = n - 1 - i;
    const std::string& row = rows[i];
    for (int x = 0; x < static_cast<int>(row.size()); ++x) cells[x][y] = blob(colourof(row[x], row));
  }
  for (int x = 0; x < FW; ++x) {
    int h = 0;
    while (h < FH && cells[x][h].getcolor() != EMPTY) ++h;
    heights[x] = h;
  }
}
