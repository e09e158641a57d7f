// The scoring and level rules of play and of the tutorial.
#include "game/scorekeeper.h"

#include "game/fieldrules.h"

void scorekeeper::reset() {
  points = 0;
  level = 1;
  nextlevel = 9;
}

bool scorekeeper::afterstep(fieldrules& field, int cleared) {
  const bool scored = cleared > 0;
  if (scored) points += (cleared + level) * field.getmult();

  // One level per frame at most: a step that passes two thresholds gives the
  // second level in the next frame.
  if (field.getblobs() >= nextlevel) {
    ++level;
    points += 10 * level;
    if (kind == variant::game) {
      nextlevel += 8 * level;
      field.levelup();
      field.throwzombie(4 * level);
    } else {
      nextlevel += 7 * level;
      field.throwzombie(5 * level);
    }
  }
  return scored;
}
