// The pause: what it says, where, and the keys that resume or leave the game.
#include "app/pausescreen.h"

#include "app/keycodes.h"
#include "engine/kx_2d_writer.h"

namespace {

using action = screenmove::action;

constexpr int VERSIONX = 10;
constexpr int VERSIONY = 580;
constexpr int HEADINGX = 160;
constexpr int HEADINGY = 200;
constexpr int PROMPTX = 50;
constexpr int PROMPTY = 300;

}  // namespace

screenmove::outcome pausescreen::escape(const screenmove::position& at) { return screenmove::totitle(at); }

std::optional<screenmove::outcome> pausescreen::key(const screenmove::position& at,
                                                    std::optional<controlbindings::control> bound) {
  // An unbound key (nullopt) never equals pause, so only the key bound to pause resumes.
  if (bound != controlbindings::control::pause) return std::nullopt;
  // Resuming sends the same switchmusic that pausing from play sends.
  return screenmove::to(at, RUNNING, {action::switchmusic});
}

int pausescreen::padkey(int padcode, const controlbindings& keys, const controlbindings& buttons) {
  // Back is checked first, so it gives Escape even if the player bound it to pause.
  if (padcode == KEY_PAD_BACK) return KEY_ESCAPE;
  // The pause button becomes the keyboard's pause key, so key() sees it as bound to pause.
  if (buttons.bound(padcode) == controlbindings::control::pause) return keys.key(controlbindings::control::pause);
  // A and Start give 0 here instead of their menu meaning from menupadkey.
  if (padcode == KEY_PAD_A || padcode == KEY_PAD_START) return 0;
  return screenmove::menupadkey(padcode);
}

void pausescreen::draw(const screenmove::position& /*at*/, float /*sf*/) {
  ctx.drawbackground();
  screencontext::write(*ctx.font, VERSIONX, VERSIONY, VERSION, WHITETEXT);
  screencontext::write(*ctx.fontbig, HEADINGX, HEADINGY, "Game paused !", WHITETEXT);
  screencontext::write(*ctx.font, PROMPTX, PROMPTY,
                       ctx.prompt("Press {escape:ESC} to QUIT current game or '{pause:p}' to continue ...").c_str(),
                       WHITETEXT);
  // Each player's score is drawn over the background, in the list's order.
  for (const player& p : players) ctx.drawinfo(p.score);
}
