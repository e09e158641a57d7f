// The opponent's look-ahead board: placing a pair, bursting groups and letting the rest fall.
#include "game/boardmodel.h"

#include "game/blob.h"
#include "game/fieldrules.h"

namespace {

// Only red, yellow and blue form groups; colourless and grey blobs only react to groups that burst
// beside them.
bool colored(int c) { return c >= RED && c <= BLUE; }

// One index per cell, column by column: with FH rows, (x, y) becomes x * FH + y.
std::uint16_t pack(int x, int y) { return static_cast<std::uint16_t>(x * FH + y); }

// Calls visit(nx, ny) for each neighbour of (x, y) inside the well.
template <typename Visit>
void neighbours(int x, int y, Visit&& visit) {
  if (x > 0) visit(x - 1, y);
  if (x + 1 < FW) visit(x + 1, y);
  if (y > 0) visit(x, y - 1);
  if (y + 1 < FH) visit(x, y + 1);
}

}  // namespace

// Each column is rebuilt as a stack from index 0 up, in the order the field's rows are read, so
// gaps in the field close up in the model.
boardmodel boardmodel::of(const fieldrules& field) {
  boardmodel b;
  for (int x = 0; x < FW; ++x) {
    // Loose blobs are on their way down: count them in their column's stack.
    for (int y = 0; y < FH; ++y) {
      const int c = field.cell(x, y).getcolor();
      if (c != EMPTY) b.drop(x, c);
    }
  }
  return b;
}

// The height counts the filled cells from index 0 up to the first empty one, so a cell written
// above a gap does not raise it.
void boardmodel::set(int x, int y, int color) {
  cells[x][y] = static_cast<std::uint8_t>(color);
  int h = 0;
  while (h < FH && cells[x][h] != EMPTY) ++h;
  heights[x] = h;
}

void boardmodel::drop(int x, int color) {
  if (heights[x] >= FH) return;  // a full column loses the blob, as in the rules
  cells[x][heights[x]++] = static_cast<std::uint8_t>(color);
}

bool boardmodel::fits(int x, side s) {
  if (x < 0 || x >= FW) return false;
  if (s == right) return x + 1 < FW;
  if (s == left) return x >= 1;
  return true;
}

// A side-by-side pair needs room in both columns and lands on two stacks. A stacked pair needs two
// free cells: at height FH - 1 it is refused. With top, color1 lands first and color2 sits on it;
// with bottom, the reverse.
bool boardmodel::place(int x, side s, int color1, int color2) {
  if (!fits(x, s)) return false;
  if (s == right || s == left) {
    const int other = s == right ? x + 1 : x - 1;
    if (heights[x] >= FH || heights[other] >= FH) return false;
    drop(x, color1);
    drop(other, color2);
    return true;
  }
  if (heights[x] + 2 > FH) return false;
  drop(x, s == top ? color1 : color2);
  drop(x, s == top ? color2 : color1);
  return true;
}

// For each colour, counts the columns that are not full where one blob of that colour landing on
// top would make a group of at least BURSTCHAIN. Index 0 stays 0.
std::array<int, BLUE + 1> boardmodel::readyspots() const {
  groupmap map;
  mapgroups(map);
  std::array<int, BLUE + 1> ready{};
  for (int x = 0; x < FW; ++x) {
    if (heights[x] >= FH) continue;
    for (int c = RED; c <= BLUE; ++c) ready[c] += linkedat(map, x, c) >= BURSTCHAIN ? 1 : 0;
  }
  return ready;
}

// Groups are numbered from 1 in scan order; size is indexed by that number.
void boardmodel::mapgroups(groupmap& map) const {
  std::array<bool, CELLS> seen{};
  cellset group{};
  std::uint16_t groups = 0;
  for (int x = 0; x < FW; ++x) {
    for (int y = 0; y < heights[x]; ++y) {
      if (!colored(cells[x][y]) || seen[pack(x, y)]) continue;
      const int n = groupat(x, y, group, seen);
      ++groups;
      map.size[groups] = static_cast<std::uint16_t>(n);
      for (int i = 0; i < n; ++i) map.label[group[i]] = groups;
    }
  }
}

