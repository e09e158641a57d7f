// Cell links, loose-blob physics and the falling pair's moves.
#include "game/blob.h"

#include "services/kx_random.h"

int blob::getvis() const {
  if (top && bottom && left && right) return 15;
  if (top && bottom && left) return 12;
  if (top && bottom && right) return 13;
  if (top && left && right) return 11;
  if (bottom && left && right) return 14;
  if (top && bottom) return 9;
  if (left && right) return 10;
  if (top && right) return 5;
  if (top && left) return 6;
  if (bottom && left) return 8;
  if (bottom && right) return 7;
  if (right) return 4;
  if (left) return 2;
  if (bottom) return 3;
  if (top) return 1;
  return 0;
}

void blob::acc(const float& dt) {
  // Semi-implicit Euler: the new speed moves the blob.
  speed += dt * 0.274f;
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

fallblob::fallblob(const int& x, const int& y) : x(x), y(y) {
  // The first colour is drawn first, so a seed replays the same pairs.
  color1 = kx_random::rules().rand() % 4 + 1;
  color2 = kx_random::rules().rand() % 4 + 1;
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
  if (fy >= 32.0f) {
    --y;
    fy -= 32.0f;
  }
}
