// Filling the placeholders of the prompts with the keys or buttons the player uses.
#include "app/prompttext.h"

#include <optional>

namespace prompttext {
namespace {

using control = controlbindings::control;

struct actionname {
  std::string_view name;
  control action;
};

constexpr actionname actions[] = {
    {"left", control::left}, {"right", control::right},       {"down", control::down},   {"drop", control::drop},
    {"turn", control::turn}, {"turnback", control::turnback}, {"panic", control::panic}, {"pause", control::pause},
};

// The controller's buttons the game keeps for itself, named as the player sees them.
struct fixedbutton {
  std::string_view name;
  const char* button;
};

constexpr fixedbutton fixedbuttons[] = {{"escape", "Back"}, {"enter", "Start"}, {"select", "A"}};

std::string labelof(const std::function<std::string(int)>& labeller, int code) {
  return labeller ? labeller(code) : std::string();
}

std::string actionwords(control action, std::string_view words, const context& c) {
  if (c.pad) return labelof(c.padlabel, c.buttons.key(action));
  const int key = c.keys.key(action);
  if (key == c.keys.defaultkey(action) || !c.keylabel) return std::string(words);
  return c.keylabel(key);
}

std::string moveswords(std::string_view words, const context& c) {
  constexpr control moves[] = {control::left, control::right, control::down};
  constexpr const char* dpad[] = {"D-pad left", "D-pad right", "D-pad down"};
  bool asusual = true;
  std::string joined;
  for (int i = 0; i < 3; ++i) {
    const std::string label =
        c.pad ? labelof(c.padlabel, c.buttons.key(moves[i])) : labelof(c.keylabel, c.keys.key(moves[i]));
    // On the keyboard the usual words stand for the default keys; on a controller, for its D-pad.
    asusual = asusual && (c.pad ? label == dpad[i] : c.keys.key(moves[i]) == c.keys.defaultkey(moves[i]));
    if (i > 0) joined += '/';
    joined += label;
  }
  if (!asusual) return joined;
  return c.pad ? std::string("the D-pad") : std::string(words);
}

// What the placeholder between the braces stands for, or nothing when it is none the game knows.
std::optional<std::string> placeholder(std::string_view inside, const context& c) {
  const size_t colon = inside.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const std::string_view name = inside.substr(0, colon);
  const std::string_view words = inside.substr(colon + 1);
  for (const actionname& a : actions) {
    if (a.name == name) return actionwords(a.action, words, c);
  }
  if (name == "moves") return moveswords(words, c);
  for (const fixedbutton& f : fixedbuttons) {
    if (f.name == name) return c.pad ? std::string(f.button) : std::string(words);
  }
  if (name == "device") {
    const size_t bar = words.find('|');
    if (bar == std::string_view::npos) return std::nullopt;
    return std::string(c.pad ? words.substr(bar + 1) : words.substr(0, bar));
  }
  return std::nullopt;
}

}  // namespace

std::string fill(std::string_view text, const context& c) {
  std::string out;
  size_t at = 0;
  while (at < text.size()) {
    const size_t open = text.find('{', at);
    const size_t close = open == std::string_view::npos ? open : text.find('}', open + 1);
    if (close == std::string_view::npos) {
      out += text.substr(at);
      break;
    }
    out += text.substr(at, open - at);
    const std::string_view inside = text.substr(open + 1, close - open - 1);
    // A brace opened again before this one closes leaves this one as written.
    if (inside.find('{') != std::string_view::npos) {
      out += '{';
      at = open + 1;
      continue;
    }
    const std::optional<std::string> filled = placeholder(inside, c);
    out += filled ? std::string_view(*filled) : text.substr(open, close - open + 1);
    at = close + 1;
  }
  return out;
}

}  // namespace prompttext