int boardmodel::linkedat(const groupmap& map, int x, int color) const {
  const int y = heights[x];
  // The landing cell's resting neighbours: beside it at its row, and below it.
  std::array<std::uint16_t, 3> touching{};
  int count = 0;
  if (x > 0 && y < heights[x - 1]) touching[count++] = pack(x - 1, y);
  if (x + 1 < FW && y < heights[x + 1]) touching[count++] = pack(x + 1, y);
  if (y > 0) touching[count++] = pack(x, y - 1);
  // The landing blob counts itself. For example, if the left and lower neighbours belong to the
  // same red group of 3, the result is 1 + 3 = 4, not 7.
  int linked = 1;
  for (int i = 0; i < count; ++i) {
    const std::uint16_t cell = touching[i];
    if (cells[cell / FH][cell % FH] != color) continue;
    bool counted = false;  // one group touching twice counts once
    for (int j = 0; j < i; ++j) counted = counted || map.label[touching[j]] == map.label[cell];
    if (!counted) linked += map.size[map.label[cell]];
  }
  return linked;
}

bool boardmodel::spawnblocked() const { return heights[SPAWNX] >= FH || heights[SPAWNX + 1] >= FH; }

// Clears and compacts until a step clears nothing. steps is the length of the chain, and cleared
// counts only the cells of bursting groups.
boardmodel::outcome boardmodel::settle() {
  outcome o;
  for (int n = clearstep(); n > 0; n = clearstep()) {
    o.cleared += n;
    ++o.steps;
    compact();
  }
  return o;
}

// A flood fill that uses group as its own queue: cells appended while scanning are scanned in
// turn. seen stops a cell from joining twice or being started from again.
int boardmodel::groupat(int x, int y, cellset& group, std::array<bool, CELLS>& seen) const {
  const int c = cells[x][y];
  int n = 0;
  group[n++] = pack(x, y);
  seen[pack(x, y)] = true;
  for (int i = 0; i < n; ++i) {
    neighbours(group[i] / FH, group[i] % FH, [&](int nx, int ny) {
      const std::uint16_t k = pack(nx, ny);
      if (seen[k] || cells[nx][ny] != c) return;
      seen[k] = true;
      group[n++] = k;
    });
  }
  return n;
}

void boardmodel::burst(const cellset& group, int n, int color, grid& next) const {
  for (int i = 0; i < n; ++i) {
    next[group[i]] = EMPTY;
    neighbours(group[i] / FH, group[i] % FH, [&](int nx, int ny) {
      // A colourless blob dyed now bursts with the next step's group, as in the rules.
      std::uint8_t& after = next[pack(nx, ny)];
      // Checking next as well leaves a blob that an earlier group in this step already dyed with
      // that group's colour.
      if (cells[nx][ny] == UNI && after == UNI) after = static_cast<std::uint8_t>(color);
      if (cells[nx][ny] == ZOMBIE) after = EMPTY;
    });
  }
}

// All groups are found on the unchanged cells and their effects are written to next, so bursts in
// the same step do not see each other. With nothing cleared, the board stays as it was.
int boardmodel::clearstep() {
  std::array<bool, CELLS> seen{};
  cellset group{};
  grid next{};
  for (int x = 0; x < FW; ++x) {
    for (int y = 0; y < heights[x]; ++y) next[pack(x, y)] = cells[x][y];
  }
  int cleared = 0;
  for (int x = 0; x < FW; ++x) {
    for (int y = 0; y < heights[x]; ++y) {
      if (!colored(cells[x][y]) || seen[pack(x, y)]) continue;
      const int n = groupat(x, y, group, seen);
      if (n < BURSTCHAIN) continue;
      cleared += n;
      burst(group, n, cells[x][y], next);
    }
  }
  if (cleared == 0) return 0;
  for (int x = 0; x < FW; ++x) {
    for (int y = 0; y < heights[x]; ++y) cells[x][y] = next[pack(x, y)];
  }
  return cleared;
}

// Keeps the order of the surviving cells in each column while closing the holes left by bursts.
void boardmodel::compact() {
  for (int x = 0; x < FW; ++x) {
    int to = 0;
    for (int y = 0; y < heights[x]; ++y) {
      if (cells[x][y] == EMPTY) continue;
      cells[x][to++] = cells[x][y];
    }
    for (int y = to; y < heights[x]; ++y) cells[x][y] = EMPTY;
    heights[x] = to;
  }
}
