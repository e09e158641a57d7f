// A cheap copy of one well for looking ahead: colours in columns, gravity, groups bursting, cascades.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "game/blob.h"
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
  // Landing cells where one blob of a colour would complete a group that bursts, per colour
  // (index RED to BLUE): what the next pairs can set off.
  std::array<int, BLUE + 1> readyspots() const;

 private:
  void drop(int x, int color);
  // Clears every group big enough; the blobs it cleared.
  int clearstep();
  static constexpr std::size_t CELLS = std::size_t{FW} * FH;
  using cellset = std::array<std::uint16_t, CELLS>;
  using grid = std::array<std::uint8_t, CELLS>;
  // The blobs linked to (x, y) in its colour, into group; their number. seen marks them too.
  int groupat(int x, int y, cellset& group, std::array<bool, CELLS>& seen) const;
  // A group bursts in next: its blobs go, colourless neighbours take its colour, zombie neighbours die.
  void burst(const cellset& group, int n, int color, grid& next) const;
  void compact();
  // Every resting coloured blob's group, numbered from 1, and each group's size.
  struct groupmap {
    std::array<std::uint16_t, CELLS> label{};
    std::array<std::uint16_t, CELLS + 1> size{};
  };
  void mapgroups(groupmap& map) const;
  // The blobs of a colour a blob landing in column x would join, itself included.
  int linkedat(const groupmap& map, int x, int color) const;

  std::array<std::array<std::uint8_t, FH>, FW> cells{};
  std::array<int, FW> heights{};
};
