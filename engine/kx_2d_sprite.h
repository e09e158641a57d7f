// One frame of a sprite sheet: lines of frames, the step advanced by time, the line chosen by the caller.
#pragma once

#include "engine/kx_2d_contextlink.h"
#include "engine/texture.h"

class kx_2d_sprite {
 public:
  // Frames of width x height sheet pixels (-1: the sheet's whole width or height); frames steps
  // per line, delay nominal frames per step; animation advances the step while drawing. Loaded
  // into and drawn through context.
  kx_2d_sprite(kx_2d_contextlink context, const char* file, int width, int height, int frames, int delay,
               bool animation);
  // Through the current window's context (see kx_2d_contextlink).
  kx_2d_sprite(const char* file, int width, int height, int frames, int delay, bool animation)
      : kx_2d_sprite(kx_2d_contextlink{}, file, width, height, frames, delay, animation) {}
  // A 32 x 32 sprite on the placeholder picture.
  explicit kx_2d_sprite(kx_2d_contextlink context = {});
  ~kx_2d_sprite();
  kx_2d_sprite(const kx_2d_sprite&) = delete;
  kx_2d_sprite& operator=(const kx_2d_sprite&) = delete;

  // Advances (if animated) and draws the current frame stretched to w x h at x, y (top-left).
  // Note the order: opacity before colour.
  void draw(int x, int y, int w, int h, float speedfactor, float a, float r, float g, float b);
  // At most one step per call, however long the frame.
  void updateAnimation(const float& speedfactor);
  void setLine(int line);
  // Selects the line and restarts at step 0 if the line changes.
  void setLineRestart(int line);
  int getLine() const { return line; }
  int getAnistep() const { return anistep; }
  void setAnimation(bool on) { animation = on; }
  void setRepeat(bool on) { repeat = on; }
  int getWidth() const { return width; }
  int getHeight() const { return height; }
  const Texture& gettexture() const { return texture; }

 private:
  kx_2d_contextlink context;
  Texture texture;
  int width = 32;
  int height = 32;
  int frames = 0;
  int delay = 10;
  int anistep = 0;
  int line = 0;
  float elapsed = 0.0f;
  bool animation = false;
  bool repeat = true;
  bool loaded = false;
};
