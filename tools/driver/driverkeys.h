// The play keys of a driven game: their names in replay files, and who presses them.
#pragma once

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
