// The game field's rules: spawning, control, gravity, groups, scoring, specials, zombies, panic and levels.
#include "game/fieldrules.h"

#include <algorithm>
#include <iterator>

namespace {

bool incolumns(int x) { return x >= 0 && x < FW; }

bool isswitchlevel(int level) {
  return std::find(std::begin(SWITCHLEVELS), std::end(SWITCHLEVELS), level) != std::end(SWITCHLEVELS);
}

}  // namespace

// ---------------------------------------------------------------------------
// New pairs and player control

void fieldrules::throwpair() {
  if (cells[SPAWNX][SPAWNROW].getcolor() != EMPTY || cells[SPAWNX + 1][SPAWNROW].getcolor() != EMPTY) {
    nospace = true;
    pairactive = false;
    panikready = false;
    return;
  }
  if (nextpair.getx() != SPAWNX) nextpair = spawnpair();
  pair = nextpair;
  speedup(PAIRSPEEDUP);
  if (level > PAIRJOLTLEVEL) shake = jolt(JOLT / 2);
  nextpair = spawnpair();
  pairactive = true;
}

void fieldrules::throwpairT(const int& color1, const int& color2) {
  pair.setcolor1(color1);
  pair.setcolor2(color2);
  // setpos takes the row above the first blob: the tutorial's pair starts a row below the spawn.
  pair.setpos(SPAWNX, SPAWNROW);
  pairactive = true;
}

void fieldrules::speedup(float d) {
  speed += d;
  if (speed > MAXSPEED) speed = MAXSPEED;
  if (speed < MINSPEED) speed = MINSPEED;
}

bool fieldrules::freecell(int x, int y) const {
  // Outside the grid counts as taken: walls, floor and the space above.
  return incolumns(x) && y >= 0 && y < FH && cells[x][y].getcolor() == EMPTY;
}

void fieldrules::move(const int& direction) {
  if (!pairactive) return;
  switch (direction) {
    case 0:
      if (canstepdown()) pair.down();
      break;
    case 1:
      if (canstepright()) pair.right();
      break;
    case 2:
      if (canstepleft()) pair.left();
      break;
    default: break;
  }
}

// A step needs the cells the pair would fall through next; the grid's edges are taken cells.
bool fieldrules::canstepdown() const {
  const int x = pair.getx();
  const int r = pair.gety();
  if (pair.getright()) return freecell(x, r - 1) && freecell(x + 1, r - 1);
  if (pair.getleft()) return freecell(x, r - 1) && freecell(x - 1, r - 1);
  if (pair.getbottom()) return freecell(x, r - 1) && freecell(x, r - 2);
  return freecell(x, r - 1);
}

bool fieldrules::canstepright() const {
  const int x = pair.getx();
  const int r = pair.gety();
  if (pair.getright()) return freecell(x + 1, r - 1) && freecell(x + 2, r - 1);
  if (pair.gettop()) return freecell(x + 1, r - 1) && freecell(x + 1, r);
  if (pair.getbottom()) return freecell(x + 1, r - 1) && freecell(x + 1, r - 2);
  return freecell(x + 1, r - 1);
}

bool fieldrules::canstepleft() const {
  const int x = pair.getx();
  const int r = pair.gety();
  if (pair.getleft()) return freecell(x - 1, r - 1) && freecell(x - 2, r - 1);
  if (pair.gettop()) return freecell(x - 1, r - 1) && freecell(x - 1, r);
  if (pair.getbottom()) return freecell(x - 1, r - 1) && freecell(x - 1, r - 2);
  return freecell(x - 1, r - 1);
}

void fieldrules::rotate() {
  const int x = pair.getx();
  const int r = pair.gety();
  if (pair.getleft()) {
    // Upright in the top row, the second blob would stand above the grid.
    if (r < FH - 1) pair.rotate();
  } else if (pair.getright()) {
    if (r > 0 && freecell(x, r - 1)) pair.rotate();
  } else if (pair.gettop()) {
    if (freecell(x + 1, r)) {
      pair.rotate();
    } else if (freecell(x - 1, r)) {  // kick off the wall or blob on the right
      pair.rotate();
      pair.left();
    }
  } else if (pair.getbottom()) {
    if (freecell(x - 1, r)) {
      pair.rotate();
    } else if (freecell(x + 1, r)) {
      pair.rotate();
      pair.right();
    }
  }
}

