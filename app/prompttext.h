// The texts that tell the player what to press: the bound keys, or the controller's buttons while one is in use.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/controlbindings.h"

namespace prompttext {

struct context {
  const controlbindings& keys;               // the keyboard's column
  const controlbindings& buttons;            // the controller's column (codes the labels below can name)
  bool pad = false;                          // the last input came from a controller
  std::function<std::string(int)> keylabel;  // a key's label under the layout in use ("Space", "B", "Return")
  std::function<std::string(int)> padlabel;  // a controller code's label ("A", "Start", "D-pad left")
};

// Fills in the placeholders of text; with the keyboard in use and default keys the result is the
// text with each placeholder's default words, i.e. exactly today's text.
//
// {left:words} (also right, down, drop, turn, turnback, panic, pause): the words while the
// keyboard's key for the action is its default, else that key's label; the bound button's label
// while a controller is in use.
// {moves:words}: Left, Right and Down together; the words on default keys, "the D-pad" on the
// controller's D-pad, else their three labels joined by "/".
// {escape:words}, {enter:words} (takes a name, leaves a page), {select:words} (chooses a menu
// line): the words, or the controller's Back, Start and A.
// {device:keyboard words|controller words}: one or the other.
// Anything else in braces, and a brace left open, stays as written.
std::string fill(std::string_view text, const context& c);

}  // namespace prompttext
