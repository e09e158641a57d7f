// A position for a field's rules to start from: a grid drawn as rows of text, plus whatever counters a test or tool
// sets.
#pragma once

#include <string>
#include <vector>

#include "game/fieldstate.h"

// A value of its own, never a view into a game that plays: the rules are
// made from one or set to one whole (fieldrules::setposition), so nothing
// changes a running field behind its back.
struct fieldposition : fieldstate {
  fieldposition() = default;
  explicit fieldposition(const fieldstate& from) : fieldstate(from) {}
  // A fresh field's counters with this grid. Like a new field, a fresh
  // position draws its pairs' colours from the rules' stream; a copy does not.
  static fieldposition fromrows(const std::vector<std::string>& rows);

  // Replaces the grid and leaves the counters. Rows run from the top down to
  // row 0, which is the last; each fills from column 0 with '.' empty or
  // R Y B U Z, and columns it leaves out are empty. Every blob rests, and a
  // column's height is its stack counted up from the floor to the first gap.
  // A row longer than the field, more rows than it has or another character
  // throws std::invalid_argument: a position that cannot be built is a
  // mistake in the test or tool, never something to clip quietly.
  void layout(const std::vector<std::string>& rows);
};
