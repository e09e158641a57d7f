// The game field's rules: spawning, control, gravity, groups, scoring, specials, zombies, panic and levels.
#include "game/fieldrules.h"

#include <cstdio>

#include "services/kx_random.h"

namespace {

int random(int n) { return kx_random::rules().rand() % n; }

bool incolumns(int x) { return x >= 0 && x < FW; }

// Screen centre of a cell, where its effects and texts start.
int centrex(int x) { return 32 * x + 37; }
int centrey(int y) { return 556 - 32 * y; }

}  // namespace

// ---------------------------------------------------------------------------
// New pairs and player control

void fieldrules::throwpair() {
  if (cells[8][16].getcolor() != EMPTY || cells[9][16].getcolor() != EMPTY) {
    nospace = true;
    pairactive = false;
    panikready = false;
    return;
  }
  if (nextpair.getx() != 8) nextpair = fallblob(8, FH);
  pair = nextpair;
  speedup(0.05f);
  if (level > 16) shake = random(10) - 5;
  nextpair = fallblob(8, FH);
  pairactive = true;
}

void fieldrules::throwpairT(const int& color1, const int& color2) {
  pair.setcolor1(color1);
  pair.setcolor2(color2);
  pair.setpos(8, 16);
  pairactive = true;
}

void fieldrules::speedup(float d) {
  speed += d;
  if (speed > 6.5f) speed = 6.5f;
  if (speed < 0.2f) speed = 0.2f;
}

bool fieldrules::freecell(int x, int y) const {
  // Outside the grid counts as taken: walls, floor and the space above.
  return incolumns(x) && y >= 0 && y < FH && cells[x][y].getcolor() == EMPTY;
}

