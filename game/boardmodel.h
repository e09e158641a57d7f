// A cheap copy of one well for looking ahead: colours in columns, gravity, groups bursting, cascades.
#pragma once

#include <array>
#include <cstdint>

#include "game/fielddefs.h"

class fieldrules;

// The computer opponent tries its placements on this model, never on the
// real field. It keeps the rules' colours and their bursting: a group of
// BURSTCHAIN or more linked blobs of a colour clears, colourless blobs beside
// it take its colour (to burst in the next step), zombies beside it die, and
// what stood above falls. It leaves out what a player cannot plan for: the
// specials, the level's zombies and the rules' random draws.
class boardmodel {
 public:
  // Where the pair's second blob sits, in the order of clockwise turns from the spawn.
  enum side { right, bottom, left, top };
  static constexpr int SIDES = 4;

  // What one placement did once everything settled.
  struct outcome {
    int cleared = 0;  // blobs cleared in all the clearing steps
    int steps = 0;    // clearing steps that found a group: 2 or more is a cascade
  };

  boardmodel() = default;
  // The field's blobs, each loose one counted where it will come to rest.
  static boardmodel of(const fieldrules& field);

  int color(int x, int y) const { return cells[x][y]; }
  int height(int x) const { return heights[x]; }
  void set(int x, int y, int color);

  // The pair's landing: its first blob in column x, the second at its side.
  // False when a blob would fall outside the well or find its column full.
  static bool fits(int x, side s);
  bool place(int x, side s, int color1, int color2);
  // Clears what bursts and lets the rest fall, step after step, until nothing bursts.
  outcome settle();
  // Whether a blob stands in either spawn cell: the next pair could not come.
  bool spawnblocked() const;

 private:
  void drop(int x, int color);
  // Clears every group big enough; the blobs it cleared.
  int clearstep();
  int groupat(int x, int y, std::array<std::uint16_t, FW * FH>& group) const;
  void compact();

  std::array<std::array<std::uint8_t, FH>, FW> cells{};
  std::array<int, FW> heights{};
};
