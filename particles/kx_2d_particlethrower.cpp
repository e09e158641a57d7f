// Emission timing, the free-slot and ring emission with its random spread, and the frame of a thrower.
#include "particles/kx_2d_particlethrower.h"

#include <algorithm>
#include <limits>

#include "engine/kx_2d_context.h"
#include "services/kx_random.h"

namespace {

// The ring runs over slots 0 to 126; the last slot is reused only when free.
constexpr int RINGEND = MAXPARTICLES - 2;

// A draw below |k|, positive when odd and negative when even, in hundredths.
// A spread too small for one hundredth (k of 0) is no spread.
int paritydraw(int k) {
  if (k == 0) return 0;
  int v = kx_random::particles().rand() % k;
  return (v % 2 != 0) ? v : -v;
}

// Bounds for the values a key file supplies: far beyond any effect worth
// showing, yet small enough that lives, spreads and sizes stay exact in a
// float and every conversion to int and product of them fits.
constexpr float MAXSPEED = 1000;         // pixels per speed unit
constexpr float MAXANGLE = 3600;         // degrees, directions and spreads
constexpr float MAXSPIN = 360;           // degrees per speed unit: the wrap takes off one turn
constexpr float MAXSTARTSPREAD = 10000;  // pixels
constexpr float MAXRATE = 10;            // fade and growth per speed unit
constexpr float MAXCOLOUR = 10;
constexpr float MAXSIZE = 100;    // 1600 pixels
constexpr int MAXCOUNT = 100000;  // speed units of life or between emissions; particles
constexpr int MAXAMOUNT = 2;      // the highest effect level

// v within [lo, hi]; a value that is no number at all becomes lo.
float bound(float v, float lo, float hi) { return v >= lo ? std::min(v, hi) : lo; }

}  // namespace

kx_2d_particlethrower::~kx_2d_particlethrower() { context.get().releasetexture(&texture); }

bool kx_2d_particlethrower::init(const char* texfile, const int& x, const int& y, const int& startlife,
                                 const float& speed, const float& degrees, const float& grav_degrees,
                                 const int& spawnrate, const float& faderate, const float& growrate,
                                 const float& rotatingspeed, const float& startsize, const float& r, const float& g,
                                 const float& b, const float& a, const float& vari_start, const float& vari_dir,
                                 const int& delay, const int& numparticles, const int& amount) {
  running = false;
  this->x = static_cast<float>(x);
  this->y = static_cast<float>(y);
  this->startlife = static_cast<float>(std::clamp(startlife, 0, MAXCOUNT));
  this->speed = bound(speed, -MAXSPEED, MAXSPEED);
  this->degrees = bound(degrees, -MAXANGLE, MAXANGLE);
  this->grav_degrees = bound(grav_degrees, -MAXANGLE, MAXANGLE);
  this->faderate = bound(faderate, -MAXRATE, MAXRATE);
  this->growrate = bound(growrate, -MAXRATE, MAXRATE);
  this->rotatingspeed = bound(rotatingspeed, -MAXSPIN, MAXSPIN);
  this->startsize = bound(startsize, 0, MAXSIZE);
  this->r = bound(r, -MAXCOLOUR, MAXCOLOUR);
  this->g = bound(g, -MAXCOLOUR, MAXCOLOUR);
  this->b = bound(b, -MAXCOLOUR, MAXCOLOUR);
  this->a = bound(a, -MAXCOLOUR, MAXCOLOUR);
  this->vari_start = bound(vari_start, -MAXSTARTSPREAD, MAXSTARTSPREAD);
  this->vari_dir = bound(vari_dir, -MAXANGLE, MAXANGLE);
  this->delay = static_cast<float>(delay);
  // Effect level 0 switches the thrower off: an endless interval. A negative
  // rate (every frame) and a negative count (never) keep their sign.
  const int level = std::clamp(amount, 0, MAXAMOUNT);
  const int interval = std::clamp(spawnrate, -MAXCOUNT, MAXCOUNT);
  spawninterval = level == 0 ? std::numeric_limits<float>::infinity() : static_cast<float>(interval) / level + 0.001f;
  this->numparticles = std::clamp(numparticles, -MAXCOUNT, MAXCOUNT) * level;
  spawntimer = 50000;
  ringpos = 0;
  spawned = 0;
  int i = 0;
  if (texfile != nullptr) {
    for (; i < 127 && texfile[i] != '\0'; ++i) this->texfile[i] = texfile[i];
  }
  for (; i < 128; ++i) this->texfile[i] = '\0';
  return context.get().loadlineartexture(&texture, this->texfile);
}

bool kx_2d_particlethrower::emit(int slot) {
  int sx = 0, sy = 0, sd = 0;
  if (vari_start != 0) {
    const int k = static_cast<int>(vari_start / 2 * 100);
    sx = paritydraw(k);
    sy = paritydraw(k);
  }
  if (vari_dir != 0) {
    const int k = static_cast<int>(vari_dir * 100);
    if (speed == 0) speed = 0.01f;
    sd = paritydraw(k);
  }
  const float rotation = vari_dir != 0 ? static_cast<float>(kx_random::particles().rand() % 360) : 0.0f;
  particles[slot] = kx_2d_particle();
  return particles[slot].init(&texture, sx / 100.0f, sy / -100.0f, static_cast<int>(startlife), speed,
                              degrees + sd / 100.0f, r, g, b, a, rotation, startsize, growrate, faderate, rotatingspeed,
                              grav_degrees, static_cast<int>(x), static_cast<int>(y));
}

void kx_2d_particlethrower::tick(const int& ox, const int& oy, const float& sf) {
  drawn = 0;
  if (delay > 0) delay -= sf;
  if (!running || delay > 0) return;

  spawntimer += sf;
  auto mayemit = [&] { return spawntimer >= spawninterval && (numparticles == 0 || spawned < numparticles); };
  if (mayemit()) {
    for (int slot = 0; slot < MAXPARTICLES; ++slot) {
      if (particles[slot].getlife() <= 0) {
        if (emit(slot)) {
          spawntimer = 0;
          ++spawned;
        }
        break;
      }
    }
  }
  // Every slot alive: replace the particle at the ring position.
  if (mayemit() && emit(ringpos)) {
    spawntimer = 0;
    ++spawned;
    if (++ringpos > RINGEND) ringpos = 0;
  }

  kx_2d_context& target = context.get();
  for (kx_2d_particle& particle : particles) {
    if (particle.getlife() > 0) {
      particle.tick(sf);
      if (particle.draw(target, ox, oy)) ++drawn;
    }
  }
}

void kx_2d_particlethrower::reloadtexture() { context.get().loadlineartexture(&texture, texfile); }

void kx_2d_particlethrower::rotate(const float& angle) {
  degrees += angle;
  grav_degrees += angle;
}

void kx_2d_particlethrower::move(const float& dx, const float& dy) {
  x += dx;
  y += dy;
}

void kx_2d_particlethrower::setpos(const int& x, const int& y) {
  this->x = static_cast<float>(x);
  this->y = static_cast<float>(y);
}

int kx_2d_particlethrower::getlive() const {
  int live = 0;
  for (const kx_2d_particle& particle : particles) live += particle.getlife() > 0 ? 1 : 0;
  return live;
}
