// One game: the grid of blobs, the falling pair, cascades, specials, zombies and levels, and how it looks and sounds.
#pragma once

#include <memory>

#include "app/gamedefs.h"
#include "engine/texture.h"
#include "game/blob.h"
#include "game/fieldobserver.h"
#include "services/kx_gamelog.h"

class kx_2d_writer;
class kx_2d_floatingtext;
class kx_2d_sprite;
class kx_2d_particlemanager;
class kx_fmod_sound;

class gamefield {
 public:
  gamefield();
  ~gamefield();
  gamefield(const gamefield&) = delete;
  gamefield& operator=(const gamefield&) = delete;

  void setOptions(bool sound, bool music, int eyecandy);
  // The colour-blind aid: red, yellow and blue blobs drawn from the sheets that carry a symbol.
  void setsymbols(bool on);
  bool getsymbols() const { return symbols; }

  // Player control. move: 0 steps down, 1 right, 2 left.
  void move(const int& direction);
  void rotate();
  void rotateback();
  // Drops the pair onto the stacks at once.
  void down();

  // One frame: returns the blobs cleared in it, bonuses included.
  int tick(const float& dt);
  // The tutorial's frame: no shake, no spawning, quieter music, no cascade samples.
  int tickT(const float& dt);
  void throwpairT(const int& color1, const int& color2);
  void speedup(float d);

  bool endofspace() const { return nospace; }
  int getmult() const { return mult; }
  int getblobs() const { return blobs; }

  void levelup();
  void throwzombie(const int& n);
  void activatepanik();

  void draw(const float& dt);
  void reloadtextures();
  void switchmusic();
  void exitsoundplay();

  // Read-only views for the application, tools and tests.
  const blob& cell(int x, int y) const { return cells[x][y]; }
  int height(int x) const { return heights[x]; }
  const fallblob& getpair() const { return pair; }
  const fallblob& getnextpair() const { return nextpair; }
  bool ispairactive() const { return pairactive; }
  bool issettling() const { return settling; }
  bool getpanikready() const { return panikready; }
  float getspeed() const { return speed; }
  float getshake() const { return shake; }
  int getlevel() const { return level; }
  int getzombies() const { return zombies; }
  int geteffectcount() const;
  void setobserver(fieldobserver* o) { observer = o; }

 private:
  friend class gamefieldaccess;  // tests build fields by hand

  // Frame step, gravity and landing.
  bool freecell(int x, int y) const;
  void throwpair();
  void fall();
  void update(float dt);
  void check();
  int step(const float& dt, bool tutorial);
  // Groups and clearing.
  void markgroups(int x, int y);
  int pop();
  int destroychain(int x, int y, int color);
  void loosen(int x, int fromrow);
  // Specials, zombies and panic.
  int processextras();
  int fireball(int x, int y, int level);
  int icing(int x, int y, int level);
  int zombiekill(int level);
  void zombiethrower(const float& dt);
  void risefloor();
  // Looks and sounds.
  void drawblob(float x, float y, int color, float dt, int line, float alpha, int size);
  void loadparticle(const char* file, int x, int y, int duration, int color, int delay, float r, float g,
                    float b, float a);
  void playsound(const int& sample, fieldsound which);
  void createsprites();
  void createcoloursprites();
  void restmusic(int volume);
  // Puts a landed blob at its row, or on top of whatever rests there; the
  // row it got, or -1 when its column is full (the blob is lost).
  int land(int x, int row, int color, bool loose);

  bool soundon = true;
  bool musicon = true;
  int eyecandy = 1;
  bool symbols = false;
  bool pairactive = false;
  bool settling = false;
  bool nospace = false;
  bool pendingzombie1 = false;
  bool pendingzombie2 = false;
  bool pendingice1 = false;
  bool pendingice2 = false;
  bool pendingfire1 = false;
  bool pendingfire2 = false;
  bool redanimated = false;
  bool blueanimated = false;
  bool yellowanimated = false;
  bool panikready = false;
  float speed = 0.2f;
  float zombietimer = 0.0f;
  float shake = 0.0f;
  int mult = 0;
  int blobs = 0;
  int snd1 = -1, snd2 = -1, snd3 = -1, snd4 = -1, snd5 = -1, snd6 = -1, snd7 = -1, snd8 = -1;
  int sndex1 = -1, sndex2 = -1, sndex3 = -1, sndpop = -1, sndwall = -1, sndapp = -1, sndset = -1,
      sndalarm = -1;
  int sndtrack = -1;
  int specialx = 0;
  int specialy = 0;
  int zombies = 0;
  int level = 1;
  blob cells[FW][FH];
  int heights[FW] = {};
  fallblob pair;
  fallblob nextpair;
  std::unique_ptr<kx_2d_writer> font;
  std::unique_ptr<kx_2d_writer> fontbig;
  std::unique_ptr<kx_2d_floatingtext> texts;
  kx_gamelog log;
  std::unique_ptr<kx_2d_sprite> redblob, blueblob, yellowblob, uniblob, zombieblob, panik, sweapon;
  Texture speeddial{};
  std::unique_ptr<kx_fmod_sound> sound;
  std::unique_ptr<kx_2d_particlemanager> particles;
  fieldobserver* observer = nullptr;
};
