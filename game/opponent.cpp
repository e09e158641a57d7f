// The computer player's choice of a landing for each pair, its search over frames, and its steering inputs.
#include "game/opponent.h"

#include <algorithm>
#include <cstdlib>

#include "game/fieldrules.h"

namespace {

// A placement the well cannot take, or one that ends the game.
constexpr int HOPELESS = -1000000;
// Frames a steering may take before the pair is dropped where it is.
constexpr int STEERINGINPUTS = 40;

//                                 interval reaction careless depth shortlist budget noise links savepanic
const opponent::manner manners[] = {{15, 40, 35, 0, 0, 70, 60, false, false},
                                    {11, 28, 14, 1, 0, 70, 45, true, false},
                                    {8, 16, 6, 1, 0, 70, 20, true, true},
                                    {5, 6, 0, 2, 10, 140, 2, true, true}};

int gain(const boardmodel::outcome& o) {
  // A cascade is worth more than its blobs: it is what sends zombies across in a match.
  const int cascade = o.steps >= 2 ? 80 * o.steps * (o.steps - 1) : 0;
  return 25 * o.cleared + cascade;
}

// Pairs of blobs side by side in their colour: groups in the making.
int links(const boardmodel& b) {
  int n = 0;
  for (int x = 0; x < FW; ++x) {
    for (int y = 0; y < b.height(x); ++y) {
      const int c = b.color(x, y);
      if (c < RED || c > BLUE) continue;
      if (y + 1 < b.height(x) && b.color(x, y + 1) == c) ++n;
      if (x + 1 < FW && y < b.height(x + 1) && b.color(x + 1, y) == c) ++n;
    }
  }
  return n;
}

// How a settled board looks: low, even, the spawn free, and with links the colours side by side.
int shape(const boardmodel& b, bool withlinks) {
  if (b.spawnblocked()) return HOPELESS;
  int v = 0;
  if (withlinks) {
    v += 8 * links(b);
    for (int n : b.readyspots()) v += 10 * n;
  }
  for (int x = 0; x < FW; ++x) {
    const int h = b.height(x);
    v -= h * h / 3;
    if (h > FH - 6) v -= 60 * (h - (FH - 6));
    if ((x == SPAWNX || x == SPAWNX + 1) && h > FH - 8) v -= 150 * (h - (FH - 8));
    if (x + 1 < FW) v -= 3 * std::abs(h - b.height(x + 1));
  }
  return v;
}

// Strength 1's look at one landed blob: beside its own colour, away from high stacks.
int cellvalue(const boardmodel& b, int x, int y, int color) {
  int v = 0;
  if (color >= RED && color <= BLUE) {
    const int around[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
    for (const auto& a : around) {
      const bool inside = a[0] >= 0 && a[0] < FW && a[1] >= 0 && a[1] < FH;
      if (inside && b.color(a[0], a[1]) == color) v += 30;
    }
  }
  v -= 4 * y;
  if (y >= FH - 4) v -= 200;
  if ((x == SPAWNX || x == SPAWNX + 1) && y >= FH - 6) v -= 400;
  return v;
}

// Landing cells where either colour would complete a group.
int readyfor(const boardmodel& b, int c1, int c2) {
  const std::array<int, BLUE + 1> ready = b.readyspots();
  const auto at = [&](int c) { return c >= RED && c <= BLUE ? ready[c] : 0; };
  return at(c1) + (c2 != c1 ? at(c2) : 0);
}

boardmodel::side sideof(const fallblob& pair) {
  if (pair.getbottom()) return boardmodel::bottom;
  if (pair.getleft()) return boardmodel::left;
  if (pair.gettop()) return boardmodel::top;
  return boardmodel::right;
}

}  // namespace

const opponent::manner& opponent::mannerof(int strength) {
  return manners[std::clamp(strength, WEAKEST, STRONGEST) - WEAKEST];
}

opponent::opponent(std::uint32_t seed, int strength)
    : strength(std::clamp(strength, WEAKEST, STRONGEST)),
      style(mannerof(strength)),
      random(seed * 2654435761u + 0x2545F491u) {
  for (int s = boardmodel::right; s <= boardmodel::top; ++s) {
    for (int x = 0; x < FW; ++x) {
      const auto side = static_cast<boardmodel::side>(s);
      if (boardmodel::fits(x, side)) placements.push_back({x, side});
    }
  }
}

std::optional<fieldaction> opponent::act(const fieldrules& field) {
  ++idle;
  if (field.getpanikready() && idle >= style.interval && wantspanic(field)) {
    idle = 0;
    return fieldaction::panic;
  }
  if (!field.ispairactive()) {
    handling = false;
    return std::nullopt;
  }
  // A pair higher up than the one in hand is a new one, even if no frame without a pair came between.
  if (!handling || field.getpair().gety() > lastrow) begin(field);
  lastrow = field.getpair().gety();
  ++waited;
  if (!decided) think();
  if (!decided || waited < style.reaction || idle < style.interval) return std::nullopt;
  idle = 0;
  return steer(field);
}

void opponent::begin(const fieldrules& field) {
  handling = true;
  waited = 0;
  start = boardmodel::of(field);
  const fallblob& pair = field.getpair();
  color1 = pair.getcolor1();
  color2 = pair.getcolor2();
  next1 = field.getnextpair().getcolor1();
  next2 = field.getnextpair().getcolor2();
  pairrow = pair.gety();
  pairx = pair.getx();
  pairside = sideof(pair);
  setupnow = style.depth >= 2 ? readyfor(start, next1, next2) : 0;
  decided = false;
  cursor = 0;
  firsts.clear();
  listed = 0;
  nextcursor = 0;
  bestvalue = HOPELESS;
  bestindex = -1;
  steered = 0;
  refused = 0;
  lastx = -1;
  // Now and then a careless choice: anywhere the pair can go.
  if (random.rand() % 100 < style.careless) {
    std::vector<int> open;
    for (int i = 0; i < static_cast<int>(placements.size()); ++i) {
      if (reachable(placements[i])) open.push_back(i);
    }
    if (!open.empty()) {
      choose(placements[open[random.rand() % open.size()]]);
      return;
    }
  }
}

void opponent::think() {
  if (cursor < static_cast<int>(placements.size())) {
    thinkfirst();
    return;
  }
  thinknext();
}

// The first pair alone, each reachable placement valued as the strength sees it.
void opponent::thinkfirst() {
  const int count = static_cast<int>(placements.size());
  const int end = std::min(count, cursor + style.budget);
  for (; cursor < end; ++cursor) {
    const std::optional<scored> f = valuefirst(cursor);
    if (!f) continue;
    firsts.push_back(*f);
    if (f->value > bestvalue) {
      bestvalue = f->value;
      bestindex = cursor;
    }
  }
  if (cursor < count) return;
  if (style.depth < 2 || firsts.empty()) {
    // With nowhere to go that keeps the game alive, the pair stays where it is.
    choose(bestindex >= 0 ? placements[bestindex] : placement{pairx, pairside});
    return;
  }
  shortlistfirsts();
}

std::optional<opponent::scored> opponent::valuefirst(int index) {
  const placement& p = placements[index];
  if (!reachable(p) || mirrored(p, color1, color2)) return std::nullopt;
  if (style.depth == 0) {
    const int value = valueofcells(p);
    if (value <= HOPELESS) return std::nullopt;
    return scored{index, value + spread(), 0};
  }
  boardmodel b = start;
  ++tried;
  if (!b.place(p.x, p.side, color1, color2)) return std::nullopt;
  const boardmodel::outcome o = b.settle();
  const int value = valueafter(b, o);
  if (value <= HOPELESS) return std::nullopt;
  return scored{index, value + spread(), style.depth >= 2 ? readyfor(b, next1, next2) : 0};
}

// The best few go on to be tried with every landing of the next pair, and with them a few that
// leave the next pair more to set off: a cascade starts with a placement that clears nothing yet.
void opponent::shortlistfirsts() {
  const auto better = [](const scored& a, const scored& b) { return a.value > b.value; };
  const int keep = std::min(style.shortlist, static_cast<int>(firsts.size()));
  std::partial_sort(firsts.begin(), firsts.begin() + keep, firsts.end(), better);
  const auto rest =
      std::stable_partition(firsts.begin() + keep, firsts.end(), [&](const scored& f) { return f.setup > setupnow; });
  std::sort(firsts.begin() + keep, rest, [](const scored& a, const scored& b) {
    return a.setup != b.setup ? a.setup > b.setup : a.value > b.value;
  });
  const int setups = std::min(style.shortlist / 2, static_cast<int>(rest - (firsts.begin() + keep)));
  firsts.resize(keep + setups);
  bestvalue = HOPELESS;
  bestindex = firsts.front().index;
  listed = 0;
  nextcursor = 0;
}

// The next pair after each shortlisted first placement: a first placement is worth its best follow-up.
void opponent::thinknext() {
  int budget = style.budget;
  const int count = static_cast<int>(placements.size());
  while (budget > 0 && listed < static_cast<int>(firsts.size())) {
    const placement& first = placements[firsts[listed].index];
    if (nextcursor == 0) {
      afterfirst = start;
      afterfirst.place(first.x, first.side, color1, color2);
      firstgain = gain(afterfirst.settle());
      --budget;
      ++tried;
    }
    for (; nextcursor < count && budget > 0; ++nextcursor) {
      const placement& p = placements[nextcursor];
      if (mirrored(p, next1, next2)) continue;
      --budget;
      boardmodel b = afterfirst;
      ++tried;
      if (!b.place(p.x, p.side, next1, next2)) continue;
      const boardmodel::outcome o = b.settle();
      const int after = valueafter(b, o);
      if (after <= HOPELESS) continue;
      const int value = firstgain + after + spread();
      if (value > bestvalue) {
        bestvalue = value;
        bestindex = firsts[listed].index;
      }
    }
    if (nextcursor >= count) {
      ++listed;
      nextcursor = 0;
    }
  }
  if (listed >= static_cast<int>(firsts.size())) choose(placements[bestindex]);
}

bool opponent::mirrored(const placement& p, int c1, int c2) {
  return c1 == c2 && (p.side == boardmodel::bottom || p.side == boardmodel::left);
}

void opponent::choose(const placement& p) {
  decided = true;
  targetx = p.x;
  targetside = p.side;
}

// The pair passes over every column between the spawn and its landing; a stack that reaches it stops it.
bool opponent::reachable(const placement& p) const {
  const int other = p.side == boardmodel::right ? p.x + 1 : p.side == boardmodel::left ? p.x - 1 : p.x;
  const int from = std::min({SPAWNX, p.x, other});
  const int to = std::max({SPAWNX + 1, p.x, other});
  for (int x = from; x <= to; ++x) {
    if (start.height(x) > pairrow - 2) return false;
  }
  return true;
}

// Strength 1's look: the landing cells alone, nothing settled.
int opponent::valueofcells(const placement& p) {
  boardmodel b = start;
  ++tried;
  const int other = p.side == boardmodel::right ? p.x + 1 : p.side == boardmodel::left ? p.x - 1 : p.x;
  const int y1 = b.height(p.x) + (p.side == boardmodel::bottom ? 1 : 0);
  if (!b.place(p.x, p.side, color1, color2) || b.spawnblocked()) return HOPELESS;
  const int y2 = p.side == boardmodel::top ? y1 + 1 : p.side == boardmodel::bottom ? y1 - 1 : b.height(other) - 1;
  return cellvalue(b, p.x, y1, color1) + cellvalue(b, other, y2, color2);
}

int opponent::valueafter(const boardmodel& board, const boardmodel::outcome& gained) {
  const int s = shape(board, style.links);
  return s <= HOPELESS ? HOPELESS : gain(gained) + s;
}

int opponent::spread() { return style.noise > 0 ? random.rand() % (style.noise + 1) : 0; }

bool opponent::wantspanic(const fieldrules& field) const {
  if (!style.savepanic) return true;
  // Kept for a stack that threatens the spawn or nearly fills a column.
  for (int x = 0; x < FW; ++x) {
    const int h = field.height(x);
    if (h >= FH - 3) return true;
    if ((x == SPAWNX || x == SPAWNX + 1) && h >= FH - 7) return true;
  }
  return false;
}

fieldaction opponent::steer(const fieldrules& field) {
  const fallblob& pair = field.getpair();
  const boardmodel::side now = sideof(pair);
  // A steering input that changed nothing was refused: a wall, a blob, the top row.
  if (lastx >= 0 && now == lastside && pair.getx() == lastx && lastaction != fieldaction::down) ++refused;
  lastx = pair.getx();
  lastside = now;
  ++steered;

  fieldaction a = fieldaction::drop;
  if (refused >= 3 || steered > STEERINGINPUTS) {
    a = fieldaction::drop;  // give up steering: drop where it is
  } else if (now != targetside) {
    // Upright with the second blob on top needs a row free above the first.
    const bool clockwise = (targetside - now + 4) % 4 != 3;
    a = targetside == boardmodel::top && pair.gety() >= FH - 1 ? fieldaction::down
        : clockwise                                            ? fieldaction::rotate
                                                               : fieldaction::rotateback;
  } else if (pair.getx() < targetx) {
    a = fieldaction::right;
  } else if (pair.getx() > targetx) {
    a = fieldaction::left;
  }
  lastaction = a;
  return a;
}
