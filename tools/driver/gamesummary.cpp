// Writing a game's summary.
#include "gamesummary.h"

#include <sstream>

std::string gamesummary::text() const {
  // One figure per line in a fixed order, then the grid rows in the order stored; a cascade of 4
  // steps prints multiplier 12.
  std::ostringstream out;
  out << "seed " << seed << '\n'
      << "frames " << frames << '\n'
      << "points " << points << '\n'
      << "level " << level << '\n'
      << "blobs cleared " << blobs << '\n'
      << "longest cascade " << cascade << " steps (multiplier " << 3 * cascade << ")\n"
      << "specials fireball " << fireballs << " zombiekill " << zombiekills << " icing " << icings << '\n'
      << "panics " << panics << '\n'
      << "zombies thrown " << zombies << '\n'
      << "grid\n";
  for (const std::string& row : grid) out << row << '\n';
  return out.str();
}