void fieldrules::rotateback() {
  const int x = pair.getx();
  const int r = pair.gety();
  if (pair.getright()) {
    if (r < FH - 1) pair.rotateback();
  } else if (pair.getleft()) {
    if (r > 0 && freecell(x, r - 1)) pair.rotateback();
  } else if (pair.gettop()) {
    if (freecell(x - 1, r)) {
      pair.rotateback();
    } else if (freecell(x + 1, r)) {
      pair.rotateback();
      pair.right();
    }
  } else if (pair.getbottom()) {
    if (freecell(x + 1, r)) {
      pair.rotateback();
    } else if (freecell(x - 1, r)) {
      pair.rotateback();
      pair.left();
    }
  }
}

int fieldrules::land(int x, int row, int color, bool loose) {
  if (!incolumns(x)) return -1;
  // Never onto a resting blob: a stack that rose past the pair takes it on top.
  if (row < heights[x]) row = heights[x];
  if (row >= FH) return -1;
  blob& c = cells[x][row];
  c.stop();
  c.clearvis();
  c.setcolor(color);
  c.sety(row);
  if (loose) {
    c.setfloat(true);
  } else {
    ++heights[x];
  }
  return row;
}

void fieldrules::down() {
  if (!pairactive) return;
  const int x = pair.getx();
  if (pair.getbottom()) {
    land(x, heights[x], pair.getcolor2(), false);
    land(x, heights[x], pair.getcolor1(), false);
  } else {
    land(x, heights[x], pair.getcolor1(), false);
    int other = pair.getright() ? x + 1 : pair.getleft() ? x - 1 : x;
    land(other, incolumns(other) ? heights[other] : 0, pair.getcolor2(), false);
  }
  pairactive = false;
  settling = true;
  sound(fieldsound::land);
}

// ---------------------------------------------------------------------------
// Frame step, gravity and landing

int fieldrules::tick(const float& dt) { return step(dt, false); }

int fieldrules::tickT(const float& dt) { return step(dt, true); }

int fieldrules::step(const float& dt, bool tutorial) {
  if (!tutorial) {
    calmshake(dt);
    if (!settling && zombies <= 0 && !pairactive && mult == 0) {
      check();
      throwpair();
    }
  }
  if (pairactive) {
    fall();
    pair.fall(dt * speed);
  }
  const bool effects = host && host->effectsrunning();
  if (zombies > 0 && !effects) {
    zombiethrower(dt);
    update(dt);
  } else if (!effects) {
    if (observer) observer->rest(tutorial);
    update(dt);
  }
  const int d = !settling && zombies <= 0 && !effects ? clearstep(tutorial) : 0;
  blobs += d;
  return d + processextras();
}

// The picture's jolt eases back to rest by a quarter pixel a frame.
void fieldrules::calmshake(float dt) {
  if (shake > 0.0f) {
    shake -= dt / 4.0f;
    if (shake <= 0.0f) shake = 0.0f;
  } else if (shake < 0.0f) {
    shake += dt / 4.0f;
    if (shake >= 0.0f) shake = 0.0f;
  }
}

// A cascade goes on while blobs fall or effects run; it ends at the first
// clearing step that finds nothing.
int fieldrules::clearstep(bool tutorial) {
  const int d = pop();
  if (d <= 0) {
    mult = 0;
    return d;
  }
  mult += MULTSTEP;
  if (!tutorial && mult >= 2 * MULTSTEP) cascadesound();
  return d;
}

