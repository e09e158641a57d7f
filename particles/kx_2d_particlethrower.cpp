// Emission timing, the free-slot and ring emission with its random spread, and the frame of a thrower.
#include "particles/kx_2d_particlethrower.h"

#include <limits>

#include "engine/kx_2d_opengl.h"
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

}  // namespace

kx_2d_particlethrower::~kx_2d_particlethrower() { kx_2d_opengl::releasetexture(&texture); }

bool kx_2d_particlethrower::init(const char* texfile, const int& x, const int& y,
                                 const int& startlife, const float& speed, const float& degrees,
                                 const float& grav_degrees, const int& spawnrate,
                                 const float& faderate, const float& growrate,
                                 const float& rotatingspeed, const float& startsize,
                                 const float& r, const float& g, const float& b, const float& a,
                                 const float& vari_start, const float& vari_dir, const int& delay,
                                 const int& numparticles, const int& amount) {
  running = false;
  this->x = static_cast<float>(x);
  this->y = static_cast<float>(y);
  this->startlife = static_cast<float>(startlife);
  this->speed = speed;
  this->degrees = degrees;
  this->grav_degrees = grav_degrees;
  this->faderate = faderate;
  this->growrate = growrate;
  this->rotatingspeed = rotatingspeed;
  this->startsize = startsize;
  this->r = r;
  this->g = g;
  this->b = b;
  this->a = a;
  this->vari_start = vari_start;
  this->vari_dir = vari_dir;
  this->delay = static_cast<float>(delay);
  // Effect level 0 switches the thrower off: an endless interval.
  spawninterval = amount == 0 ? std::numeric_limits<float>::infinity()
                              : static_cast<float>(spawnrate) / amount + 0.001f;
  this->numparticles = numparticles * amount;
  spawntimer = 50000;
  ringpos = 0;
  spawned = 0;
  int i = 0;
  if (texfile != nullptr) {
    for (; i < 127 && texfile[i] != '\0'; ++i) this->texfile[i] = texfile[i];
  }
  for (; i < 128; ++i) this->texfile[i] = '\0';
  return kx_2d_opengl::loadlineartexture(&texture, this->texfile);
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
  const float rotation =
      vari_dir != 0 ? static_cast<float>(kx_random::particles().rand() % 360) : 0.0f;
  particles[slot] = kx_2d_particle();
  return particles[slot].init(&texture, sx / 100.0f, sy / -100.0f, static_cast<int>(startlife),
                              speed, degrees + sd / 100.0f, r, g, b, a, rotation, startsize,
                              growrate, faderate, rotatingspeed, grav_degrees,
                              static_cast<int>(x), static_cast<int>(y));
}

void kx_2d_particlethrower::tick(const int& ox, const int& oy, const float& sf) {
  drawn = 0;
  if (delay > 0) delay -= sf;
  if (!running || delay > 0) return;

  spawntimer += sf;
  auto mayemit = [&] {
    return spawntimer >= spawninterval && (numparticles == 0 || spawned < numparticles);
  };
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

  for (kx_2d_particle& particle : particles) {
    if (particle.getlife() > 0) {
      particle.tick(sf);
      if (particle.draw(ox, oy)) ++drawn;
    }
  }
}

void kx_2d_particlethrower::reloadtexture() {
  kx_2d_opengl::loadlineartexture(&texture, texfile);
}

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
