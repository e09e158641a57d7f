// The opponent's look-ahead board: placing a pair, bursting groups and letting the rest fall.
#include "game/boardmodel.h"

#include "game/blob.h"
#include "game/fieldrules.h"

namespace {

bool colored(int c) { return c >= RED && c <= BLUE; }

std::uint16_t pack(int x, int y) { return static_cast<std::uint16_t>(x * FH + y); }

}  // namespace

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

bool boardmodel::spawnblocked() const { return heights[SPAWNX] >= FH || heights[SPAWNX + 1] >= FH; }

boardmodel::outcome boardmodel::settle() {
  outcome o;
  for (int n = clearstep(); n > 0; n = clearstep()) {
    o.cleared += n;
    ++o.steps;
    compact();
  }
  return o;
}

// The blobs linked to (x, y) in its colour, into group; their number.
int boardmodel::groupat(int x, int y, std::array<std::uint16_t, FW * FH>& group) const {
  const int c = cells[x][y];
  std::array<bool, FW * FH> seen{};
  int n = 0;
  group[n++] = pack(x, y);
  seen[pack(x, y)] = true;
  for (int i = 0; i < n; ++i) {
    const int gx = group[i] / FH;
    const int gy = group[i] % FH;
    const int around[4][2] = {{gx - 1, gy}, {gx + 1, gy}, {gx, gy - 1}, {gx, gy + 1}};
    for (const auto& a : around) {
      if (a[0] < 0 || a[0] >= FW || a[1] < 0 || a[1] >= FH) continue;
      const std::uint16_t k = pack(a[0], a[1]);
      if (seen[k] || cells[a[0]][a[1]] != c) continue;
      seen[k] = true;
      group[n++] = k;
    }
  }
  return n;
}

int boardmodel::clearstep() {
  std::array<bool, FW * FH> done{};
  std::array<std::uint16_t, FW * FH> group{};
  std::array<std::uint8_t, FW * FH> after{};
  for (int x = 0; x < FW; ++x) {
    for (int y = 0; y < heights[x]; ++y) after[pack(x, y)] = cells[x][y];
  }
  int cleared = 0;
  for (int x = 0; x < FW; ++x) {
    for (int y = 0; y < heights[x]; ++y) {
      const int c = cells[x][y];
      if (!colored(c) || done[pack(x, y)]) continue;
      const int n = groupat(x, y, group);
      for (int i = 0; i < n; ++i) done[group[i]] = true;
      if (n < BURSTCHAIN) continue;
      cleared += n;
      for (int i = 0; i < n; ++i) {
        const int gx = group[i] / FH;
        const int gy = group[i] % FH;
        after[group[i]] = EMPTY;
        const int around[4][2] = {{gx - 1, gy}, {gx + 1, gy}, {gx, gy - 1}, {gx, gy + 1}};
        for (const auto& a : around) {
          if (a[0] < 0 || a[0] >= FW || a[1] < 0 || a[1] >= FH) continue;
          // A colourless neighbour takes the colour and bursts with the next step's group; a zombie dies.
          std::uint8_t& next = after[pack(a[0], a[1])];
          if (cells[a[0]][a[1]] == UNI && next == UNI) next = static_cast<std::uint8_t>(c);
          if (cells[a[0]][a[1]] == ZOMBIE) next = EMPTY;
        }
      }
    }
  }
  if (cleared == 0) return 0;
  for (int x = 0; x < FW; ++x) {
    for (int y = 0; y < heights[x]; ++y) cells[x][y] = after[pack(x, y)];
  }
  return cleared;
}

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