// From a cascade's second step on, each step sounds one higher, up to the last sample.
void fieldrules::cascadesound() {
  static const fieldsound steps[] = {fieldsound::cascade1, fieldsound::cascade2, fieldsound::cascade3,
                                     fieldsound::cascade4, fieldsound::cascade5, fieldsound::cascade6,
                                     fieldsound::cascade7, fieldsound::cascade8};
  const int last = static_cast<int>(std::size(steps)) - 1;
  sound(steps[std::min(mult / MULTSTEP - 2, last)]);
}

void fieldrules::fall() {
  if (!landpair()) return;
  pairactive = false;
  settling = true;
  sound(fieldsound::land);
}

// A row at or below the stack top counts as reached, so a pair still lands
// when the rising floor lifted its column past it.
bool fieldrules::landpair() {
  const int x = pair.getx();
  const int r = pair.gety();
  const int c1 = pair.getcolor1();
  const int c2 = pair.getcolor2();
  if (pair.getbottom()) {
    // The second blob below reaches the stack a row earlier.
    if (r > stacktop(x) + 1) return false;
    land(x, r - 1, c2, false);
    land(x, r, c1, false);
  } else if (pair.gettop()) {
    if (r > stacktop(x)) return false;
    land(x, r, c1, false);
    land(x, r + 1, c2, false);
  } else {
    const int other = pair.getright() ? x + 1 : x - 1;
    if (r <= stacktop(x)) {
      landbeside(x, other, r, c1, c2);
    } else if (r <= stacktop(other)) {
      landbeside(other, x, r, c2, c1);
    } else {
      return false;
    }
  }
  return true;
}

// A side pair: one blob rests on its stack, the other goes loose at the same row and falls on.
void fieldrules::landbeside(int restx, int loosex, int r, int restcolor, int loosecolor) {
  const int row = land(restx, r, restcolor, false);
  land(loosex, row < 0 ? r : row, loosecolor, true);
}

void fieldrules::update(float dt) {
  resetlinks();
  settling = false;
  bool landsound = false;

  for (int y = 0; y < FH; ++y) {
    for (int x = 0; x < FW; ++x) {
      blob& c = cells[x][y];
      if (c.isfloating() && c.getcolor() > EMPTY) {
        settling = true;
        if (c.gety() <= heights[x]) {
          settleblob(x, y, !landsound);  // one landing sound a pass
          landsound = true;
        }
        c.acc(dt);
      } else if (c.getcolor() >= RED && c.getcolor() <= BLUE) {
        markgroups(x, y);
      }
    }
  }
}

// Each pass finds the groups anew.
void fieldrules::resetlinks() {
  for (auto& column : cells) {
    for (blob& c : column) {
      c.setchain(c.getcolor() != EMPTY ? 1 : 0);
      if (c.getcolor() != EMPTY) c.clearvis();
      c.setnoexplode(false);
    }
  }
}

// A loose blob that reached its stack rests on top of it.
void fieldrules::settleblob(int x, int y, bool withsound) {
  blob& c = cells[x][y];
  if (withsound) sound(c.getcolor() == ZOMBIE ? fieldsound::zombieland : fieldsound::land);
  int& h = heights[x];
  if (h >= FH) {
    c.remove();  // a full column has no room left: the blob is lost
  } else if (h != y) {
    cells[x][h] = c;
    cells[x][h].stop();
    cells[x][h].sety(h);
    c.remove();
    ++h;
  } else {
    c.stop();
    c.sety(y);
    ++h;
  }
}

void fieldrules::check() {
  for (int x = FW - 1; x >= 0; --x) {
    for (int y = FH - 1; y >= 0; --y) {
      if (cells[x][y].getcolor() == EMPTY && y < heights[x]) {
        heights[x] = y;
        for (int above = y + 1; above < FH; ++above) {
          if (cells[x][above].getcolor() != EMPTY) cells[x][above].setfloat(true);
        }
      }
    }
  }
}

// ---------------------------------------------------------------------------
// Groups, clearing and scoring

