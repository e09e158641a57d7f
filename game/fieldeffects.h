// How a well shows what its rules report: each event's particle effects and floating texts, at the well's place.
#pragma once

#include <string>
#include <vector>

#include "game/fieldevents.h"
#include "game/fieldplace.h"

inline constexpr int VARWAITL = 70;  // bound of a burnt blob's random start delay, frames

// A particle effect to start: its preset file, the screen pixel it starts
// from, its duration in frames, the blob colour that tints it (0: the
// preset's own) and the frames it waits before it shows.
struct fieldeffect {
  const char* preset;
  int x;
  int y;
  int duration;
  int color;
  int delay;
};

// How a floating text moves and looks.
enum class fieldtext { points, panic, level, speedswitch };

// A floating text to start: its style, words, the points it shows (for the
// points style) and the screen pixel it starts from.
struct fieldcaption {
  fieldtext style;
  std::string words;
  int value;
  int x;
  int y;
};

// The game and the headless driver both map through this, so that the
// driver's count of running effects is the game's. The fireball's scattered
// start delays come from the effects' own random stream, never the rules'.
class fieldeffects {
 public:
  explicit fieldeffects(const fieldplace& where = {}) : place(where) {}

  const fieldplace& getplace() const { return place; }

  fieldeffect effectof(const cellevent& e) const;
  std::vector<fieldeffect> effectsof(const specialevent& e) const;
  fieldcaption captionof(const pointsevent& e) const;
  fieldcaption captionof(const messageevent& e) const;

 private:
  fieldplace place;
};
