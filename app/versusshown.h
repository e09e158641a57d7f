// What a versus screen shows besides the wells: the sides' names, rounds and waiting zombies.
#pragma once

#include <array>
#include <string>

// Filled in by the application's match; the versus screens only read it.
struct versusshown {
  std::array<std::string, 2> names{"Player 1", "Player 2"};  // e.g. "Computer 3" for the computer
  std::array<int, 2> roundswon{};
  int roundstowin = 2;
  std::array<int, 2> waiting{};  // zombies sent to each side, not yet dropped
  // The round just over (ROUNDOVER): its winner, 0 or 1 (-1: both wells filled at once), and
  // whether it decided the match.
  int roundwinner = -1;
  bool matchover = false;
};
