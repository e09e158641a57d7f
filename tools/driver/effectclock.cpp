// Reading how many throwers a preset makes, and ageing them frame by frame.
#include "effectclock.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "particles/presetpaths.h"
#include "persist/configfile.h"

namespace {

constexpr int MAXTHROWERS = 63;  // the particle manager's slots in use

using presetpaths::insidegamefolder;
using presetpaths::pathof;

}  // namespace

int effectclock::throwers(const std::string& preset) {
  const auto known = presets.find(preset);
  if (known != presets.end()) return known->second;
  // Read only: the lines up to the sentry, as the manager reads them, and
  // nothing written back.
  std::ifstream in(pathof(preset), std::ios::binary);
  std::string kept, line;
  while (std::getline(in, line)) {
    if (line.substr(0, line.find('#')).find("EndConfigFile") != std::string::npos) break;
    kept += line + '\n';
  }
  std::istringstream text(kept);
  ConfigFile keys;
  text >> keys;
  const int files = keys.read<int>("files", 0);
  int n = 0;
  // A key file that is missing still makes a thrower: its picture becomes a placeholder.
  while (n < files && insidegamefolder(pathof(keys.read<std::string>("file" + std::to_string(n + 1), "dummy.pe")))) {
    ++n;
  }
  presets[preset] = n;
  return n;
}

void effectclock::start(const char* preset, int duration) {
  const int n = throwers(preset ? preset : "");
  for (int i = 0; i < n && count() < MAXTHROWERS; ++i) {
    lifetimes.push_back({static_cast<float>(duration), duration == 0});
  }
}

void effectclock::age(float dt) {
  for (thrower& t : lifetimes) {
    if (!t.endless) t.life -= dt;
  }
  lifetimes.erase(
      std::remove_if(lifetimes.begin(), lifetimes.end(), [](const thrower& t) { return !t.endless && t.life <= 0; }),
      lifetimes.end());
}
