// The soak's checks of a field after every frame: colours, bounds, heights against cells, and no stuck game.
#pragma once

#include <string>

class fieldrules;

class fieldcheck {
 public:
  // A field that keeps a pair falling, or goes without one, for more than
  // stuckframes frames is stuck: a falling pair lands within 17 rows at the
  // slowest speed, and clearing, effects and zombies all come to an end.
  explicit fieldcheck(int stuckframes = 6000) : stuckframes(stuckframes) {}

  // Empty when the field is sound after this frame, else what is wrong.
  std::string afterframe(const fieldrules& field);

 private:
  std::string cells(const fieldrules& field) const;
  std::string heights(const fieldrules& field) const;
  std::string pairs(const fieldrules& field) const;
  std::string progress(const fieldrules& field);

  int stuckframes;
  int pairframes = 0;    // frames the current pair has been falling
  int nopairframes = 0;  // frames since a pair last fell
};
