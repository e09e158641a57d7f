// Which presses act and in what order: held directions repeat by the game's clock, the desktop's only on its screen.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "app/controlbindings.h"
#include "app/heldrepeat.h"
#include "app/keypress.h"

class pressfilter {
 public:
  // A key or button going down or up, as the window reported it; repeat: the desktop's auto-repeat;
  // controller: which controller, from 1 (0 for the keyboard).
  struct event {
    int code;
    bool down;
    bool repeat;
    int controller = 0;
  };
  // What a press is judged against: the game state, whether the Controls page waits for a key or
  // a button, and the play keys and buttons (in play the bound directions repeat).
  struct screen {
    int state;
    bool capturing;
    const controlbindings& keys;
    const controlbindings& buttons;
    // In a versus match: both players' keys, and the controller that plays the right-hand side
    // (0: none); each side's held directions repeat on their own.
    const controlbindings* player1 = nullptr;
    const controlbindings* player2 = nullptr;
    int rightcontroller = 0;
  };

  // One reading of the input, with the clock at ticks: first the repeats of held directions that
  // fell due since the last reading, then the events in the order they were made. act is handed
  // each press that acts, in that order; it may change the screen, so each press is judged
  // against now() at its turn. The reading stops when act returns false; read then returns false.
  bool read(std::int64_t ticks, std::int64_t ticksPerSecond, const std::vector<event>& events,
            const std::function<screen()>& now, const std::function<bool(const keypress&)>& act);

  // Whether the last press (not a game repeat) came from a controller: the prompts follow it.
  bool padinuse() const { return pad; }
  // Whether padinuse changed during the last reading.
  bool deviceswitched() const { return switched; }
  // The held directions' repeats, to read; both sides' repeats take one timing.
  const heldrepeat& repeats() const { return held; }
  void settiming(heldrepeat::timing t);
  // Lets go of every hold, without a repeat (the screen changed, the window lost the keyboard).
  void releaseall();
  // Whether anything is held on either side (a repeat is still to come).
  bool holding() const { return held.holding() || rightheld.holding(); }
  // Lets go of whatever a controller held: it was unplugged, and its releases may never come.
  void letgocontroller(int controller);

  // The direction a press of code holds on screen s, if it is one that repeats there.
  static std::optional<heldrepeat::direction> helddirection(int code, const screen& s);
  // In a versus match, 1 for a press of the right-hand side's keys or controller; else 0.
  static int sideof(const keypress& p, const screen& s);

 private:
  // The reading's game time in ms since the last reading: none at the first, at most a second.
  double elapsedms(std::int64_t ticks, std::int64_t ticksPerSecond);
  // The press an event makes if it acts; a release lets go of what its key held.
  std::optional<keypress> take(const event& e, const screen& s);
  void usedevice(bool padpress);
  // A held direction's source names the code and the controller holding it, so that two
  // controllers on one direction are two holds.
  static int sourceof(int code, int controller) { return code | controller << 8; }
  static int codeof(int source) { return source & 0xff; }
  static int controllerof(int source) { return source >> 8; }

  heldrepeat held;
  heldrepeat rightheld;  // the right-hand side's in a versus match
  std::optional<std::int64_t> lastticks;
  bool pad = false;
  bool switched = false;
  // The key pressed last, and the screen it went down on: the desktop repeats only that key.
  int repeatkey = 0;
  int repeatstate = 0;
};
