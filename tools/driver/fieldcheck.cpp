// What must hold of a field between two frames, whatever the player does.
#include "fieldcheck.h"

#include "game/fieldrules.h"

namespace {

std::string at(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

}  // namespace

std::string fieldcheck::afterframe(const fieldrules& field) {
  // All four checks run before the loop starts, so progress counts every frame even when an
  // earlier check already fails; the first non-empty message, in the order cells, heights, pairs,
  // progress, is returned.
  for (std::string problem : {cells(field), heights(field), pairs(field), progress(field)}) {
    if (!problem.empty()) return problem;
  }
  return {};
}

std::string fieldcheck::cells(const fieldrules& field) const {
  for (int x = 0; x < FW; ++x) {
    for (int y = 0; y < FH; ++y) {
      const int color = field.cell(x, y).getcolor();
      // Any value from EMPTY to ZOMBIE inclusive is a valid colour.
      if (color < EMPTY || color > ZOMBIE) return "colour " + std::to_string(color) + " at " + at(x, y);
    }
  }
  return {};
}

std::string fieldcheck::heights(const fieldrules& field) const {
  // Below its stack top a column holds resting blobs only; from there up
  // nothing rests: there are only blobs still falling, and once nothing falls
  // the column holds exactly its stack.
  for (int x = 0; x < FW; ++x) {
    const int h = field.height(x);
    // A height of FH, a full column, is allowed.
    if (h < 0 || h > FH) return "height " + std::to_string(h) + " of column " + std::to_string(x);
    for (int y = 0; y < FH; ++y) {
      const blob& c = field.cell(x, y);
      const bool resting = c.getcolor() != EMPTY && !c.isfloating();
      // A column of height 3 must rest in rows 0 to 2 and have nothing resting from row 3 up; the
      // message tells a resting blob above, an empty cell below, or a floating blob below.
      if (resting != (y < h)) {
        return std::string(resting                 ? "resting blob above"
                           : c.getcolor() == EMPTY ? "hole below"
                                                   : "loose blob below") +
               " the stack top " + std::to_string(h) + " at " + at(x, y);
      }
    }
  }
  return {};
}

std::string fieldcheck::pairs(const fieldrules& field) const {
  auto colours = [](const fallblob& p) {
    return p.getcolor1() >= RED && p.getcolor1() <= UNI && p.getcolor2() >= RED && p.getcolor2() <= UNI;
  };
  if (field.getspeed() < 0.2f || field.getspeed() > 6.5f) return "speed " + std::to_string(field.getspeed());
  // The preview's colours are checked only while its x is 8.
  if (field.getnextpair().getx() == 8 && !colours(field.getnextpair())) return "preview pair colours";
  if (!field.ispairactive()) return {};
  const fallblob& p = field.getpair();
  const int x = p.getx();
  const int y = p.gety();
  // The second blob sits next to the first on the side its flags name: a pair at (10, 14) with top
  // set has it at (10, 15).
  const int x2 = p.getleft() ? x - 1 : p.getright() ? x + 1 : x;
  const int y2 = p.gettop() ? y + 1 : p.getbottom() ? y - 1 : y;
  for (auto [cx, cy] : {std::pair{x, y}, std::pair{x2, y2}}) {
    if (cx < 0 || cx >= FW || cy < 0 || cy >= FH) return "falling pair outside the grid at " + at(cx, cy);
  }
  if (!colours(p)) return "falling pair colours";
  return {};
}

std::string fieldcheck::progress(const fieldrules& field) {
  // Once the field is full nothing counts any more.
  if (field.endofspace()) return {};
  if (field.ispairactive()) {
    nopairframes = 0;
    // The two counters reset each other, so each one measures an unbroken run; the check fails on
    // frame stuckframes + 1 of a run.
    if (++pairframes > stuckframes) return "the pair has not landed in " + std::to_string(stuckframes) + " frames";
  } else {
    pairframes = 0;
    if (++nopairframes > stuckframes) return "no new pair in " + std::to_string(stuckframes) + " frames";
  }
  return {};
}
