// The players the prompt tests fill texts for: default or rebound keys, default or rebound buttons.
#pragma once

#include <string>
#include <string_view>

#include "app/controlbindings.h"
#include "app/prompttext.h"

// The controller's column is written with keyboard codes, each standing for one button (see
// buttonlabel), so these players need nothing but the keyboard's binding table.
struct promptplayer {
  controlbindings keys;
  controlbindings buttons;
  bool pad = false;

  prompttext::context context() const { return {keys, buttons, pad, keylabel, buttonlabel}; }
  std::string fill(std::string_view text) const { return prompttext::fill(text, context()); }

  // Letters and digits as themselves, the other keys by name ("Space", "Left", "Return").
  static std::string keylabel(int key);
  // The controller's defaults: Left, Right and Down on the D-pad, Drop X, Turn A, Turn back B,
  // Panic Y, Pause Start; L, R, T, G and U stand for LB, RB, LT, RT and the D-pad's up.
  static std::string buttonlabel(int code);

  // Default keys, keyboard in use.
  static promptplayer keyboard();
  // Turn on X, turn back on N, drop on W, left, right and down on A, D and S.
  static promptplayer reboundkeys();
  // Default buttons, controller in use (the keys rebound, which it does not show).
  static promptplayer controller();
  // Left on LB, right on RB, turn on LT, drop on RT, controller in use.
  static promptplayer reboundbuttons();
};
