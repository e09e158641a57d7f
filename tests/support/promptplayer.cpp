// The prompt tests' players and the labels of their keys and buttons.
#include "support/promptplayer.h"

#include <gtest/gtest.h>

#include <map>

#include "app/keycodes.h"

namespace {

using control = controlbindings::control;

// A rejected binding fails the calling test, but the player is still built and returned.
void bind(controlbindings& table, control c, int code) {
  EXPECT_EQ(table.bind(c, code), controlbindings::result::bound) << controlbindings::label(c) << " on " << code;
}

}  // namespace

std::string promptplayer::keylabel(int key) {
  static const std::map<int, std::string> names = {{KEY_SPACE, "Space"}, {KEY_LEFT, "Left"}, {KEY_RIGHT, "Right"},
                                                   {KEY_UP, "Up"},       {KEY_DOWN, "Down"}, {KEY_RETURN, "Return"}};
  // A code in the letter or digit range is shown as the single character with that code.
  if ((key >= KEY_A && key <= KEY_Z) || (key >= KEY_0 && key <= KEY_9)) return std::string(1, static_cast<char>(key));
  const auto found = names.find(key);
  // Any other key falls back to its number, e.g. "key 112".
  return found != names.end() ? found->second : "key " + std::to_string(key);
}

std::string promptplayer::buttonlabel(int code) {
  // Keyboard codes stand for buttons: the default controls map to their controller names, and the
  // letters L, R, T, G and U map to the shoulder buttons, the triggers and the D-pad's up.
  static const std::map<int, std::string> names = {{KEY_LEFT, "D-pad left"},
                                                   {KEY_RIGHT, "D-pad right"},
                                                   {KEY_DOWN, "D-pad down"},
                                                   {KEY_UP, "X"},
                                                   {KEY_SPACE, "A"},
                                                   {KEY_B, "B"},
                                                   {KEY_RETURN, "Y"},
                                                   {KEY_P, "Start"},
                                                   {'L', "LB"},
                                                   {'R', "RB"},
                                                   {'T', "LT"},
                                                   {'G', "RT"},
                                                   {'U', "D-pad up"}};
  const auto found = names.find(code);
  return found != names.end() ? found->second : "button " + std::to_string(code);
}

// Both tables keep whatever controlbindings starts with, and pad is off.
promptplayer promptplayer::keyboard() { return {}; }

promptplayer promptplayer::reboundkeys() {
  promptplayer player;
  // Letter keys are given as their characters, and each bind must answer bound.
  bind(player.keys, control::turn, 'X');
  bind(player.keys, control::turnback, 'N');
  bind(player.keys, control::drop, 'W');
  bind(player.keys, control::left, 'A');
  bind(player.keys, control::right, 'D');
  bind(player.keys, control::down, 'S');
  return player;
}

promptplayer promptplayer::controller() {
  // Starts from the rebound keys, so any key label that leaked into a controller's text would
  // differ from the defaults.
  promptplayer player = reboundkeys();
  player.pad = true;
  return player;
}

promptplayer promptplayer::reboundbuttons() {
  // Only the buttons table is rebound; turn back, down and the other controls keep their starting
  // bindings.
  promptplayer player;
  player.pad = true;
  bind(player.buttons, control::left, 'L');
  bind(player.buttons, control::right, 'R');
  bind(player.buttons, control::turn, 'T');
  bind(player.buttons, control::drop, 'G');
  return player;
}
