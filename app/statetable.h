// The application's states and what every key and event does to them: the keys common to every
// screen, the events, and the current screen asked for its own keys.
#pragma once

#include <vector>

#include "app/controlbindings.h"
#include "app/screenmove.h"

class statetable {
 public:
  // The application's actions, the position the table reads and its outcome (see screenmove).
  using action = screenmove::action;
  using position = screenmove::position;
  using outcome = screenmove::outcome;
  static constexpr int OPTIONLINES = screenmove::OPTIONLINES;
  static constexpr int CONTROLSLINE = screenmove::CONTROLSLINE;
  static constexpr int DELAYLINE = screenmove::DELAYLINE;
  static constexpr int RATELINE = screenmove::RATELINE;
  static constexpr int RESETLINE = screenmove::RESETLINE;
  static constexpr int CONTROLLINES = screenmove::CONTROLLINES;

  // Escape; the pass then draws no frame. On a listed name entry the result is kept.
  static outcome escape(const position& at);
  // Enter as the screen that reads it itself takes it: the title menu, the
  // options, the Controls and versus pages and, when the result is listed, the name entry.
  static outcome screenenter(const position& at);
  // Any other key; altcontrols is the scheme in force, keys the player's.
  static outcome loopkey(const position& at, int key, bool altcontrols, const controlbindings& keys = {});
  // A game controller's press as the keyboard key it stands for in this state and
  // control scheme, or 0 when it does nothing there: in play the player's buttons
  // (buttons) stand for the player's keys (keys); on the other screens the D-pad and
  // the stick are the arrows, A and Start are Enter, and Back is Escape, except on the
  // title, where only the Quit entry ends the program.
  static int padkey(int state, int padcode, bool altcontrols, const controlbindings& keys = {},
                    const controlbindings& buttons = controlbindings(controlbindings::device::pad));
  // The field reports that it is full.
  static outcome fieldfull(const position& at, bool musicon);
  // The player went away: the window lost the keyboard or was minimised, or
  // the game controller was unplugged.
  static outcome away(const position& at);
  // A switch between window and full screen failed: no window is left.
  static outcome displaylost(const position& at);
};
