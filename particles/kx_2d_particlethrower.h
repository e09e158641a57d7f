// An emitter: owns a particle picture and 128 particle slots, emits at an interval with spread.
#pragma once

#include "engine/kx_2d_contextlink.h"
#include "engine/texture.h"
#include "particles/kx_2d_particle.h"
#include "particles/particledefs.h"

class kx_2d_particlethrower {
 public:
  // Loads its picture into and draws through context; without one, through the current
  // window's (see kx_2d_contextlink).
  explicit kx_2d_particlethrower(kx_2d_contextlink context = {}) : context(context) {}
  // Gives its picture back to the shared texture store.
  ~kx_2d_particlethrower();
  kx_2d_particlethrower(const kx_2d_particlethrower&) = delete;
  kx_2d_particlethrower& operator=(const kx_2d_particlethrower&) = delete;

  // Stores the parameters (stopped), loads the picture; the result is the
  // texture loader's. The amount (effect level, 0 to 2) divides the emission
  // interval and multiplies the particle limit; 0 never emits. Values beyond
  // what any effect could use (as a hand-edited key file may hold) are held
  // to bounds, so that no size, life or spread overflows.
  bool init(const char* texfile, const int& x, const int& y, const int& startlife, const float& speed,
            const float& degrees, const float& grav_degrees, const int& spawnrate, const float& faderate,
            const float& growrate, const float& rotatingspeed, const float& startsize, const float& r, const float& g,
            const float& b, const float& a, const float& vari_start, const float& vari_dir, const int& delay,
            const int& numparticles, const int& amount);
  void start() { running = true; }
  void stop() { running = false; }
  // One frame: waiting out the delay, emission, motion and drawing.
  void tick(const int& ox, const int& oy, const float& sf);
  // Loads the picture again after the GL context was re-created.
  void reloadtexture();
  void rotate(const float& angle);
  void move(const float& dx, const float& dy);
  void setpos(const int& x, const int& y);

  bool isrunning() const { return running; }
  int getspawned() const { return spawned; }
  float getspawninterval() const { return spawninterval; }
  int getnumparticles() const { return numparticles; }
  float getspeed() const { return speed; }
  const char* gettexfile() const { return texfile; }
  const Texture& gettexture() const { return texture; }
  const kx_2d_particle& getparticle(int slot) const { return particles[slot]; }
  // Live particles, and those the last tick drew.
  int getlive() const;
  int getdrawn() const { return drawn; }

 private:
  bool emit(int slot);

  kx_2d_contextlink context;
  float x = 0, y = 0;
  float speed = 0;
  float degrees = 0;
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
  float grav_degrees = 0;
  float vari_dir = 0;    // plus or minus degrees
  float vari_start = 0;  // full width of the start square, pixels
  float faderate = 0;
  float growrate = 0;
  float rotatingspeed = 0;
  float startsize = 1.0f;
  Texture texture;
  float startlife = 1.0f;
  int numparticles = 0;  // 0: no limit
  int spawned = 0;
  float spawninterval = 4000;
  float delay = 0;
  float spawntimer = 50000;  // far past any interval: the first active frame emits
  int ringpos = 0;           // next live slot to replace when none is free
  kx_2d_particle particles[MAXPARTICLES];
  bool running = false;
  char texfile[128] = {};
  int drawn = 0;
};