void fieldrules::markgroups(int x, int y) {
  blob& c = cells[x][y];
  const int color = c.getcolor();
  bool rightlinked = false;
  if (x + 1 < FW) {
    blob& r = cells[x + 1][y];
    if (r.getcolor() == color && !r.isfloating()) {
      if (c.getchain() == 2 && r.getchain() == 2) {
        c.setchain(4);
      } else {
        c.setchain((c.getchain() > r.getchain() ? c.getchain() : r.getchain()) + 1);
      }
      r.setchain(c.getchain());
      c.setright();
      r.setleft();
      rightlinked = true;
    }
  }
  if (y + 1 < FH) {
    blob& t = cells[x][y + 1];
    if (t.getcolor() == color && !t.isfloating()) {
      c.setchain((c.getchain() > t.getchain() ? c.getchain() : t.getchain()) + 1);
      t.setchain(c.getchain());
      c.settop();
      t.setbottom();
      if (rightlinked) cells[x + 1][y].setchain(cells[x + 1][y].getchain() + 1);
    }
  }
}

int fieldrules::pop() {
  int total = 0;
  for (int x = 0; x < FW; ++x) {
    for (int y = 0; y < FH; ++y) {
      blob& c = cells[x][y];
      const int color = c.getcolor();
      if (color < RED || color > BLUE || c.getchain() < BURSTCHAIN) continue;
      const int rx = random(FW);
      const int ry = random(FH);
      if (color == RED) {
        total += REDBONUS;
      } else if (color == YELLOW) {
        if (cells[rx][ry].getcolor() == UNI) {
          cells[rx][ry].setcolor(YELLOW);
          report(cellchange::dyed, rx, ry, YELLOW);
        }
      } else {
        speedup(-BLUESLOWDOWN);
      }
      total += destroychain(x, y, color);

      points(x, y, (mult + MULTSTEP) * (total + level));
    }
  }
  if (total > 0) sound(fieldsound::pop);
  return total;
}

void fieldrules::loosen(int x, int fromrow) {
  for (int y = fromrow < 0 ? 0 : fromrow; y < FH; ++y) {
    if (cells[x][y].getcolor() != EMPTY) cells[x][y].setfloat(true);
  }
}

