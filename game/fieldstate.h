// Everything one game's rules hold: the grid, stack heights, pairs, counters and pending specials.
#pragma once

#include "game/blob.h"
#include "game/fielddefs.h"

// Plain data, so that tests and tools can build a position by hand
// (game/fieldposition.h); the rules alone keep it consistent in play.
struct fieldstate {
  bool pairactive = false;
  bool settling = false;  // blobs are falling, or a special just burnt a hole
  bool nospace = false;   // the spawn cells were taken: the game is over
  bool pendingzombie1 = false;
  bool pendingzombie2 = false;
  bool pendingice1 = false;
  bool pendingice2 = false;
  bool pendingfire1 = false;
  bool pendingfire2 = false;
  bool panikready = false;
  float speed = MINSPEED;
  float zombietimer = 0.0f;
  float shake = 0.0f;
  int mult = 0;
  int blobs = 0;
  int specialx = 0;  // the cell of the latest special combo
  int specialy = 0;
  int zombies = 0;  // zombies still to be thrown
  int level = 1;
  blob cells[FW][FH];
  int heights[FW] = {};  // per column, the row the next blob that lands in it takes
  fallblob pair;
  fallblob nextpair;

  // A column's stack height; outside the grid counts as full.
  int stacktop(int x) const { return x >= 0 && x < FW ? heights[x] : FH; }
  // Whether special combos fire at their second level.
  bool secondspecials() const { return blobs > SPECIALBLOBS; }
};
