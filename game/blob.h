// One cell of the field grid (blob) and the pair the player steers (fallblob).
#pragma once

#include "game/fielddefs.h"

class kx_random;

// Colour codes of a cell.
inline constexpr int EMPTY = 0;
inline constexpr int RED = 1;
inline constexpr int YELLOW = 2;
inline constexpr int BLUE = 3;
inline constexpr int UNI = 4;     // colourless: takes the colour of a group cleared beside it
inline constexpr int ZOMBIE = 5;  // grey: destroyed when a group is cleared beside it

// The sprite line of a blob linked on all four sides, the mark of a special combo.
inline constexpr int ALLSIDES = 15;

class blob {
 public:
  blob() = default;
  explicit blob(const int& color) : color(color) {}

  void setcolor(const int& c) { color = c; }
  int getcolor() const { return color; }
  void setchain(const int& c) { chain = c; }
  int getchain() const { return chain; }

  void clearvis() { top = bottom = left = right = false; }
  void setleft() { left = true; }
  void setright() { right = true; }
  void settop() { top = true; }
  void setbottom() { bottom = true; }
  // The sprite line for the links; 15 (linked on all sides) also marks a special combo.
  int getvis() const;

  void setnoexplode(const bool& b) { noexplode = b; }
  bool getnoexplode() const { return noexplode; }
  void setfloat(const bool& b) { floating = b; }
  bool isfloating() const { return floating; }

  void sety(const int& row) { y = row; }
  // The row a loose blob is passing.
  int gety() const { return y - static_cast<int>(finey) / CELLSIZE; }
  float getfiney() const { return finey; }
  float getspeed() const { return speed; }

  // Advances the fall by dt frames at GRAVITY.
  void acc(const float& dt);
  void stop();
  void remove();

 private:
  int color = EMPTY;
  int chain = 0;
  float speed = 0.0f;
  int y = 0;
  float finey = 0.0f;
  bool top = false;
  bool bottom = false;
  bool left = false;
  bool right = false;
  bool noexplode = false;
  bool floating = false;
};

class fallblob {
 public:
  fallblob();
  // A pair at (x, y) with its colours drawn from the rules' stream, or from the given one.
  fallblob(const int& x, const int& y);
  fallblob(const int& x, const int& y, kx_random& colours);

  void setpos(const int& x, const int& y);
  int getx() const { return x; }
  int gety() const { return y - 1; }
  float getfy() const { return fy; }

  bool getleft() const { return side == Side::left; }
  bool getright() const { return side == Side::right; }
  bool gettop() const { return side == Side::top; }
  bool getbottom() const { return side == Side::bottom; }

  int getcolor1() const { return color1; }
  int getcolor2() const { return color2; }
  void setcolor1(const int& c) { color1 = c; }
  void setcolor2(const int& c) { color2 = c; }

  void rotate();
  void rotateback();
  // Moves the pair down d pixels; a row down at every CELLSIZE.
  void fall(const float& d);
  void down() { fall(12.5f); }
  // Column steps without any check: bounds are the field's business.
  void left() { --x; }
  void right() { ++x; }

 private:
  int x = 0;
  int y = 0;  // one more than the row of the first blob
  float fy = 0.0f;
  // Where the second blob sits; exactly one side at any time.
  enum class Side { left, right, top, bottom };
  Side side = Side::right;
  int color1 = EMPTY;
  int color2 = EMPTY;
};
