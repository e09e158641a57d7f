// One game as the player sees and hears it: the rules, drawn with sprites and particles, with samples and music.
#pragma once

#include <memory>
#include <string>

#include "engine/texture.h"
#include "game/fieldeffects.h"
#include "game/fieldrules.h"
#include "services/kx_gamelog.h"

class kx_2d_context;
class kx_2d_writer;
class kx_2d_floatingtext;
class kx_2d_sprite;
class kx_2d_particlemanager;
class fieldsounds;

// Holds the rules and answers their one question from its particle effects.
// Headless tools and tests build fieldrules alone: no mixer, no pictures.
class gamefield : private fieldobserver, private fieldhost {
 public:
  // Draws through render, which must outlive the field. logfile: where the debug log goes (in
  // builds that keep one); empty, nowhere. Wells on one screen share their sounds; a field
  // given none makes its own.
  explicit gamefield(kx_2d_context& render, std::string logfile = {}, std::shared_ptr<fieldsounds> sounds = nullptr);
  ~gamefield() override;
  gamefield(const gamefield&) = delete;
  gamefield& operator=(const gamefield&) = delete;

  void setOptions(bool sound, bool music, int eyecandy);
  // Where the well and its side panel (preview, dial, badge, lamp) stand and how big its cells
  // are; the default is the one-player screen's.
  void setplace(const fieldplace& where) { looks = fieldeffects(where); }
  const fieldplace& getplace() const { return looks.getplace(); }
  // The colour-blind aid: red, yellow and blue blobs drawn from the sheets that carry a symbol.
  void setsymbols(bool on);
  bool getsymbols() const { return symbols; }

  // Player control. move: 0 steps down, 1 right, 2 left.
  void move(const int& direction) { game.move(direction); }
  void rotate() { game.rotate(); }
  void rotateback() { game.rotateback(); }
  // Drops the pair onto the stacks at once.
  void down() { game.down(); }

  // One frame: returns the blobs cleared in it, bonuses included.
  int tick(const float& dt) { return game.tick(dt); }
  // The tutorial's frame: no shake, no spawning, quieter music, no cascade samples.
  int tickT(const float& dt) { return game.tickT(dt); }
  void throwpairT(const int& color1, const int& color2) { game.throwpairT(color1, color2); }
  void speedup(float d) { game.speedup(d); }

  bool endofspace() const { return game.endofspace(); }
  int getmult() const { return game.getmult(); }
  int getblobs() const { return game.getblobs(); }

  void levelup() { game.levelup(); }
  void throwzombie(const int& n) { game.throwzombie(n); }
  void activatepanik() { game.activatepanik(); }

  void draw(const float& dt);
  void reloadtextures();
  void switchmusic();
  void exitsoundplay();

  fieldrules& rules() { return game; }
  const fieldrules& rules() const { return game; }
  bool getpanikready() const { return game.getpanikready(); }
  int geteffectcount() const;
  // Hears what the field reports; sounds only while the field's sound is on.
  void setobserver(fieldobserver* o) { listener = o; }

 private:
  // What the rules report becomes samples, particles and floating texts.
  void sound(fieldsound which) override;
  void cell(const cellevent& e) override;
  void special(const specialevent& e) override;
  void points(const pointsevent& e) override;
  void message(const messageevent& e) override;
  void starteffect(const fieldeffect& e);
  void startcaption(const fieldcaption& c);
  void rest(bool tutorial) override;
  bool effectsrunning() const override;

  void drawpanel(const fieldstate& s);
  void drawcells(const fieldstate& s, float dt);
  void drawdangertint(const fieldstate& s);
  void drawpair(const fieldstate& s, float dt);
  void drawmarkers(const fieldstate& s);
  void drawbadgeandlamp(const fieldstate& s, float dt);
  void drawblob(float x, float y, int color, float dt, int line, float alpha, int size);
  void createsprites();
  void createcoloursprites();

  kx_2d_context& render;
  fieldrules game;
  fieldeffects looks;
  bool soundon = true;
  bool musicon = true;
  int eyecandy = 1;
  bool symbols = false;
  bool redanimated = false;
  bool blueanimated = false;
  bool yellowanimated = false;
  std::unique_ptr<kx_2d_writer> font;
  std::unique_ptr<kx_2d_writer> fontbig;
  std::unique_ptr<kx_2d_floatingtext> texts;
  kx_gamelog log;
  std::string logfile;
  std::unique_ptr<kx_2d_sprite> redblob, blueblob, yellowblob, uniblob, zombieblob, panik, sweapon;
  Texture speeddial{};
  std::shared_ptr<fieldsounds> sounds;
  std::unique_ptr<kx_2d_particlemanager> particles;
  fieldobserver* listener = nullptr;
};
