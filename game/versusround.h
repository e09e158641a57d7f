// One versus round: two wells stepped together, their clearings sent to each other as zombies, until one is full.
#pragma once

#include <array>
#include <cstdint>

#include "game/versusmatch.h"
#include "game/zombieexchange.h"
#include "services/kx_random.h"

class fieldrules;
class scorekeeper;

// The round owns neither well nor score: the application's wells are drawn
// gamefields that own their rules, the driver's are bare rules. It owns the
// wells' random streams: pairs from one seed on both sides, so both see the
// same pairs, and a chance stream of its own for each. The wells draw from
// them until the round ends, so a round lives as long as its wells play.
class versusround {
 public:
  // What one frame did, per side 0 and 1.
  struct frame {
    std::array<bool, 2> scored = {false, false};  // the app lights that side's glow
    std::array<int, 2> sent = {0, 0};             // zombies its clearing step sent
    std::array<int, 2> dropped = {0, 0};          // zombies the exchange dropped into its well
    std::array<int, 2> thrown = {0, 0};           // zombies its thrower threw in, its own included
    bool over = false;
    int winner = DRAW;  // once over: 0, 1 or DRAW
  };

  // Gives both wells their streams from seed; the scores are brought up to
  // date as in one-player play.
  versusround(fieldrules& field0, scorekeeper& score0, fieldrules& field1, scorekeeper& score1, std::uint32_t seed);
  versusround(const versusround&) = delete;
  versusround& operator=(const versusround&) = delete;

  // One frame of both wells: each at rest first takes what waits for it (up
  // to ZOMBIEDROP); then each ticks, scores, and sends what its clearing step
  // cleared. A well that found itself full at the frame's start has lost
  // once that frame has run whole on both sides, as in one-player play; both
  // at once make a draw. After the end a frame does nothing.
  frame step(float dt);

  bool over() const { return finished; }
  int winner() const { return result; }
  int frames() const { return played; }
  const zombieexchange& exchange() const { return zombies; }

 private:
  void stepside(int side, float dt, frame& out);

  std::array<fieldrules*, 2> fields;
  std::array<scorekeeper*, 2> scores;
  std::array<kx_random, 2> pairs;
  std::array<kx_random, 2> chance;
  zombieexchange zombies;
  bool finished = false;
  int result = DRAW;
  int played = 0;
};
