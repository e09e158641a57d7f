// Points, level and the next level's threshold of one game, brought up to date after every frame step of the field.
#pragma once

#include "game/fielddefs.h"

class fieldrules;

// The play frame, the tutorial and the headless driver all score through this,
// so that they cannot drift apart.
class scorekeeper {
 public:
  // The tutorial paces its levels by TUTORIALLEVELBLOBS and TUTORIALLEVELZOMBIES
  // and leaves the field's own level alone.
  enum class variant { game, tutorial };

  explicit scorekeeper(variant kind = variant::game) : kind(kind) {}

  // A new game: no points, level 1, the next level at FIRSTLEVELBLOBS cleared blobs.
  void reset();

  // After the field's step (tick or tickT) returned cleared: adds the step's
  // points at the current multiplier, then raises the level by at most one.
  // True when the step scored; the play frame lights its glow then.
  bool afterstep(fieldrules& field, int cleared);

  int getpoints() const { return points; }
  int getlevel() const { return level; }
  int getnextlevel() const { return nextlevel; }

 private:
  variant kind;
  int points = 0;
  int level = 1;
  int nextlevel = FIRSTLEVELBLOBS;
};
