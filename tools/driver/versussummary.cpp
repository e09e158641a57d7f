// Writing a match's summary.
#include "versussummary.h"

#include <algorithm>
#include <sstream>

namespace {

// Indexed by side number, and by a winner only when it is not negative.
const char* const names[] = {"p1", "p2"};

// Writes one side's counts on a single line in a fixed order, which keeps the text diffable.
void figures(std::ostream& out, const char* name, const versussummary::side& s) {
  out << name << " points " << s.points << " level " << s.level << " blobs " << s.blobs << " cascade " << s.cascade
      << " zombies sent " << s.sent << " cancelled " << s.cancelled << " received " << s.received << " thrown "
      << s.thrown << '\n';
}

}  // namespace

std::string versussummary::text() const {
  std::ostringstream out;
  out << "versus seed " << seed << '\n' << "rounds to win " << roundstowin << '\n';
  // Totals start from the side defaults, so with no rounds the match lines show level 1 and zeros
  // everywhere else.
  std::array<side, 2> total;
  for (std::size_t i = 0; i < rounds.size(); ++i) {
    const round& r = rounds[i];
    // A winner of -1 prints as a draw.
    out << "round " << i + 1 << ": " << (r.winner < 0 ? "a draw" : std::string(names[r.winner]) + " won") << " after "
        << r.frames << " frames\n";
    for (int s = 0; s < 2; ++s) {
      out << "  ";
      figures(out, names[s], r.sides[s]);
      side& t = total[s];
      t.points += r.sides[s].points;
      // Level and cascade keep the highest of any round while the other counts add up; for
      // example, levels 3 and 5 give 5.
      t.level = std::max(t.level, r.sides[s].level);
      t.blobs += r.sides[s].blobs;
      t.cascade = std::max(t.cascade, r.sides[s].cascade);
      t.sent += r.sides[s].sent;
      t.cancelled += r.sides[s].cancelled;
      t.received += r.sides[s].received;
      t.thrown += r.sides[s].thrown;
    }
  }
  // A match winner of -1 prints as none.
  out << "rounds won p1 " << won[0] << " p2 " << won[1] << '\n'
      << "winner " << (winner < 0 ? "none" : names[winner]) << '\n'
      << "frames " << frames << '\n'
      << "match (levels and cascades the highest)\n";
  for (int s = 0; s < 2; ++s) {
    out << "  ";
    figures(out, names[s], total[s]);
  }
  return out.str();
}
