// The name entry's editing: keyboard typing at the end, and a controller's mark stepping letters place by place.
#include "app/nameentry.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "app/keycodes.h"
#include "app/paddirection.h"

namespace {

// Only ASCII counts: a name is shown in the game's own font and stored in the settings file.
bool asciiletter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
// Only '0' to '9' count as digits, for the same reasons as asciiletter.
bool asciidigit(char c) { return c >= '0' && c <= '9'; }
// Only a to z are raised. Digits, space and every other character come back unchanged, so step
// finds 'p' as 'P' in LETTERS.
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

nameentry::nameentry(std::string offered) { start(std::move(offered)); }

void nameentry::start(std::string offered) {
  name = std::move(offered);
  // A longer offer keeps its first MAXNAME characters, so 25 characters leave 20. The mark then
  // lands on place 20, the full name's empty place after the end.
  if (name.size() > MAXNAME) name.resize(MAXNAME);
  mark = name.size();
}

bool nameentry::type(int key) {
  const std::size_t oldsize = name.size();
  const std::size_t oldmark = mark;
  if (key == KEY_BACK) {
    if (!name.empty()) name.pop_back();
  } else if (key >= KEY_A && key <= KEY_Z) {
    // KEY_A..KEY_Z run in alphabet order, so key 68 (KEY_D) gives 'A' + 3 = 'D'.
    if (name.size() < MAXNAME) name += static_cast<char>('A' + (key - KEY_A));
  } else if (key >= KEY_0 && key <= KEY_9) {
    if (name.size() < MAXNAME) name += static_cast<char>('0' + (key - KEY_0));
  } else if (key == KEY_SPACE) {
    if (name.size() < MAXNAME) name += ' ';
  } else {
    // Any other key goes back to the caller with the name and the mark untouched.
    return false;
  }
  // Every handled key moves the mark to the end, even one refused for lack of room. So Space on a
  // full name whose mark was inside still reports a change.
  mark = name.size();
  return name.size() != oldsize || mark != oldmark;
}

bool nameentry::step(bool forward) {
  const std::size_t count = LETTERS.size();
  if (mark == name.size()) {
    if (name.size() >= MAXNAME) return false;
    name += forward ? LETTERS.front() : LETTERS.back();
    return true;
  }
  const std::size_t at = LETTERS.find(upper(name[mark]));
  if (at == std::string_view::npos) {
    // From before 'A': forward is 'A', back wraps to the last.
    name[mark] = forward ? LETTERS.front() : LETTERS.back();
  } else {
    // Adding count - 1 rather than subtracting 1 keeps the unsigned index from going below zero.
    // With 37 LETTERS, back from 'A' (0) gives (0 + 36) % 37 = 36, the space; forward from 36
    // gives 0.
    name[mark] = LETTERS[(forward ? at + 1 : at + count - 1) % count];
  }
  return true;
}

bool nameentry::up() { return step(true); }

bool nameentry::down() { return step(false); }

bool nameentry::left() {
  if (mark == name.size()) {
    // An empty name has nothing to delete, so left reports no change.
    if (name.empty()) return false;
    name.pop_back();
    mark = name.size();
    return true;
  }
  // At place 0 there is no place before it.
  if (mark == 0) return false;
  --mark;
  return true;
}

bool nameentry::right() {
  if (mark >= name.size()) return false;
  ++mark;
  return true;
}

bool nameentry::confirm() { return right(); }

bool nameentry::padpress(int code) {
  if (code == KEY_PAD_A) {
    // A is claimed as handled even when confirm moves nothing, on the empty place after the end.
    confirm();
    return true;
  }
  const std::optional<heldrepeat::direction> d = paddirection(code);
  if (!d) return false;
  switch (*d) {
    case heldrepeat::direction::up: up(); break;
    case heldrepeat::direction::down: down(); break;
    case heldrepeat::direction::left: left(); break;
    case heldrepeat::direction::right: right(); break;
  }
  return true;
}

bool nameentry::offerable(std::string_view name) {
  // all_of holds for an empty range, so an empty name passes.
  return name.size() <= MAXNAME &&
         std::all_of(name.begin(), name.end(), [](char c) { return asciiletter(c) || asciidigit(c) || c == ' '; });
}
