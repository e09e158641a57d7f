// One game's rules: spawning, control, gravity, groups, scoring, specials, zombies, panic and levels.
#pragma once

#include "game/fieldhost.h"
#include "game/fieldobserver.h"
#include "game/fieldposition.h"
#include "services/kx_random.h"

// The rules know nothing of pictures or sounds: they report what happens to
// their observer and ask their host whether effects still run. Without a
// host no effect ever runs; without an observer nothing is reported.
class fieldrules : private fieldstate {
 public:
  fieldrules() = default;
  explicit fieldrules(const fieldposition& start) : fieldstate(start) {}
  fieldrules(const fieldrules&) = delete;
  fieldrules& operator=(const fieldrules&) = delete;

  void setobserver(fieldobserver* o) { observer = o; }
  void sethost(const fieldhost* h) { host = h; }
  // Where the well draws its pairs' colours, and everything else its rules
  // draw (zombie columns, jolts, zombie kills, speed switches). Both are the
  // rules' stream until set: one well plays as it always did. In versus both
  // wells get pair streams seeded alike, so they see the same pairs however
  // differently they play. The streams must outlive the well's play.
  void setstreams(kx_random& pairs, kx_random& chance) {
    pairstream = &pairs;
    chancestream = &chance;
  }

  // Player control. move: 0 steps down, 1 right, 2 left.
  void move(const int& direction);
  void rotate();
  void rotateback();
  // Drops the pair onto the stacks at once.
  void down();

  // One frame: returns the blobs cleared in it, bonuses included.
  int tick(const float& dt);
  // The tutorial's frame: no shake, no spawning, quieter music, no cascade sounds.
  int tickT(const float& dt);
  void throwpairT(const int& color1, const int& color2);
  void speedup(float d);

  void levelup();
  void throwzombie(const int& n);
  // Zombies sent by the other well in versus: queued as they are, with no
  // level's extra; the thrower drops them like any others.
  void receivezombies(int n) { zombies += n; }
  void activatepanik();

  bool endofspace() const { return nospace; }
  // No pair falling, nothing settling, no zombies queued, no cascade under way
  // and room left: the moment the next pair would be thrown.
  bool atrest() const { return !pairactive && !settling && zombies <= 0 && mult == 0 && !nospace; }
  int getmult() const { return mult; }
  int getblobs() const { return blobs; }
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

  // The whole state, to read; a position built by hand replaces it whole.
  const fieldstate& state() const { return *this; }
  void setposition(const fieldposition& p) { static_cast<fieldstate&>(*this) = p; }

  // The frame step's parts, each run alone by tests and benchmarks.
  void throwpair();
  void fall();
  void update(float dt);
  void check();
  int pop();
  int processextras();
  int fireball(int x, int y, int level);
  int icing(int x, int y, int level);
  int zombiekill(int level);
  void zombiethrower(const float& dt);

 private:
  bool freecell(int x, int y) const;
  bool canstepdown() const;
  bool canstepright() const;
  bool canstepleft() const;
  int step(const float& dt, bool tutorial);
  void calmshake(float dt);
  int clearstep(bool tutorial);
  void cascadesound();
  // Lands the pair where it reached a stack; false while it still falls.
  bool landpair();
  void landbeside(int restx, int loosex, int r, int restcolor, int loosecolor);
  void resetlinks();
  void settleblob(int x, int y, bool withsound);
  void markgroups(int x, int y);
  int destroychain(int x, int y, int color);
  void notespecial(int x, int y, int color);
  int touchneighbour(int x, int y, int nx, int ny, int color);
  void killzombie(int x, int y, int nx, int ny);
  void loosen(int x, int fromrow);
  int zombiecolumn();
  int drawzombiecolumn();
  int searchzombiecolumn();
  void speedswitch();
  void risefloor();
  // Puts a landed blob at its row, or on top of whatever rests there; the
  // row it got, or -1 when its column is full (the blob is lost).
  int land(int x, int row, int color, bool loose);

  int random(int n) { return chancestream->rand() % n; }
  // A random shift of the picture, up to amplitude pixels either way.
  int jolt(int amplitude) { return random(2 * amplitude) - amplitude; }
  // A new pair at the spawn; its y is one above its first blob's row.
  fallblob spawnpair() { return {SPAWNX, SPAWNROW + 1, *pairstream}; }

  void sound(fieldsound which);
  void report(cellchange what, int x, int y, int color);
  void report(specialkind kind, int lvl, int x, int y);
  void points(int x, int y, int value);
  void message(fieldmessage kind, int value);

  fieldobserver* observer = nullptr;
  const fieldhost* host = nullptr;
  kx_random* pairstream = &kx_random::rules();
  kx_random* chancestream = &kx_random::rules();
};
