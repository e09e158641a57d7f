// One textured square flying under the particle physics: fades, grows, spins or turns along its path.
#pragma once

#include "engine/texture.h"

class kx_2d_context;

class kx_2d_particle {
 public:
  kx_2d_particle() = default;

  // Sets the particle up for flight from the emission point (x, y) plus the
  // offset; false, with nothing changed, when there is no texture. Angles in
  // degrees, 0 to the right, 90 up the screen.
  bool init(Texture* texture, const float& offx, const float& offy, const int& life, const float& speed,
            const float& direction, const float& r, const float& g, const float& b, const float& a,
            const float& rotation, const float& size, const float& growrate, const float& faderate,
            const float& rotatingspeed, const float& grav_degrees, const int& x, const int& y);
  // One step of life, spin, fade, growth and motion.
  void tick(const float& sf);
  // The motion part of tick.
  void move(const float& sf);
  // Draws the particle through context shifted by minus (ox, oy); true when it
  // was within the view's bounds and had a picture to draw.
  bool draw(kx_2d_context& context, const int& ox, const int& oy) const;
  // Queues the particle as a blended quad of float size and place with the
  // context's queue, to join its thrower's batch.
  void fastDraw(kx_2d_context& context, const int& ox, const int& oy) const;
  float getlife() const { return life; }
  unsigned getTexID() const { return texture ? texture->texname : 0; }

  float getoffx() const { return offx; }
  float getoffy() const { return offy; }
  float getx() const { return x; }
  float gety() const { return y; }
  float getrotation() const { return rotation; }
  float getsize() const { return size; }
  float getr() const { return r; }
  float getg() const { return g; }
  float getb() const { return b; }
  float getalpha() const { return a; }
  float getvx() const { return vx; }
  float getvy() const { return vy; }

 private:
  // The view reaches this far right of and below its offset: wider than the
  // screen, so that big particles near the edge are not cut short.
  static constexpr int VIEWW = 1440;
  static constexpr int VIEWH = 900;

  bool inview(int s, const int& ox, const int& oy) const;

  float rotatingspeed = 0;  // degrees per speed unit
  float rotation = 0;       // degrees
  float life = 0;           // speed units left; dead at 0
  float startlife = 0;
  float size = 1.0f;         // 1.0 is 16 pixels
  float offx = 0, offy = 0;  // displacement from the emission point
  float x = 0, y = 0;
  float gravx = 0, gravy = 0;  // unit vector towards gravity
  float vx = 0, vy = 0;        // pixels per speed unit
  float r = 0, g = 0, b = 0, a = 0;
  float faderate = 0;
  float growrate = 0;
  Texture* texture = nullptr;  // the thrower's picture
  bool orient = true;          // turned along the path instead of spinning
};
