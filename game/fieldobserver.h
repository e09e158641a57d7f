// What a game field reports as it plays: sounds, effects and texts, for tests, replays and statistics.
#pragma once

enum class fieldsound { cascade1, cascade2, cascade3, cascade4, cascade5, cascade6, cascade7, cascade8,
                        fireball, zombiekill, icing, pop, zombieland, highscore, land, alarm };

class fieldobserver {
 public:
  virtual ~fieldobserver() = default;
  // A sample the field plays (only while its sound is on).
  virtual void sound(fieldsound) {}
  // A particle effect the field starts; color is the blob colour code or 0 for the preset's own.
  virtual void effect(const char* /*preset*/, int /*x*/, int /*y*/, int /*duration*/, int /*color*/,
                      int /*delay*/) {}
  // A floating text the field shows.
  virtual void text(const char* /*text*/) {}
};
