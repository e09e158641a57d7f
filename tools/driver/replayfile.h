// A recorded game: its seed and every key press with its frame, read from and written to a text file.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "driverkeys.h"

// The text form, one item a line; blank lines and lines starting with '#' are
// skipped:
//   seed 42
//   120 left
//   121 drop
// A key line's frame is the frame after which the key was pressed (0: before
// the first); frames never go back.
class replayfile : public keysource {
 public:
  struct keypress {
    int frame;
    driverkey key;
  };

  // False, with a message naming the line, when the text is no replay.
  bool read(std::istream& in, std::string& error);
  void write(std::ostream& out) const;

  void setseed(std::uint32_t value) { seed = value; }
  std::uint32_t getseed() const { return seed; }
  void add(int frame, driverkey key) { presses.push_back({frame, key}); }
  const std::vector<keypress>& getpresses() const { return presses; }

  // Plays the presses back from the start of the game.
  void rewind() { next = 0; }
  void keys(int frame, const fieldrules& field, std::vector<driverkey>& out) override;

 private:
  std::uint32_t seed = 1;
  std::vector<keypress> presses;
  std::size_t next = 0;
};
