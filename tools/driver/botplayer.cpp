// The bot's choice of a landing place for each pair and the keys that take it there.
#include "botplayer.h"

#include "game/fieldrules.h"

namespace {

// One blob where it would come to rest.
struct landing {
  int x, y, color;
};

bool samecolor(const fieldrules& field, int x, int y, int color) {
  if (x < 0 || x >= FW || y < 0 || y >= FH) return false;
  const blob& c = field.cell(x, y);
  return c.getcolor() == color && !c.isfloating();
}

}  // namespace

botplayer::botplayer(std::uint32_t seed, int skill) : random(seed * 2654435761u + 0x2545F491u), skill(skill) {}

botplayer::side botplayer::sideof(const fallblob& pair) {
  if (pair.getbottom()) return bottom;
  if (pair.getleft()) return left;
  if (pair.gettop()) return top;
  return right;
}

int botplayer::value(const fieldrules& field, int x, int s, int color1, int color2) {
  // Where the blobs end when dropped: straight onto the stack tops.
  const int other = s == right ? x + 1 : s == left ? x - 1 : x;
  if (other < 0 || other >= FW) return -1000000;
  landing first{x, field.height(x), color1};
  landing second{other, field.height(other), color2};
  if (s == top) second.y = first.y + 1;
  if (s == bottom) first.y = second.y + 1;
  if (first.y >= FH || second.y >= FH) return -1000000;

  int score = 0;
  for (const landing& l : {first, second}) {
    if (l.color >= RED && l.color <= BLUE) {
      const int sides[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
      for (const auto& d : sides) score += samecolor(field, l.x + d[0], l.y + d[1], l.color) ? 30 : 0;
    }
    // High stacks are dangerous, above all under the spawn cells.
    score -= 4 * l.y;
    if (l.y >= FH - 4) score -= 200;
    if ((l.x == 8 || l.x == 9) && l.y >= FH - 6) score -= 400;
  }
  if (color1 == color2 && color1 <= BLUE) score += 10;
  return score + random.rand() % 40;
}

void botplayer::plan(const fieldrules& field) {
  const fallblob& pair = field.getpair();
  planned = true;
  frames = 0;
  refused = 0;
  lastx = -1;
  // Now and then a careless choice, so that games do not all look alike.
  if (random.rand() % bestskill >= skill) {
    targetside = static_cast<side>(random.rand() % 4);
    targetx = random.rand() % FW;
  } else {
    int best = -2000000;
    for (int s = right; s <= top; ++s) {
      for (int x = 0; x < FW; ++x) {
        const int v = value(field, x, s, pair.getcolor1(), pair.getcolor2());
        if (v > best) {
          best = v;
          targetx = x;
          targetside = static_cast<side>(s);
        }
      }
    }
  }
  stepdown = random.rand() % 4 == 0;
}

void botplayer::keys(int, const fieldrules& field, std::vector<driverkey>& out) {
  if (field.getpanikready()) out.push_back(driverkey::panic);
  if (!field.ispairactive()) {
    planned = false;
    return;
  }
  if (!planned) plan(field);
  ++frames;

  const fallblob& pair = field.getpair();
  const side now = sideof(pair);
  // A steering key that changed nothing was refused: a wall, a blob, the top row.
  if (lastx >= 0 && now == lastside && pair.getx() == lastx && lastkey != driverkey::down) ++refused;
  lastx = pair.getx();
  lastside = now;

  driverkey key = driverkey::drop;
  if (refused >= 3 || frames > 90) {
    key = driverkey::drop;  // give up steering: drop where it is
  } else if (now != targetside) {
    // Upright with the second blob on top needs a row free above the first.
    const bool clockwise = (targetside - now + 4) % 4 != 3;
    key = targetside == top && pair.gety() >= FH - 1 ? driverkey::down
          : clockwise                                ? driverkey::rotate
                                                     : driverkey::rotateback;
  } else if (pair.getx() < targetx) {
    key = driverkey::right;
  } else if (pair.getx() > targetx) {
    key = driverkey::left;
  } else {
    key = stepdown ? driverkey::down : driverkey::drop;
  }
  lastkey = key;
  out.push_back(key);
}
