// Cell links, loose-blob physics and the falling pair's moves.
#include "game/blob.h"

#include "services/kx_random.h"

int blob::getvis() const {
  // The sheet's line for each set of links, indexed by top 1, bottom 2, left 4, right 8.
  static constexpr int lines[16] = {0, 1, 3, 9, 2, 6, 8, 12, 4, 5, 7, 13, 10, 11, 14, ALLSIDES};
  return lines[(top ? 1 : 0) | (bottom ? 2 : 0) | (left ? 4 : 0) | (right ? 8 : 0)];
}

void blob::acc(const float& dt) {
  // Semi-implicit Euler: the new speed moves the blob.
  speed += dt * GRAVITY;
  finey += speed * dt;
}

void blob::stop() {
  speed = 0.0f;
  finey = 0.0f;
  y = 0;
  floating = false;
}

void blob::remove() {
  color = EMPTY;
  chain = 0;
  speed = 0.0f;
  finey = 0.0f;
  y = 0;
  clearvis();
  floating = false;
  noexplode = true;
}

fallblob::fallblob() : fallblob(0, 0) {}

fallblob::fallblob(const int& x, const int& y) : fallblob(x, y, kx_random::rules()) {}

fallblob::fallblob(const int& x, const int& y, kx_random& colours) : x(x), y(y) {
  // The first colour is drawn first, so a seed replays the same pairs.
  color1 = colours.rand() % 4 + 1;
  color2 = colours.rand() % 4 + 1;
}

void fallblob::setpos(const int& newx, const int& newy) {
  x = newx;
  y = newy;
  fy = 0.0f;
  side = Side::right;
}

void fallblob::rotate() {
  switch (side) {
    case Side::top: side = Side::right; break;
    case Side::right: side = Side::bottom; break;
    case Side::bottom: side = Side::left; break;
    case Side::left: side = Side::top; break;
  }
}

void fallblob::rotateback() {
  switch (side) {
    case Side::top: side = Side::left; break;
    case Side::left: side = Side::bottom; break;
    case Side::bottom: side = Side::right; break;
    case Side::right: side = Side::top; break;
  }
}

void fallblob::fall(const float& d) {
  fy += d;
  if (fy >= CELLSIZE) {
    --y;
    fy -= CELLSIZE;
  }
}
