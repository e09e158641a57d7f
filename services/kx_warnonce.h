// One line on standard error for a problem the player should know of, said only once per run.
#pragma once

#include <string>

class kx_warnonce {
 public:
  // Writes "wobblix: text" to standard error unless the same text was said
  // before; true when it was written now.
  static bool say(const std::string& text);
};
