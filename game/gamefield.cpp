// The game field's looks and sounds: sprites, dial, markers, particles, floating texts, samples and music.
#include "game/gamefield.h"

#include <cmath>
#include <utility>

#include "engine/kx_2d_context.h"
#include "engine/kx_2d_floatingtext.h"
#include "engine/kx_2d_sprite.h"
#include "engine/kx_2d_writer.h"
#include "game/fieldsounds.h"
#include "particles/kx_2d_particlemanager.h"

// Wires this field into its rules as both observer and host, so every event the rules report comes
// back through the handlers below, and the rules ask effectsrunning() whether effects still run.
// Fields built with the same fieldsounds share one mixer; with none passed, the field makes its
// own.
gamefield::gamefield(kx_2d_context& render, std::string logfile, std::shared_ptr<fieldsounds> shared)
    : render(render), logfile(std::move(logfile)), sounds(std::move(shared)) {
  log.writeline(this->logfile.c_str(), "gamefield: constructor of gamefield called");
  game.setobserver(this);
  game.sethost(this);
  font = std::make_unique<kx_2d_writer>(render, "tex/font.tga", 9, 1);
  fontbig = std::make_unique<kx_2d_writer>(render, "tex/fontbig.tga", 16, 2);
  texts = std::make_unique<kx_2d_floatingtext>();
  createsprites();
  particles = std::make_unique<kx_2d_particlemanager>(render);
  render.loadlineartexture(&speeddial, "tex/kxm.tga");

  // The sounds are made last, only when none were shared; until then sounds is empty, so nothing
  // in the constructor may play.
  if (!sounds) sounds = std::make_shared<fieldsounds>();
}

// Detaching first leaves the rules with no pointer back to this field while its parts are torn
// down.
gamefield::~gamefield() {
  game.setobserver(nullptr);
  game.sethost(nullptr);
  particles.reset();
  render.releasetexture(&speeddial);
  sounds.reset();
  texts.reset();
  log.writeline(logfile.c_str(), "gamefield: destructor of gamefield called");
}

// Only the three colour sprites depend on the symbols setting; the uni, zombie, panic lamp and
// badge sprites always load the same files.
void gamefield::createsprites() {
  createcoloursprites();
  zombieblob = std::make_unique<kx_2d_sprite>(render, "tex/zombieblob.tga", 32, 32, 1, ANIMATION, false);
  uniblob = std::make_unique<kx_2d_sprite>(render, "tex/uniblob.tga", 32, 32, 1, ANIMATION, false);
  panik = std::make_unique<kx_2d_sprite>(render, "tex/panik.tga", 32, 32, 2, 18, true);
  sweapon = std::make_unique<kx_2d_sprite>(render, "tex/sweapon.tga", 32, 32, 1, ANIMATION, false);
}

// Replacing each unique_ptr frees the previous sprite, so setsymbols can call this again without
// leaking.
void gamefield::createcoloursprites() {
  const char* const red = symbols ? "tex/redblobsymbol.tga" : "tex/redblob.tga";
  const char* const blue = symbols ? "tex/blueblobsymbol.tga" : "tex/blueblob.tga";
  const char* const yellow = symbols ? "tex/yellowblobsymbol.tga" : "tex/yellowblob.tga";
  redblob = std::make_unique<kx_2d_sprite>(render, red, 32, 32, 4, ANIMATION, true);
  blueblob = std::make_unique<kx_2d_sprite>(render, blue, 32, 32, 4, ANIMATION, true);
  yellowblob = std::make_unique<kx_2d_sprite>(render, yellow, 32, 32, 4, ANIMATION, true);
}

// Rebuilding only on a real change keeps a repeated call from reloading three textures.
void gamefield::setsymbols(bool on) {
  if (on == symbols) return;
  symbols = on;
  createcoloursprites();
}

// The flags are read at each later call: turning sound or music off does not stop what already
// plays. The value e is passed to every particle load.
void gamefield::setOptions(bool s, bool m, int e) {
  soundon = s;
  musicon = m;
  eyecandy = e;
}

