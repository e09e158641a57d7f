// Remembers what was said, so a problem met at every frame fills no terminal.
#include "services/kx_warnonce.h"

#include <cstdio>
#include <set>

bool kx_warnonce::say(const std::string& text) {
  static std::set<std::string> said;
  if (!said.insert(text).second) return false;
  std::fprintf(stderr, "wobblix: %s\n", text.c_str());
  return true;
}
