// Positions built by hand on a field's rules, single steps run alone, and the grid as text.
#pragma once

#include <string>
#include <vector>

#include "game/fieldposition.h"
#include "game/fieldrules.h"

// A change to the rules' position: a copy of it to change, set back whole
// when the edit ends, which for `f.edit()->level = 6;` is the end of that
// statement. Keep one in a variable to make several changes at once.
class fieldedit {
 public:
  explicit fieldedit(fieldrules& rules) : rules(rules), position(rules.state()) {}
  ~fieldedit() { rules.setposition(position); }
  fieldedit(const fieldedit&) = delete;
  fieldedit& operator=(const fieldedit&) = delete;

  fieldposition* operator->() { return &position; }
  fieldposition& operator*() { return position; }

 private:
  fieldrules& rules;
  fieldposition position;
};

// Short names for the state a test reads, the changes it makes and the steps it runs alone.
class fieldaccess {
 public:
  explicit fieldaccess(fieldrules& rules) : r(rules) {}

  fieldedit edit() { return fieldedit(r); }
  // Rows from the top down; the last string is row 0. '.' empty, R Y B U Z.
  // Columns fill from 0; heights become the resting stacks; the counters stay.
  void layout(const std::vector<std::string>& rows) { edit()->layout(rows); }

  const fieldstate& state() const { return r.state(); }
  const blob& cell(int x, int y) const { return state().cells[x][y]; }
  int height(int x) const { return state().heights[x]; }
  const fallblob& pair() const { return state().pair; }
  bool pairactive() const { return state().pairactive; }
  bool settling() const { return state().settling; }
  bool panikready() const { return state().panikready; }
  int level() const { return state().level; }
  int blobs() const { return state().blobs; }
  int mult() const { return state().mult; }
  int zombies() const { return state().zombies; }
  float speed() const { return state().speed; }
  float shake() const { return state().shake; }
  float zombietimer() const { return state().zombietimer; }
  bool pending(char kind, int lvl) const {
    const fieldstate& f = state();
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

  // The grid as text, rows from the top down to row 0, only the given number of rows.
  std::vector<std::string> picture(int rows, int columns = FW) const {
    std::vector<std::string> out;
    for (int y = rows - 1; y >= 0; --y) {
      std::string line;
      for (int x = 0; x < columns; ++x) line += ".RYBUZ"[cell(x, y).getcolor()];
      out.push_back(line);
    }
    return out;
  }

  // Lets loose blobs fall until nothing moves.
  void settle() {
    for (int i = 0; i < 200 && anyloose(); ++i) r.update(1.0f);
  }
  bool anyloose() const {
    for (const auto& column : state().cells)
      for (const blob& c : column)
        if (c.isfloating() && c.getcolor() != EMPTY) return true;
    return false;
  }

 private:
  fieldrules& r;
};
