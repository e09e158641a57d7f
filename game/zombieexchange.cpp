// The zombie exchange's table, cancelling and release.
#include "game/zombieexchange.h"

#include <algorithm>

int zombieexchange::zombiesfor(int blobs, int chain) {
  // A chain of 1 or below gives steps 0. Six blobs at chain 3 give (6 - 3) / 2 = 1 plus 3 * 2 * 3
  // / 2 = 9, so 10 zombies.
  const int steps = std::max(chain, 1) - 1;
  return std::max(blobs - KEPTBLOBS, 0) / 2 + CHAINZOMBIES * steps * (steps + 1) / 2;
}

int zombieexchange::clearing(int side, int blobs, int chain) {
  const int n = zombiesfor(blobs, chain);
  tally& own = sides[side];
  // Sending 5 with 3 waiting cancels 3. The other 2 go to the opposite side, and sent still counts
  // all 5.
  const int cancel = std::min(n, own.waiting);
  own.waiting -= cancel;
  own.cancelled += cancel;
  own.sent += n;
  sides[1 - side].waiting += n - cancel;
  return n;
}

int zombieexchange::release(int side, bool atrest) {
  tally& own = sides[side];
  if (!atrest) return 0;
  if (own.justdropped) {
    own.justdropped = false;
    return 0;
  }
  const int n = std::min(own.waiting, ZOMBIEDROP);
  own.waiting -= n;
  own.received += n;
  own.justdropped = n > 0;
  return n;
}
