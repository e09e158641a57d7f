// Counting a versus match's rounds.
#include "game/versusmatch.h"

#include <algorithm>

versusmatch::versusmatch(std::uint32_t seed, int roundstowin)
    : seed(seed), roundstowin(std::clamp(roundstowin, 1, MAXROUNDSTOWIN)) {}

void versusmatch::roundover(int winner) {
  if (over()) return;
  if (winner == 0 || winner == 1) ++won[winner];
  results.push_back(winner == 0 || winner == 1 ? winner : DRAW);
}

int versusmatch::winner() const {
  if (won[0] >= roundstowin) return 0;
  if (won[1] >= roundstowin) return 1;
  return DRAW;
}

std::uint32_t versusmatch::roundseed() const {
  // A large odd step keeps the rounds' seeds apart from the next match seeds'.
  constexpr std::uint32_t roundstep = 0x9E3779B9u;
  return seed + roundstep * static_cast<std::uint32_t>(roundsplayed());
}
