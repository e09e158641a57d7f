// What a game field reports as it plays: sounds, effects, texts and quiet frames, for its looks, tests and replays.
#pragma once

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

// points: a clearing's score at the cell it started from; the others are fixed messages.
enum class fieldtext { points, panic, level, speedswitch };

class fieldobserver {
 public:
  virtual ~fieldobserver() = default;
  // Something that sounds. A field that shows itself plays it only while its
  // sound is on, and passes it on only then.
  virtual void sound(fieldsound) {}
  // A particle effect starts; color is the blob colour code or 0 for the
  // preset's own; x and y are screen pixels.
  virtual void effect(const char* /*preset*/, int /*x*/, int /*y*/, int /*duration*/, int /*color*/, int /*delay*/) {}
  // A floating text: its words, the points for fieldtext::points, and the
  // screen pixel it starts from.
  virtual void text(fieldtext, const char* /*text*/, int /*value*/, int /*x*/, int /*y*/) {}
  // A frame step found no effect running and no zombie to throw: music that
  // has ended may start again (quieter in the tutorial).
  virtual void rest(bool /*tutorial*/) {}
};
