// Particle flight: drift towards gravity, fade, growth, spin or path orientation, and drawing.
#include "particles/kx_2d_particle.h"

#include <cmath>

#include "engine/kx_2d_context.h"
#include "engine/kx_2d_quads.h"
#include "services/kx_math.h"

bool kx_2d_particle::init(Texture* texture, const float& offx, const float& offy, const int& life, const float& speed,
                          const float& direction, const float& r, const float& g, const float& b, const float& a,
                          const float& rotation, const float& size, const float& growrate, const float& faderate,
                          const float& rotatingspeed, const float& grav_degrees, const int& x, const int& y) {
  if (texture == nullptr) return false;
  this->texture = texture;
  this->offx = offx;
  this->offy = offy;
  this->r = r;
  this->g = g;
  this->b = b;
  this->a = a;
  this->rotation = rotation;
  this->size = size;
  this->growrate = growrate;
  this->faderate = faderate;
  this->rotatingspeed = rotatingspeed;
  // life and startlife both start at the given life, and move takes their difference as the
  // particle's age.
  this->life = startlife = static_cast<float>(life);
  const float dir = kx_math::deg2rad(direction);
  vx = std::cos(dir) * speed;
  vy = std::sin(dir) * speed;
  const float grav = kx_math::deg2rad(grav_degrees);
  gravx = std::cos(grav);
  gravy = std::sin(grav);
  this->x = x + offx;
  this->y = y + offy;
  // A rotatingspeed of exactly 0 selects path orientation, where move overwrites rotation each
  // step.
  orient = (rotatingspeed == 0);
  return true;
}

void kx_2d_particle::tick(const float& sf) {
  life -= sf;
  if (life < 0) life = 0;
  if (!orient) {
    rotation += rotatingspeed * sf;
    // A single turn comes off per step, so 350 plus a 20-degree step gives 10.
    if (rotation >= 360) rotation -= 360;
    if (rotation <= -360) rotation += 360;
  }
  a += faderate * sf;
  size += growrate * sf;
  move(sf);
}

void kx_2d_particle::move(const float& sf) {
  // Startlife 500 with life 400 gives age 100 and a drift factor of 0.02 per unit of sf: at sf 1,
  // a vx of 3 towards a gravx of 0 becomes 2.94.
  const float age = startlife - life;
  // The velocity drifts towards the gravity direction, the more the older the particle.
  vx -= (vx - gravx) * (age / 5000) * sf;
  vy -= (vy - gravy) * (age / 5000) * sf;
  // On top of the velocity comes a pull along the gravity vector that grows with age: at age 130
  // it adds 10 pixels per unit of sf.
  const float dx = (vx + gravx * age / 13) * sf;
  const float dy = (vy + gravy * age / 13) * sf;
  offx += dx;
  x += dx;
  // Screen y grows downwards: a positive dy moves up.
  offy -= dy;
  y -= dy;
  if (orient) {
    // dx 1 and dy 1 give 45; dx 1 and dy -1 give -45 + 180 = 135; a dy of 0 keeps the last
    // rotation.
    if (dy > 0) {
      rotation = kx_math::rad2deg(std::atan(dx / dy));
    } else if (dy < 0) {
      rotation = kx_math::rad2deg(std::atan(dx / dy)) + 180;
    }
  }
}

bool kx_2d_particle::inview(int s, const int& ox, const int& oy) const {
  // The particle counts as spanning x to x + s and y to y + s, and any overlap with the view
  // rectangle from (ox, oy) passes.
  return s + x > ox && ox + VIEWW > x && s + y > oy && oy + VIEWH > y;
}

bool kx_2d_particle::draw(kx_2d_context& context, const int& ox, const int& oy) const {
  if (texture == nullptr) return false;
  // Size 2.5 gives a 40-pixel square; the source rectangle is always the picture's top-left 16 x
  // 16 pixels.
  const int s = static_cast<int>(size * 16);
  if (!inview(s, ox, oy)) return false;
  context.drawimage2d(texture, static_cast<int>(x - ox), static_cast<int>(y - oy), s, s, 0, 0, 16, 16, r, g, b, a,
                      rotation);
  return true;
}

void kx_2d_particle::fastDraw(kx_2d_context& context, const int& ox, const int& oy) const {
  if (texture == nullptr || !context.drawable(*texture)) return;
  // The same square as draw, centred on the particle and turned by rotation,
  // showing the picture's top-left 16 x 16 pixels (texture rows run bottom up).
  const float half = size * 8;
  const float rad = kx_math::deg2rad(rotation);
  const float c = std::cos(rad) * half, s = std::sin(rad) * half;
  const float cx = x - ox, cy = y - oy;
  // These are 16 pixels as a texture fraction: 0.25 of a 64-pixel-wide picture, and t1 would be
  // 0.75 for a 64-pixel height.
  const float s0 = 0, s1 = 16.0f / texture->width;
  const float t0 = 1, t1 = 1 - 16.0f / texture->height;
  auto corner = [&](float u, float v, float tu, float tv) {
    return kx_2d_quads::Corner{cx + u * c - v * s, cy + u * s + v * c, tu, tv};
  };
  const kx_2d_quads::Corner corners[4] = {corner(-1, -1, s0, t0), corner(1, -1, s1, t0), corner(-1, 1, s0, t1),
                                          corner(1, 1, s1, t1)};
  context.quads().add(texture->texname, kx_2d_quads::Blend::alpha, corners, r, g, b, a);
}
