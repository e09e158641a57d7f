// The particle effects of a field nobody draws: how many throwers each start makes and when each one ends.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/fieldhost.h"

// Counts as the game's particle manager does, without a picture or a
// particle: one thrower per key file a preset lists (up to the manager's 63),
// each living its duration and ageing once per drawn frame. The rules only
// ask whether any runs, so this is what a headless game needs of the effects.
class effectclock : public fieldhost {
 public:
  // An effect starts from the preset file, for duration frames (0: for ever).
  void start(const char* preset, int duration);
  // One drawn frame: every thrower ages by dt; those whose time is up end.
  void age(float dt);
  bool effectsrunning() const override { return !lifetimes.empty(); }
  int count() const { return static_cast<int>(lifetimes.size()); }

 private:
  int throwers(const std::string& preset);

  struct thrower {
    float life;
    bool endless;
  };
  std::map<std::string, int> presets;  // throwers per preset, read once
  std::vector<thrower> lifetimes;
};
