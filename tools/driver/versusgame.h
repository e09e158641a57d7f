// One whole versus match without a window: both wells stepped as a round at a fixed time step, keys from bots or a
// replay.
#pragma once

#include <cstdint>
#include <string>

#include "driverkeys.h"
#include "versussummary.h"

class replayfile;

class versusgame {
 public:
  struct options {
    std::uint32_t seed = 1;
    int rounds = 1;          // rounds to win, 1 to 3
    bool checks = false;     // check both fields after every frame (soak)
    int maxframes = 200000;  // a round still running then has failed
  };

  explicit versusgame(const options& settings) : settings(settings) {}

  // Plays rounds until a side has won the match; false when a check failed,
  // a round did not end in time or draws went on and on (failure() says
  // what). Every key pressed goes into record when one is given.
  bool play(versuskeys& input, replayfile* record = nullptr);

  const versussummary& summary() const { return result; }
  const std::string& failure() const { return problem; }

 private:
  // One round from its seed; false on a failed check or no end.
  bool playround(versuskeys& input, replayfile* record, int number, std::uint32_t seed);

  options settings;
  versussummary result;
  std::string problem;
  int frame = 0;  // counted from the match's start
};
