// Every transition of the game states: the current screen's keys first, then the keys of every screen.
#include "app/statetable.h"

#include <optional>

#include "app/controlsscreen.h"
#include "app/creditsscreen.h"
#include "app/gamedefs.h"
#include "app/gameoverscreen.h"
#include "app/keycodes.h"
#include "app/optionsscreen.h"
#include "app/pausescreen.h"
#include "app/playscreen.h"
#include "app/roundoverscreen.h"
#include "app/scorelistscreen.h"
#include "app/titlescreen.h"
#include "app/tutorialscreen.h"
#include "app/versuspausescreen.h"
#include "app/versusscreen.h"
#include "app/versussetupscreen.h"

using outcome = statetable::outcome;

// Each state hands Escape to its own screen; a state with no entry here, such as SHUTDOWN, stays
// where it is with no actions.
outcome statetable::escape(const position& at) {
  switch (at.state) {
    case RUNNING: return playscreen::escape(at);
    case PAUSED: return pausescreen::escape(at);
    case SCORE: return scorelistscreen::escape(at);
    case TUTORIAL: return tutorialscreen::escape(at);
    case OPTIONS: return optionsscreen::escape(at);
    case TITLE: return titlescreen::escape(at);
    case CONTROLS: return controlsscreen::escape(at);
    case GAMEOVER: return gameoverscreen::escape(at);
    case CREDITS: return creditsscreen::escape(at);
    case VERSUSSETUP: return versussetupscreen::escape(at);
    case VERSUS: return versusscreen::escape(at);
    case VERSUSPAUSED: return versuspausescreen::escape(at);
    case ROUNDOVER: return roundoverscreen::escape(at);
    default: return screenmove::stay(at);
  }
}

// Only these seven screens take Enter through this call; every other state stays put. ROUNDOVER is
// also given at.matchover, so its screen can tell the end of a round from the end of the match.
outcome statetable::screenenter(const position& at) {
  switch (at.state) {
    case TITLE: return titlescreen::enter(at);
    case OPTIONS: return optionsscreen::enter(at);
    case CONTROLS: return controlsscreen::enter(at);
    case GAMEOVER: return gameoverscreen::enter(at);
    case VERSUSSETUP: return versussetupscreen::enter(at);
    case VERSUSPAUSED: return versuspausescreen::enter(at);
    case ROUNDOVER: return roundoverscreen::enter(at, at.matchover);
    default: return screenmove::stay(at);
  }
}

namespace {

// The current screen's own keys; nothing when the key is not one of them.
std::optional<outcome> screenkey(const statetable::position& at, int key, bool altcontrols,
                                 const controlbindings& keys) {
  // A state that returns nothing here falls through to the keys every screen shares in loopkey.
  switch (at.state) {
    case RUNNING: return playscreen::key(at, key, altcontrols, keys);
    case PAUSED: return pausescreen::key(at, keys.bound(key));
    case TITLE: return titlescreen::key(at, key);
    case OPTIONS: return optionsscreen::key(at, key);
    case CONTROLS: return controlsscreen::key(at, key);
    case SCORE: return scorelistscreen::key(at, key);
    case CREDITS: return creditsscreen::key(at, key);
    case TUTORIAL: return tutorialscreen::key(at, key);
    case VERSUSSETUP: return versussetupscreen::key(at, key);
    default: return std::nullopt;
  }
}

}  // namespace

// The current screen gets the key first, so a screen that claims F1, F2, F3 or F11 overrides the
// shared meaning below. For example, F3 on a screen that does not claim it stays in the same state
// with only the framerate action.
outcome statetable::loopkey(const position& at, int key, bool altcontrols, const controlbindings& keys) {
  if (std::optional<outcome> own = screenkey(at, key, altcontrols, keys)) return *own;
  switch (key) {
    case KEY_F1:
    // F1 and F11 both give the same two actions, one after the other: switch the display, then
    // toggle full screen.
    case KEY_F11: return screenmove::stay(at, {action::switchdisplay, action::togglefullscreen});
    case KEY_F2: return screenmove::stay(at, {action::altcontrols});
    case KEY_F3: return screenmove::stay(at, {action::framerate});
    default: return screenmove::stay(at);
  }
}

// This returns a keyboard key code, or 0 when the press does nothing. Only play and pause read the
// player's bindings, and only play reads altcontrols. Every other state, versus included, uses the
// menu mapping.
int statetable::padkey(int state, int padcode, bool altcontrols, const controlbindings& keys,
                       const controlbindings& buttons) {
  switch (state) {
    case RUNNING: return playscreen::padkey(padcode, altcontrols, keys, buttons);
    case PAUSED: return pausescreen::padkey(padcode, keys, buttons);
    case TITLE: return titlescreen::padkey(padcode);
    default: return screenmove::menupadkey(padcode);
  }
}

// A full field ends the game only while RUNNING. In any other state, such as VERSUS or TUTORIAL,
// the report changes nothing. The switchmusic action is added only when music is on.
outcome statetable::fieldfull(const position& at, bool musicon) {
  if (at.state != RUNNING) return screenmove::stay(at);
  return screenmove::to(at, GAMEOVER, musicon ? std::vector<action>{action::switchmusic} : std::vector<action>{});
}

// Unlike fieldfull, the move to PAUSED always carries switchmusic, whatever the music setting.
outcome statetable::away(const position& at) {
  // A falling pair must not land unseen; other screens wait as they are. A match pauses for both.
  if (at.state == VERSUS) return versusscreen::escape(at);
  if (at.state != RUNNING) return screenmove::stay(at);
  return screenmove::to(at, PAUSED, {action::switchmusic});
}

// Every state, whatever it is, goes straight to SHUTDOWN.
outcome statetable::displaylost(const position& at) { return screenmove::to(at, SHUTDOWN); }
