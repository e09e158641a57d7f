// What a game field reports as it plays: sounds, what happens to its cells, specials, points, messages and quiet
// frames.
#pragma once

#include "game/fieldevents.h"

enum class fieldsound {
  cascade1,
  cascade2,
  cascade3,
  cascade4,
  cascade5,
  cascade6,
  cascade7,
  cascade8,
  fireball,
  zombiekill,
  icing,
  pop,
  zombieland,
  highscore,
  land,
  alarm
};
inline constexpr int FIELDSOUNDS = static_cast<int>(fieldsound::alarm) + 1;

// Everything arrives in game terms; how it looks is the presentation's choice
// (game/fieldeffects.h), so a well can be shown anywhere and at any size.
class fieldobserver {
 public:
  virtual ~fieldobserver() = default;
  // Something that sounds. A field that shows itself plays it only while its
  // sound is on, and passes it on only then.
  virtual void sound(fieldsound) {}
  virtual void cell(const cellevent&) {}
  virtual void special(const specialevent&) {}
  virtual void points(const pointsevent&) {}
  virtual void message(const messageevent&) {}
  // A frame step found no effect running and no zombie to throw: music that
  // has ended may start again (quieter in the tutorial).
  virtual void rest(bool /*tutorial*/) {}
};