int fieldrules::destroychain(int x, int y, int color) {
  int n = 1;
  blob& c = cells[x][y];
  if (c.getvis() == ALLSIDES) notespecial(x, y, color);
  c.remove();
  if (level > BURSTJOLTLEVEL) shake = jolt(JOLT);
  if (y < heights[x]) heights[x] = y;
  loosen(x, y);
  report(cellchange::burst, x, y, color);

  struct Neighbour {
    int dx, dy;
  };
  const Neighbour around[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (const Neighbour& d : around) {
    const int nx = x + d.dx;
    const int ny = y + d.dy;
    if (!incolumns(nx) || ny < 0 || ny >= FH) continue;
    n += touchneighbour(x, y, nx, ny, color);
  }
  return n;
}

// A blob linked on all four sides was a special combo; it fires after the clearing step.
void fieldrules::notespecial(int x, int y, int color) {
  specialx = x;
  specialy = y;
  const bool second = secondspecials();
  if (color == RED) (second ? pendingfire2 : pendingfire1) = true;
  if (color == YELLOW) (second ? pendingzombie2 : pendingzombie1) = true;
  if (color == BLUE) (second ? pendingice2 : pendingice1) = true;
}

// A cleared blob's neighbour: one of its colour goes on the chain, a uni takes the colour and
// bursts next step, a zombie dies. Returns the blobs of the colour it clears.
int fieldrules::touchneighbour(int x, int y, int nx, int ny, int color) {
  blob& nb = cells[nx][ny];
  if (nb.getcolor() == color) return nb.getnoexplode() ? 0 : destroychain(nx, ny, color);
  if (nb.getcolor() == UNI) {
    nb.setcolor(color);
    nb.setnoexplode(true);
    report(cellchange::dyed, nx, ny, color);
  } else if (nb.getcolor() == ZOMBIE) {
    killzombie(x, y, nx, ny);
  }
  return 0;
}

// A zombie beside the cleared cell (x, y) opens its column from that row; one right below it
// takes the cleared column's top down to its own row.
void fieldrules::killzombie(int x, int y, int nx, int ny) {
  blob& z = cells[nx][ny];
  z.setcolor(EMPTY);
  z.remove();
  report(cellchange::zombie, nx, ny, ZOMBIE);
  if (nx != x) {
    if (heights[nx] > y) heights[nx] = y;
    loosen(nx, y);
  } else if (ny < y) {
    if (ny < heights[x]) heights[x] = ny;
  }
}

// ---------------------------------------------------------------------------
// Specials, zombies, panic and levels

int fieldrules::processextras() {
  int sum = 0;
  auto fire = [&](bool& pending, fieldsound which, auto&& special) {
    if (!pending) return;
    sound(which);
    sum += special();
    pending = false;
  };
  fire(pendingzombie1, fieldsound::zombiekill, [&] { return zombiekill(1); });
  fire(pendingzombie2, fieldsound::zombiekill, [&] { return zombiekill(2); });
  fire(pendingice1, fieldsound::icing, [&] { return icing(specialx, specialy, 1); });
  fire(pendingice2, fieldsound::icing, [&] { return icing(specialx, specialy, 2); });
  fire(pendingfire1, fieldsound::fireball, [&] { return fireball(specialx, specialy, 1); });
  fire(pendingfire2, fieldsound::fireball, [&] { return fireball(specialx, specialy, 2); });
  return sum;
}

int fieldrules::fireball(int x, int y, int lvl) {
  settling = true;
  // A combo cell has neighbours on all four sides; the clamp only guards the grid.
  if (x < 1) x = 1;
  if (x > FW - 2) x = FW - 2;
  if (y < 1) y = 1;
  if (y > FH - 2) y = FH - 2;
  heights[x] = 0;
  if (lvl == 2) {
    heights[x - 1] = 0;
    heights[x + 1] = 0;
  }
  report(specialkind::fireball, lvl, x, y);

  auto burn = [&](int cx, int cy) {
    blob& c = cells[cx][cy];
    if (c.getcolor() != EMPTY) report(cellchange::burnt, cx, cy, c.getcolor());
    c.setcolor(EMPTY);
  };
  for (int i = 0; i < FW; ++i) {
    burn(i, y);
    if (y < heights[i]) heights[i] = y;
    if (lvl == 1) {
      loosen(i, y);
    } else {
      cells[i][y - 1].setcolor(EMPTY);
      cells[i][y + 1].setcolor(EMPTY);
      if (y - 1 < heights[i]) heights[i] = y - 1;
      loosen(i, y + 2);
    }
  }
  for (int j = 0; j < FH; ++j) {
    burn(x, j);
    if (lvl == 2) {
      cells[x - 1][j].setcolor(EMPTY);
      cells[x + 1][j].setcolor(EMPTY);
    }
  }
  return lvl == 1 ? SPECIALBONUS / 2 : SPECIALBONUS;
}

int fieldrules::icing(int x, int y, int lvl) {
  report(specialkind::icing, lvl, x, y);
  if (speed > MINSPEED + FROSTSLOWDOWN) {
    speed -= FROSTSLOWDOWN;
  } else {
    speed = MINSPEED;
  }
  return SPECIALBONUS;
}

int fieldrules::zombiekill(int lvl) {
  report(specialkind::zombiekill, lvl, specialx, specialy);
  for (int x = 0; x < FW; ++x) {
    for (int y = 0; y < FH; ++y) {
      blob& c = cells[x][y];
      if (c.getcolor() == ZOMBIE && (x + y) % 3 == 0) c.setcolor(random(4) + 1);
      if (lvl == 2 && c.getcolor() == UNI && (x + y) % 2 == 0) c.setcolor(random(3) + 1);
    }
  }
  return SPECIALBONUS;
}

void fieldrules::throwzombie(const int& n) {
  if (level > ZOMBIELEVEL) zombies += EXTRAZOMBIES;
  zombies += n;
}

void fieldrules::zombiethrower(const float& dt) {
  if (zombietimer > 0.0f) {
    zombietimer -= dt;
    return;
  }
  settling = true;
  zombietimer = ZOMBIEWAIT;
  const int c = zombiecolumn();
  if (c >= 0) {
    blob& top = cells[c][FH - 1];
    top.setcolor(ZOMBIE);
    top.setfloat(true);
    top.sety(FH - 1);
  }
  --zombies;
}

// The column the next zombie enters at the top, or -1 when every column is full.
int fieldrules::zombiecolumn() {
  int roomy = 0;
  for (int h : heights) roomy += h < FH - 1 ? 1 : 0;
  return roomy >= ZOMBIEDRAWCOLUMNS ? drawzombiecolumn() : searchzombiecolumn();
}

int fieldrules::drawzombiecolumn() {
  // At least three columns away from the spawn have room, so this ends.
  const bool spare = heights[SPAWNX] > ZOMBIESPAREHEIGHT && heights[SPAWNX + 1] > ZOMBIESPAREHEIGHT;
  int c = 0;
  do {
    c = random(FW);
    if (spare && c == SPAWNX) c = SPAWNX - 1;
    if (spare && c == SPAWNX + 1) c = SPAWNX + 2;
  } while (heights[c] >= FH);
  return c;
}

// From a drawn column rightwards, then leftwards.
int fieldrules::searchzombiecolumn() {
  const int start = random(FW);
  for (int i = start; i < FW; ++i) {
    if (heights[i] != FH) return i;
  }
  for (int i = start; i >= 0; --i) {
    if (heights[i] != FH) return i;
  }
  return -1;
}

void fieldrules::activatepanik() {
  if (!panikready) return;
  panikready = false;
  message(fieldmessage::panic, 0);
  sound(fieldsound::alarm);
  for (int x = 0; x < FW; ++x) {
    for (int y = 0; y < PANICROWS; ++y) {
      cells[x][y].remove();
      cells[x][y].setcolor(EMPTY);
    }
    heights[x] = 0;
    loosen(x, PANICROWS);
  }
}

void fieldrules::risefloor() {
  for (int x = 0; x < FW; ++x) {
    for (int y = FH - 1; y >= 1; --y) cells[x][y] = cells[x][y - 1];
    // A blob still loose in the bottom row has moved up; the new floor under it rests.
    if (cells[x][0].isfloating()) cells[x][0].stop();
    cells[x][0].setcolor(ZOMBIE);
    if (heights[x] < FH) ++heights[x];
  }
}

void fieldrules::levelup() {
  ++level;
  message(fieldmessage::level, level);

  if (isswitchlevel(level)) speedswitch();
  for (int gate : FLOORLEVELS) {
    if (level > gate) risefloor();
  }
  if (level % PANICLEVELS == 0 && !panikready) panikready = true;
}

// Faster from now on, and every zombie becomes a colour or a uni.
void fieldrules::speedswitch() {
  speedup(SWITCHSPEEDUP);
  shake = jolt(JOLT);
  message(fieldmessage::speedswitch, 0);
  for (auto& column : cells) {
    for (blob& c : column) {
      if (c.getcolor() != ZOMBIE) continue;
      const int k = random(6) + 1;
      c.setcolor(k <= BLUE ? k : UNI);
    }
  }
}

// ---------------------------------------------------------------------------
// Reports

void fieldrules::sound(fieldsound which) {
  if (observer) observer->sound(which);
}

void fieldrules::report(cellchange what, int x, int y, int color) {
  if (observer) observer->cell({what, x, y, color});
}

void fieldrules::report(specialkind kind, int lvl, int x, int y) {
  if (observer) observer->special({kind, lvl, x, y});
}

void fieldrules::points(int x, int y, int value) {
  if (observer) observer->points({x, y, value});
}

void fieldrules::message(fieldmessage kind, int value) {
  if (observer) observer->message({kind, value});
}
