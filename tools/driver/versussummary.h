// The end-of-match figures of a driven versus match and their plain-text form, stable enough to diff.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct versussummary {
  // One side in one round.
  struct side {
    int points = 0;
    int level = 1;
    int blobs = 0;
    int cascade = 0;    // clearing steps of its longest cascade
    int sent = 0;       // zombies its clearings sent, cancelled ones included
    int cancelled = 0;  // of those, zombies that were waiting for it
    int received = 0;   // zombies dropped into its well
    int thrown = 0;     // zombies thrown in, its own level rain included (or lost over full columns)
  };
  struct round {
    int winner = -1;  // 0, 1, or -1 for a draw
    int frames = 0;
    std::array<side, 2> sides;
  };

  std::uint32_t seed = 0;
  int roundstowin = 1;
  std::vector<round> rounds;
  std::array<int, 2> won = {0, 0};
  int winner = -1;
  int frames = 0;

  std::string text() const;
};