void fieldrules::move(const int& direction) {
  if (!pairactive) return;
  const int x = pair.getx();
  const int r = pair.gety();
  switch (direction) {
    case 0: {
      bool ok = false;
      if (pair.getright()) ok = r > 0 && freecell(x, r - 1) && freecell(x + 1, r - 1);
      if (pair.getleft()) ok = r > 0 && freecell(x, r - 1) && freecell(x - 1, r - 1);
      if (pair.getbottom()) ok = r > 1 && freecell(x, r - 1) && freecell(x, r - 2);
      if (pair.gettop()) ok = r > 0 && freecell(x, r - 1);
      if (ok) pair.down();
      break;
    }
    case 1: {
      bool ok = false;
      if (pair.getright()) ok = x <= 15 && freecell(x + 1, r - 1) && freecell(x + 2, r - 1);
      if (pair.gettop()) ok = x <= 16 && freecell(x + 1, r - 1) && freecell(x + 1, r);
      if (pair.getbottom()) ok = x <= 16 && freecell(x + 1, r - 1) && freecell(x + 1, r - 2);
      if (pair.getleft()) ok = x <= 16 && freecell(x + 1, r - 1);
      if (ok) pair.right();
      break;
    }
    case 2: {
      bool ok = false;
      if (pair.getleft()) ok = x >= 2 && freecell(x - 1, r - 1) && freecell(x - 2, r - 1);
      if (pair.gettop()) ok = x >= 1 && freecell(x - 1, r - 1) && freecell(x - 1, r);
      if (pair.getbottom()) ok = x >= 1 && freecell(x - 1, r - 1) && freecell(x - 1, r - 2);
      if (pair.getright()) ok = x >= 1 && freecell(x - 1, r - 1);
      if (ok) pair.left();
      break;
    }
    default: break;
  }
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
    if (x <= 16 && freecell(x + 1, r)) {
      pair.rotate();
    } else if (freecell(x - 1, r)) {  // kick off the wall or blob on the right
      pair.rotate();
      pair.left();
    }
  } else if (pair.getbottom()) {
    if (x >= 1 && freecell(x - 1, r)) {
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
    if (x >= 1 && freecell(x - 1, r)) {
      pair.rotateback();
    } else if (freecell(x + 1, r)) {
      pair.rotateback();
      pair.right();
    }
  } else if (pair.getbottom()) {
    if (x <= 16 && freecell(x + 1, r)) {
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
    if (shake > 0.0f) {
      shake -= dt / 4.0f;
      if (shake <= 0.0f) shake = 0.0f;
    } else if (shake < 0.0f) {
      shake += dt / 4.0f;
      if (shake >= 0.0f) shake = 0.0f;
    }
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

  // A cascade goes on while blobs fall or effects run; it ends at the first
  // clearing step that finds nothing.
  int d = 0;
  if (!settling && zombies <= 0 && !effects) {
    d = pop();
    if (d > 0) {
      mult += 3;
      if (!tutorial && mult >= 6) {
        static const fieldsound steps[] = {fieldsound::cascade1, fieldsound::cascade2, fieldsound::cascade3,
                                           fieldsound::cascade4, fieldsound::cascade5, fieldsound::cascade6,
                                           fieldsound::cascade7, fieldsound::cascade8};
        const int index = mult / 3 - 2 < 7 ? mult / 3 - 2 : 7;
        sound(steps[index]);
      }
    } else {
      mult = 0;
    }
  }
  blobs += d;
  return d + processextras();
}

void fieldrules::fall() {
  const int x = pair.getx();
  const int r = pair.gety();
  const int c1 = pair.getcolor1();
  const int c2 = pair.getcolor2();
  auto h = [&](int c) { return incolumns(c) ? heights[c] : FH; };
  // A row at or below the stack top counts as reached, so a pair still lands
  // when the rising floor lifted its column past it.
  if (r <= h(x)) {
    if (pair.getbottom()) {
      land(x, r - 1, c2, false);
      land(x, r, c1, false);
    } else {
      const int row = land(x, r, c1, false);
      if (pair.getright()) land(x + 1, row < 0 ? r : row, c2, true);
      if (pair.getleft()) land(x - 1, row < 0 ? r : row, c2, true);
      if (pair.gettop()) land(x, r + 1, c2, false);
    }
  } else if (pair.getright() && r <= h(x + 1)) {
    const int row = land(x + 1, r, c2, false);
    land(x, row < 0 ? r : row, c1, true);
  } else if (pair.getleft() && r <= h(x - 1)) {
    const int row = land(x - 1, r, c2, false);
    land(x, row < 0 ? r : row, c1, true);
  } else if (pair.getbottom() && r <= h(x) + 1) {
    land(x, r - 1, c2, false);
    land(x, r, c1, false);
  } else {
    return;
  }
  pairactive = false;
  settling = true;
  sound(fieldsound::land);
}

void fieldrules::update(float dt) {
  for (auto& column : cells) {
    for (blob& c : column) {
      c.setchain(c.getcolor() != EMPTY ? 1 : 0);
      if (c.getcolor() != EMPTY) c.clearvis();
      c.setnoexplode(false);
    }
  }
  settling = false;
  bool landsound = false;

  for (int y = 0; y < FH; ++y) {
    for (int x = 0; x < FW; ++x) {
      blob& c = cells[x][y];
      if (c.isfloating() && c.getcolor() > EMPTY) {
        settling = true;
        int& h = heights[x];
        if (c.gety() <= h) {
          if (!landsound) {
            if (c.getcolor() == ZOMBIE) {
              sound(fieldsound::zombieland);
            } else {
              sound(fieldsound::land);
            }
            landsound = true;
          }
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
        c.acc(dt);
      } else if (c.getcolor() >= RED && c.getcolor() <= BLUE) {
        markgroups(x, y);
      }
    }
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
  if (x <= 16) {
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
  if (y <= 15) {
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
      if (color < RED || color > BLUE || c.getchain() <= 3) continue;
      const int rx = random(FW);
      const int ry = random(FH);
      if (color == RED) {
        total += 5;
      } else if (color == YELLOW) {
        if (cells[rx][ry].getcolor() == UNI) {
          cells[rx][ry].setcolor(YELLOW);
          effect("gfx/colortouni.prt", centrex(rx), centrey(ry), PLIFE, YELLOW, 0);
        }
      } else {
        speedup(-0.2f);
      }
      total += destroychain(x, y, color);

      const int points = (mult + 3) * (total + level);
      char number[16];
      std::snprintf(number, sizeof number, "%d", points);
      text(fieldtext::points, number, points, centrex(x), centrey(y));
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
  if (c.getvis() == 15) {
    specialx = x;
    specialy = y;
    const bool second = blobs > 200;
    if (color == RED) (second ? pendingfire2 : pendingfire1) = true;
    if (color == YELLOW) (second ? pendingzombie2 : pendingzombie1) = true;
    if (color == BLUE) (second ? pendingice2 : pendingice1) = true;
  }
  c.remove();
  if (level > 12) shake = random(20) - 10;
  if (y < heights[x]) heights[x] = y;
  loosen(x, y);
  effect("gfx/blobexplode.prt", centrex(x), centrey(y), PLIFE, color, 0);

  struct Neighbour {
    int dx, dy;
  };
  const Neighbour around[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (const Neighbour& d : around) {
    const int nx = x + d.dx;
    const int ny = y + d.dy;
    if (!incolumns(nx) || ny < 0 || ny >= FH) continue;
    blob& nb = cells[nx][ny];
    if (nb.getcolor() == color) {
      if (!nb.getnoexplode()) n += destroychain(nx, ny, color);
    } else if (nb.getcolor() == UNI) {
      nb.setcolor(color);
      nb.setnoexplode(true);
      effect("gfx/colortouni.prt", centrex(nx), centrey(ny), PLIFE, color, 0);
    } else if (nb.getcolor() == ZOMBIE) {
      nb.setcolor(EMPTY);
      nb.remove();
      effect("gfx/zombieexplode.prt", centrex(nx), centrey(ny), PLIFE, 0, 0);
      if (d.dx != 0) {
        if (heights[nx] > y) heights[nx] = y;
        loosen(nx, y);
      } else if (d.dy < 0) {
        if (y - 1 < heights[x]) heights[x] = y - 1;
      }
    }
  }
  return n;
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
    effect("gfx/fireball.prt", centrex(x - 1), centrey(y - 1), EPLIFE, 0, 0);
    effect("gfx/fireball.prt", centrex(x + 1), centrey(y + 1), EPLIFE, 0, 0);
  }
  effect("gfx/fireball.prt", centrex(x), centrey(y), EPLIFE, 0, 0);

  auto burn = [&](int cx, int cy) {
    blob& c = cells[cx][cy];
    if (c.getcolor() != EMPTY) {
      effect("gfx/blobexplode.prt", centrex(cx), centrey(cy), PLIFE, c.getcolor(), random(VARWAITL));
    }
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
  return lvl == 1 ? 10 : 20;
}

int fieldrules::icing(int x, int y, int) {
  effect("gfx/icing.prt", centrex(x), centrey(y), EPLIFE, 0, 0);
  effect("gfx/icing.prt", 700, 100, EPLIFE, 0, 0);
  if (speed > 1.2f) {
    speed -= 1.0f;
  } else {
    speed = 0.2f;
  }
  return 20;
}

int fieldrules::zombiekill(int lvl) {
  effect("gfx/zombiekill.prt", 300, 150, EPLIFE, 0, 0);
  for (int x = 0; x < FW; ++x) {
    for (int y = 0; y < FH; ++y) {
      blob& c = cells[x][y];
      if (c.getcolor() == ZOMBIE && (x + y) % 3 == 0) c.setcolor(random(4) + 1);
      if (lvl == 2 && c.getcolor() == UNI && (x + y) % 2 == 0) c.setcolor(random(3) + 1);
    }
  }
  return 20;
}

void fieldrules::throwzombie(const int& n) {
  if (level > 15) zombies += 5;
  zombies += n;
}

void fieldrules::zombiethrower(const float& dt) {
  if (zombietimer > 0.0f) {
    zombietimer -= dt;
    return;
  }
  settling = true;
  zombietimer = 1.5f;
  int full = 0;
  for (int h : heights) full += h > 15 ? 1 : 0;

  int c = -1;
  if (full <= 13) {
    // At least three columns away from the spawn have room, so this ends.
    do {
      c = random(FW);
      if (heights[8] > 5 && heights[9] > 5) {
        if (c == 8) c = 7;
        if (c == 9) c = 10;
      }
    } while (heights[c] >= FH);
  } else {
    const int start = random(FW);
    for (int i = start; i < FW && c < 0; ++i) {
      if (heights[i] != FH) c = i;
    }
    for (int i = start; i >= 0 && c < 0; --i) {
      if (heights[i] != FH) c = i;
    }
  }
  if (c >= 0) {
    blob& top = cells[c][FH - 1];
    top.setcolor(ZOMBIE);
    top.setfloat(true);
    top.sety(FH - 1);
  }
  --zombies;
}

void fieldrules::activatepanik() {
  if (!panikready) return;
  panikready = false;
  text(fieldtext::panic, "PANIC !!", 0, 200, 550);
  sound(fieldsound::alarm);
  for (int x = 0; x < FW; ++x) {
    for (int y = 0; y < 3; ++y) {
      cells[x][y].remove();
      cells[x][y].setcolor(EMPTY);
    }
    heights[x] = 0;
    loosen(x, 3);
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
  char words[32];
  std::snprintf(words, sizeof words, "Level: %d", level);
  text(fieldtext::level, words, level, 200, 550);

  if (level == 11 || level == 16 || level == 21) {
    speedup(1.0f);
    shake = random(20) - 10;
    text(fieldtext::speedswitch, "Switch !!", 0, 200, 50);
    for (auto& column : cells) {
      for (blob& c : column) {
        if (c.getcolor() != ZOMBIE) continue;
        const int k = random(6) + 1;
        c.setcolor(k <= 3 ? k : UNI);
      }
    }
  }
  if (level > 6) risefloor();
  if (level > 8) risefloor();
  if (level > 19) risefloor();
  if (level % 5 == 0 && !panikready) panikready = true;
}

// ---------------------------------------------------------------------------
// Reports

void fieldrules::sound(fieldsound which) {
  if (observer) observer->sound(which);
}

void fieldrules::effect(const char* preset, int x, int y, int duration, int color, int delay) {
  if (observer) observer->effect(preset, x, y, duration, color, delay);
}

void fieldrules::text(fieldtext kind, const char* words, int value, int x, int y) {
  if (observer) observer->text(kind, words, value, x, y);
}
