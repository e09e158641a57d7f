// The screens' shared drawing: text in a colour, the play background and the score beside the field.
#include "app/screencontext.h"

#include "engine/kx_2d_context.h"
#include "engine/kx_2d_writer.h"
#include "game/scorekeeper.h"

namespace {

// The background picture stretched over the 800 x 600 frame.
constexpr int FRAMEW = 800;
constexpr int FRAMEH = 600;
constexpr int BACKGROUNDSIZE = 512;

// The info column right of the field.
constexpr int LEVELX = 615;
constexpr int LEVELLABELY = 430;
constexpr int LEVELY = 460;
constexpr int POINTSX = 705;
constexpr int POINTSLABELY = 490;
constexpr int POINTSY = 520;

}  // namespace

void screencontext::write(kx_2d_writer& with, int x, int y, const char* text, textcolour c) {
  with.print(x, y, text, 1, c.r, c.g, c.b, c.a);
}

void screencontext::write(kx_2d_writer& with, int x, int y, int value, textcolour c) {
  with.print(x, y, value, 1, c.r, c.g, c.b, c.a);
}

void screencontext::drawbackground() const {
  render.drawimage2d(&background, 0, 0, FRAMEW, FRAMEH, 0, 0, BACKGROUNDSIZE, BACKGROUNDSIZE, 1, 1, 1, 1, 0);
}

void screencontext::drawinfo(const scorekeeper& shown) const {
  write(*font, LEVELX, LEVELLABELY, "level:", WHITETEXT);
  write(*font, LEVELX, LEVELY, shown.getlevel(), WHITETEXT);
  write(*font, POINTSX, POINTSLABELY, "points:", WHITETEXT);
  write(*font, POINTSX, POINTSY, shown.getpoints(), WHITETEXT);
}
