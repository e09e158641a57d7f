// One whole game without a window: the application's play frame at a fixed time step, keys from a bot or a replay.
#pragma once

#include <cstdint>
#include <string>

#include "driverkeys.h"
#include "gamesummary.h"

class replayfile;

class drivergame {
 public:
  struct options {
    std::uint32_t seed = 1;
    int eyecandy = 1;
    bool checks = false;      // check the field after every frame (soak)
    int maxframes = 1000000;  // a game still running then has failed: the strongest bot plays 358,000
    bool realtime = false;    // sixty frames a second, with the music: the game as a player hears it
  };

  explicit drivergame(const options& settings) : settings(settings) {}

  // Plays until the field is full; false when a check failed or the game did
  // not end in time (failure() says what). Every key pressed goes into
  // record when one is given.
  bool play(keysource& input, replayfile* record = nullptr);

  const gamesummary& summary() const { return result; }
  const std::string& failure() const { return problem; }

 private:
  options settings;
  gamesummary result;
  std::string problem;
};
