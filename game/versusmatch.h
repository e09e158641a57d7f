// A versus match: rounds to win, the rounds each side won, draws replayed, the match's end and its winner.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

inline constexpr int MAXROUNDSTOWIN = 3;  // a match is first to 1, 2 or 3 rounds
inline constexpr int DRAW = -1;           // a round both wells lost in the same frame

// Sides are 0 and 1. A round both sides lose in the same frame is a draw: it
// counts for nobody and is played again, with pairs of its own, so a match
// always ends with a winner.
class versusmatch {
 public:
  // roundstowin is clamped to 1 to MAXROUNDSTOWIN.
  explicit versusmatch(std::uint32_t seed = 1, int roundstowin = 1);

  // The round just played went to side 0 or 1, or was a DRAW. Ignored once the match is over.
  void roundover(int winner);

  int getroundstowin() const { return roundstowin; }
  int wins(int side) const { return won[side]; }
  // Rounds played so far, draws included; the next round is this plus one.
  int roundsplayed() const { return static_cast<int>(results.size()); }
  // Each round's result in order: 0, 1 or DRAW.
  const std::vector<int>& rounds() const { return results; }
  bool over() const { return won[0] >= roundstowin || won[1] >= roundstowin; }
  // The match's winner, or DRAW while it goes on.
  int winner() const;
  // The seed of the next round: its own for every round, a replayed draw too,
  // and the same for a match seed every time.
  std::uint32_t roundseed() const;

 private:
  std::uint32_t seed;
  int roundstowin;
  std::array<int, 2> won = {0, 0};
  std::vector<int> results;
};
