// The versus pause: what it says over the match, and the keys that resume or leave it.
#include "app/versuspausescreen.h"

#include "app/versusscreen.h"

namespace {

using action = screenmove::action;

// The heading sits 70 pixels above the prompt, both centred across the picture by
// versusscreen::centred.
constexpr int HEADINGY = 230;
constexpr int PROMPTY = 300;

}  // namespace

screenmove::outcome versuspausescreen::escape(const screenmove::position& at) { return screenmove::totitle(at); }

screenmove::outcome versuspausescreen::enter(const screenmove::position& at) {
  // Entering the pause from versusscreen::escape switches the music once; resuming switches it
  // once more, so each pause and resume comes back to the same music.
  return screenmove::to(at, VERSUS, {action::switchmusic});
}

std::optional<screenmove::outcome> versuspausescreen::key(const screenmove::position& at,
                                                          std::optional<controlbindings::control> bound) {
  // Only the pause control resumes; any other bound action, or a key bound to none, gives no
  // outcome.
  if (bound != controlbindings::control::pause) return std::nullopt;
  return enter(at);
}

void versuspausescreen::draw(const screenmove::position& /*at*/, float /*sf*/) {
  // Drawn in order: the frozen wells (sf 0), the veil over them, then the words on top of the
  // veil.
  match.drawmatch(0.0f);
  match.veil();
  match.centred(true, HEADINGY, "Game paused !", WHITETEXT);
  match.centred(
      false, PROMPTY,
      ctx.prompt("Press {escape:ESC} to QUIT the match, '{pause:p}' or {enter:Enter} to continue ...").c_str(),
      WHITETEXT);
}
