// A screen of the application: the game state it shows, and its picture of a frame.
#pragma once

#include "app/screenmove.h"

class screen {
 public:
  screen() = default;
  virtual ~screen() = default;
  screen(const screen&) = delete;
  screen& operator=(const screen&) = delete;

  // The game state this screen shows.
  virtual int state() const = 0;
  // Whether the frame starts from a cleared picture; the others cover the whole picture.
  virtual bool clears() const { return false; }
  // Whether the screen is drawn in the wide view (the window's full width, 600 high) instead of
  // the 4:3 picture.
  virtual bool wide() const { return false; }
  // The frame's picture; at holds the marked lines and whether a result is listed.
  virtual void draw(const screenmove::position& at, float sf) = 0;
  // Whether the picture stays the same until a key or a window event changes it; such a
  // screen is drawn once and the loop then waits.
  virtual bool still(const screenmove::position& /*at*/) const { return false; }
};
