// The play keys of a driven game: their names in replay files, and who presses them.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/fieldaction.h"

class fieldrules;

// A driven game's keys are the game's own player inputs.
using driverkey = fieldaction;

// The key's name in a replay file ("left", "rotateback", ...).
const char* keyname(driverkey key);
// False for a name that is no play key.
bool keyfromname(std::string_view name, driverkey& key);

// Whatever presses keys in a driven game: the bot or a replay.
class keysource {
 public:
  virtual ~keysource() = default;
  // The keys pressed after frame `frame` (0: before the first), in order; they act on the next frame.
  virtual void keys(int frame, const fieldrules& field, std::vector<driverkey>& out) = 0;
};

// Whatever presses both sides' keys in a driven versus match: two bots or a
// replay. Sides are 0 (p1) and 1 (p2); frames count from the match's start.
class versuskeys {
 public:
  virtual ~versuskeys() = default;
  // A round starts on new wells (round 1 first) with the round's seed.
  virtual void newround(int round, std::uint32_t seed) = 0;
  // The keys side presses after frame `frame`, in order; they act on the next frame.
  virtual void keys(int side, int frame, const fieldrules& field, std::vector<driverkey>& out) = 0;
};