int gamefield::geteffectcount() const { return particles->getenginecount(); }

// The rules' host answer: true while any particle engine still lives.
bool gamefield::effectsrunning() const { return particles->getenginecount() > 0; }

// A fireball is logged even with sound off. The listener hears of a sound only when sound is on,
// and it hears before the shared mixer plays it.
void gamefield::sound(fieldsound which) {
  if (which == fieldsound::fireball) log.writeline(logfile.c_str(), "gamefield: fireball is started");
  if (!soundon) return;
  if (listener) listener->sound(which);
  sounds->play(which);
}

// The listener sees each event before its effect starts; a special below may start several
// effects.
void gamefield::cell(const cellevent& e) {
  if (listener) listener->cell(e);
  starteffect(looks.effectof(e));
}

void gamefield::special(const specialevent& e) {
  if (listener) listener->special(e);
  for (const fieldeffect& shown : looks.effectsof(e)) starteffect(shown);
}

void gamefield::points(const pointsevent& e) {
  if (listener) listener->points(e);
  startcaption(looks.captionof(e));
}

void gamefield::message(const messageevent& e) {
  if (listener) listener->message(e);
  startcaption(looks.captionof(e));
}

// A value of -1 keeps the preset's channel, so any colour other than RED, YELLOW or BLUE, such as
// UNI, ZOMBIE or EMPTY, keeps the preset's colour whole.
void gamefield::starteffect(const fieldeffect& e) {
  // A blob's colour tints its effect over the preset's colour; its opacity stays the preset's.
  float r = -1, g = -1, b = -1, a = -1;
  switch (e.color) {
    case RED:
      r = 1;
      g = 0;
      b = 0;
      a = -1;
      break;
    case YELLOW:
      r = 1;
      g = 1;
      b = 0;
      a = -1;
      break;
    case BLUE:
      r = 0;
      g = 0;
      b = 1;
      a = -1;
      break;
    default: break;
  }
  particles->load(e.preset, e.x, e.y, static_cast<float>(e.duration), r, g, b, a, e.delay, eyecandy);
}

void gamefield::startcaption(const fieldcaption& c) {
  const char* words = c.words.c_str();
  switch (c.style) {
    case fieldtext::points:
      texts->loadtext(words, c.value / 800.0f + 1.0f, 280, c.x, c.y, 0, -1.6f, -0.0014f, 1.0f, 1.0f, 0.3f, 0.8f);
      break;
    case fieldtext::panic:
      texts->loadtext(words, 3.0f, 220, c.x, c.y, -0.5f, -3.5f, 0.001f, 1.0f, 0.0f, 0.0f, 0.77f);
      break;
    case fieldtext::level:
      texts->loadtext(words, 0.2f, 160, c.x, c.y, -0.3f, -2.9f, 0.02f, 1.0f, 0.4f, 0.0f, 0.9f);
      break;
    case fieldtext::speedswitch:
      texts->loadtext(words, 0.2f, 190, c.x, c.y, -0.3f, 2.5f, 0.02f, 0.0f, 0.0f, 0.7f, 0.9f);
      break;
  }
}

// startmusic returns at once while the track plays or is paused, so a rest after the track has
// started leaves the track alone.
void gamefield::rest(bool tutorial) {
  if (listener) listener->rest(tutorial);
  if (musicon) sounds->startmusic(tutorial);
}

// Order is layering: panel, cells, danger tint, pair, preview, badge and lamp, then particles and
// texts on top. Clearing the three flags lets each colour's shared sprite advance its animation
// once per frame, however many blobs use it.
void gamefield::draw(const float& dt) {
  const fieldstate& s = game.state();
  redanimated = blueanimated = yellowanimated = false;
  drawpanel(s);
  drawcells(s, dt);
  drawdangertint(s);
  if (s.pairactive) drawpair(s, dt);
  if (s.nextpair.getx() == SPAWNX) {  // none before the first pair
    const fieldpanel& panel = looks.getplace().panel;
    drawblob(static_cast<float>(panel.previewx), static_cast<float>(panel.previewy), s.nextpair.getcolor1(), dt, 0,
             1.0f, panel.previewcell);
    drawblob(static_cast<float>(panel.previewx + panel.previewcell), static_cast<float>(panel.previewy),
             s.nextpair.getcolor2(), dt, 0, 1.0f, panel.previewcell);
  }
  drawbadgeandlamp(s, dt);
  particles->draw(0, 0, dt);
  texts->draw(dt, *fontbig);
}

