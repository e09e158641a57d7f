// One axis of an analogue stick turned into presses of its two directions, one per push.
#pragma once

namespace platform {

// A stick rests near the middle and wobbles there; a push is a press of one
// direction only once it passes the press threshold, and it is let go only when
// the stick comes back inside the smaller release threshold. The gap between the
// two (hysteresis) keeps a stick held near the threshold from chattering.
class stickaxis {
 public:
  // SDL's axis values run from -32768 to 32767.
  static constexpr int PRESS = 16000;
  static constexpr int RELEASE = 8000;

  // What a new value of the axis did: a direction let go and/or one pressed
  // (both when the stick swings from one side to the other between readings).
  // Directions: -1 the negative side (left, up), +1 the positive side, 0 none.
  struct change {
    int released = 0;
    int pressed = 0;
  };

  change feed(int value);
  // The direction held now (-1, 0 or +1).
  int held() const { return side; }
  // Lets go whatever is held, as when the controller is unplugged.
  change letgo();

 private:
  int side = 0;
};

}  // namespace platform
