// The scoring and level rules of play and of the tutorial.
#include "game/scorekeeper.h"

#include "game/fieldrules.h"

void scorekeeper::reset() {
  points = 0;
  level = 1;
  nextlevel = FIRSTLEVELBLOBS;
}

bool scorekeeper::afterstep(fieldrules& field, int cleared) {
  const bool scored = cleared > 0;
  if (scored) points += (cleared + level) * field.getmult();

  // One level per frame at most: a step that passes two thresholds gives the
  // second level in the next frame.
  if (field.getblobs() >= nextlevel) {
    ++level;
    points += LEVELBONUS * level;
    if (kind == variant::game) {
      nextlevel += LEVELBLOBS * level;
      field.levelup();
      field.throwzombie(LEVELZOMBIES * level);
    } else {
      nextlevel += TUTORIALLEVELBLOBS * level;
      field.throwzombie(TUTORIALLEVELZOMBIES * level);
    }
  }
  return scored;
}