// With a dialsize of 64, an angle of exactly 0 moves the dial 32 pixels left and up, back to where
// its centre would be.
void gamefield::drawpanel(const fieldstate& s) {
  const fieldpanel& panel = looks.getplace().panel;
  if (panel.label) {
    font->print(panel.labelx, panel.labely, "  Level of   ", 1.0f, 1.0f, 0.7f, 0.7f, 0.7f);
    font->print(panel.labelx, panel.labely + 13, "Special-combo:", 1.0f, 1.0f, 0.7f, 0.7f, 0.7f);
  }
  // A picture turned by exactly 0 degrees is placed by its corner, not its
  // centre; keep the dial centred at that one speed too.
  const float angle = s.speed * DIALDEGREES + DIALZERO;
  const int dialx = angle == 0.0f ? panel.dialx - panel.dialsize / 2 : panel.dialx;
  const int dialy = angle == 0.0f ? panel.dialy - panel.dialsize / 2 : panel.dialy;
  render.drawimage2d(&speeddial, dialx, dialy, panel.dialsize, panel.dialsize, 0, 0, DIALPICTURE, DIALPICTURE, 1, 0, 0,
                     0.99f, angle);
}

// Every resting blob moves sideways by the same shake, and each blob drops by its own fine offset
// while it settles.
void gamefield::drawcells(const fieldstate& s, float dt) {
  const fieldplace& place = looks.getplace();
  for (int c = FW - 1; c >= 0; --c) {
    for (int r = FH - 1; r >= 0; --r) {
      const blob& b = s.cells[c][r];
      if (b.getcolor() == EMPTY) continue;
      drawblob(place.cellleft(c) + place.scaled(s.shake), place.celltop(r) + place.scaled(b.getfiney()), b.getcolor(),
               dt, b.getvis(), 1.0f, place.cell);
    }
  }
}

// The danger tint flashes with each jolt and fades with the shake; a full jolt tints at half opacity.
void gamefield::drawdangertint(const fieldstate& s) {
  if (s.shake == 0.0f) return;
  // Half a jolt gives 0.25. Above both tint levels the red and the green rectangles are both
  // drawn, green over red.
  const float alpha = std::fabs(s.shake) / (2 * JOLT);
  const fieldplace& p = looks.getplace();
  if (s.level > REDTINTLEVEL) render.drawrectangle(p.tintx(), p.tinty(), p.tintw(), p.tinth(), 1, 0, 0, alpha);
  if (s.level > GREENTINTLEVEL) render.drawrectangle(p.tintx(), p.tinty(), p.tintw(), p.tinth(), 0, 1, 0, alpha);
}

// The second blob's cell follows the pair's orientation: left or right moves its column by one,
// top puts it one row up (r + 1) and bottom one row down. Both blobs share the same fine fall
// offset, and the markers are drawn between them.
void gamefield::drawpair(const fieldstate& s, float dt) {
  const fieldplace& place = looks.getplace();
  const fallblob& p = s.pair;
  const float fy = place.scaled(p.getfy());
  const int x = p.getx();
  const int r = p.gety();
  drawblob(place.cellleft(x), place.celltop(r) + fy, p.getcolor1(), dt, 0, 1.0f, place.cell);
  drawmarkers(s);
  const int sx = p.getleft() ? x - 1 : p.getright() ? x + 1 : x;
  const int sr = p.gettop() ? r + 1 : p.getbottom() ? r - 1 : r;
  drawblob(place.cellleft(sx), place.celltop(sr) + fy, p.getcolor2(), dt, 0, 1.0f, place.cell);
}

