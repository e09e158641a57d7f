// The end-of-game figures of a driven game and their plain-text form, stable enough to diff.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct gamesummary {
  std::uint32_t seed = 0;
  int frames = 0;
  int points = 0;
  int level = 1;
  int blobs = 0;    // cleared by groups, the red bonus included: what the levels count
  int cascade = 0;  // clearing steps of the longest cascade (its multiplier is 3 times that)
  int fireballs = 0;
  int zombiekills = 0;
  int icings = 0;
  int panics = 0;
  int zombies = 0;                // thrown in (or lost over full columns)
  std::vector<std::string> grid;  // top row first, ".RYBUZ"

  std::string text() const;
};
