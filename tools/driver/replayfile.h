// A recorded game or versus match: its seed and every key press with its frame, read from and written to a text file.
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "driverkeys.h"

// The text form, one item a line; blank lines and lines starting with '#' are
// skipped. A one-player game:
//   seed 42
//   120 left
//   121 drop
// A versus match says its version first, then how many rounds win it; each
// key line names its side, p1 or p2:
//   version 2
//   seed 42
//   versus rounds 2
//   120 p1 left
//   120 p2 drop
// A key line's frame is the frame after which the key was pressed (0: before
// the first; in a match counted from its start); frames never go back. A file
// without a version line is version 1, which has no versus.
class replayfile : public keysource, public versuskeys {
 public:
  static constexpr int latestversion = 2;

  struct keypress {
    int frame;
    driverkey key;
    int side = 0;  // in a match: 0 for p1, 1 for p2
  };

  // False, with a message naming the line, when the text is no replay.
  bool read(std::istream& in, std::string& error);
  void write(std::ostream& out) const;

  void setseed(std::uint32_t value) { seed = value; }
  std::uint32_t getseed() const { return seed; }
  // A versus match first to `rounds` rounds (1 to 3); 0: a one-player game.
  void setversus(int rounds) { versusrounds = rounds; }
  int getversus() const { return versusrounds; }
  void add(int frame, driverkey key, int side = 0) { presses.push_back({frame, key, side}); }
  const std::vector<keypress>& getpresses() const { return presses; }

  // Plays the presses back from the start of the game.
  void rewind() { next = {0, 0}; }
  void keys(int frame, const fieldrules& field, std::vector<driverkey>& out) override;
  void newround(int, std::uint32_t) override {}
  void keys(int side, int frame, const fieldrules& field, std::vector<driverkey>& out) override;

 private:
  bool readline(const std::vector<std::string>& words, const std::string& where, std::string& error);
  bool readkey(const std::vector<std::string>& words, const std::string& where, std::string& error);

  std::uint32_t seed = 1;
  int version = 1;
  int versusrounds = 0;
  bool seeded = false;
  std::vector<keypress> presses;
  std::array<std::size_t, 2> next = {0, 0};
};