// Small blobs where the pair would rest if dropped now; they fade out as the levels rise.
void gamefield::drawmarkers(const fieldstate& s) {
  // Level 1 gives 0.5 and level 5 gives 0.1; from level 6 on the alpha is 0 or below, so no
  // markers are drawn.
  const float alpha = 0.6f - s.level / 10.0f;
  if (alpha <= 0.0f) return;
  const fallblob& p = s.pair;
  const int x = p.getx();
  const int sx = p.getleft() ? x - 1 : p.getright() ? x + 1 : x;
  int firstrow = s.stacktop(x);
  int secondrow = s.stacktop(sx);
  // In a vertical pair both blobs share a column: the upper one rests one row above the lower
  // one's stack top.
  if (p.gettop()) secondrow = firstrow + 1;
  if (p.getbottom()) firstrow = secondrow + 1;
  const fieldplace& place = looks.getplace();
  // The marker keeps the MARKERSIZE to CELLSIZE ratio at any cell size, and the inset centres it
  // in its cell.
  const int size = place.cell * MARKERSIZE / CELLSIZE;
  const int inset = (place.cell - size) / 2;
  drawblob(place.cellleft(sx) + inset, place.celltop(secondrow) + inset, p.getcolor2(), 0, 0, alpha, size);
  drawblob(place.cellleft(x) + inset, place.celltop(firstrow) + inset, p.getcolor1(), 0, 0, alpha, size);
}

// The special-combo badge lights past SPECIALBLOBS cleared; the panic lamp while panic is offered.
void gamefield::drawbadgeandlamp(const fieldstate& s, float dt) {
  panik->setLine(s.panikready ? 0 : 1);
  sweapon->setLine(s.secondspecials() ? 0 : 1);
  const fieldpanel& panel = looks.getplace().panel;
  sweapon->draw(panel.badgex, panel.badgey, panel.badgesize, panel.badgesize, dt, 1, 1, 1, 1);
  panik->draw(panel.lampx, panel.lampy, panel.badgesize, panel.badgesize, dt, 1, 1, 1, 1);
}

// Any colour without a sprite draws nothing. Only the three colour sprites take a line and
// advance: the first draw of a colour in a frame advances it by dt and later ones by 0. Uni and
// zombie sprites always get 0.
void gamefield::drawblob(float x, float y, int color, float dt, int line, float alpha, int size) {
  kx_2d_sprite* sprite = nullptr;
  bool* animated = nullptr;
  switch (color) {
    case RED:
      sprite = redblob.get();
      animated = &redanimated;
      break;
    case YELLOW:
      sprite = yellowblob.get();
      animated = &yellowanimated;
      break;
    case BLUE:
      sprite = blueblob.get();
      animated = &blueanimated;
      break;
    case UNI: sprite = uniblob.get(); break;
    case ZOMBIE: sprite = zombieblob.get(); break;
    default: return;
  }
  float advance = 0.0f;
  if (animated) {
    sprite->setLine(line);
    if (!*animated) advance = dt;
    *animated = true;
  }
  sprite->draw(static_cast<int>(x), static_cast<int>(y), size, size, advance, alpha, 1, 1, 1);
}

// Fonts, sprites and the dial are rebuilt; the dial's texture is released before it loads again.
// Particles and floating texts stay as they are.
void gamefield::reloadtextures() {
  font = std::make_unique<kx_2d_writer>(render, "tex/font.tga", 9, 1);
  fontbig = std::make_unique<kx_2d_writer>(render, "tex/fontbig.tga", 16, 2);
  createsprites();
  render.releasetexture(&speeddial);
  render.loadlineartexture(&speeddial, "tex/kxm.tga");
}

// With music off this does nothing, so a track left playing is not paused.
void gamefield::switchmusic() {
  if (musicon) sounds->switchmusic();
}

// It goes through sound(), so the sound-on flag and the listener apply here too.
void gamefield::exitsoundplay() { sound(fieldsound::highscore); }
