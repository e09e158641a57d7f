// Positions built by hand on a field's rules, single steps run alone, and the grid as text.
#pragma once

#include <string>
#include <vector>

#include "game/fieldrules.h"

// Short names for the state a test sets up and the steps it runs alone.
class fieldaccess {
 public:
  explicit fieldaccess(fieldrules& rules) : r(rules), f(rules.state()) {}
  blob& cell(int x, int y) { return f.cells[x][y]; }
  int& height(int x) { return f.heights[x]; }
  fallblob& pair() { return f.pair; }
  bool& pairactive() { return f.pairactive; }
  bool& settling() { return f.settling; }
  bool& panikready() { return f.panikready; }
  int& level() { return f.level; }
  int& blobs() { return f.blobs; }
  int& mult() { return f.mult; }
  int& zombies() { return f.zombies; }
  float& speed() { return f.speed; }
  float& shake() { return f.shake; }
  float& zombietimer() { return f.zombietimer; }
  bool pending(char kind, int lvl) {
    switch (kind) {
      case 'f': return lvl == 1 ? f.pendingfire1 : f.pendingfire2;
      case 'z': return lvl == 1 ? f.pendingzombie1 : f.pendingzombie2;
      default: return lvl == 1 ? f.pendingice1 : f.pendingice2;
    }
  }
  void update(float dt = 1.0f) { r.update(dt); }
  void fall() { r.fall(); }
  void check() { r.check(); }
  int pop() { return r.pop(); }
  int processextras() { return r.processextras(); }
  int fireball(int x, int y, int lvl) { return r.fireball(x, y, lvl); }
  int icing(int x, int y, int lvl) { return r.icing(x, y, lvl); }
  int zombiekill(int lvl) { return r.zombiekill(lvl); }
  void zombiethrower(float dt) { r.zombiethrower(dt); }
  void throwpair() { r.throwpair(); }

  // Rows from the top down; the last string is row 0. '.' empty, R Y B U Z.
  // Columns fill from 0; heights become the resting stacks.
  void layout(const std::vector<std::string>& rows) {
    for (auto& column : f.cells)
      for (blob& c : column) c = blob();
    const int n = static_cast<int>(rows.size());
    for (int i = 0; i < n; ++i) {
      const int y = n - 1 - i;
      for (int x = 0; x < static_cast<int>(rows[i].size()); ++x) {
        const char c = rows[i][x];
        const int color = c == 'R'   ? RED
                          : c == 'Y' ? YELLOW
                          : c == 'B' ? BLUE
                          : c == 'U' ? UNI
                          : c == 'Z' ? ZOMBIE
                                     : EMPTY;
        cell(x, y) = blob(color);
      }
    }
    for (int x = 0; x < FW; ++x) {
      int h = 0;
      while (h < FH && f.cells[x][h].getcolor() != EMPTY) ++h;
      f.heights[x] = h;
    }
  }

  // The grid as text, rows from the top down to row 0, only the given number of rows.
  std::vector<std::string> picture(int rows, int columns = FW) {
    std::vector<std::string> out;
    for (int y = rows - 1; y >= 0; --y) {
      std::string line;
      for (int x = 0; x < columns; ++x) line += ".RYBUZ"[f.cells[x][y].getcolor()];
      out.push_back(line);
    }
    return out;
  }

  // Lets loose blobs fall until nothing moves.
  void settle() {
    for (int i = 0; i < 200 && anyloose(); ++i) r.update(1.0f);
  }
  bool anyloose() {
    for (auto& column : f.cells)
      for (blob& c : column)
        if (c.isfloating() && c.getcolor() != EMPTY) return true;
    return false;
  }

 private:
  fieldrules& r;
  fieldstate& f;
};
