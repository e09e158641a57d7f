// The tutorial's timed script: how long each step waits, what it does to the field as it ends, what it says.
#pragma once

class fieldrules;

namespace tutorialscript {

struct Step {
  enum Action {
    none,
    speedup04,
    pair22,
    right,
    left,
    stepdown,
    drop,
    speedup3pair12,
    pair12,
    turn,
    droppair21,
    droppair24
  };
  float wait;  // nominal frames; the step ends once its time exceeds this
  Action action;
  const char* line1;  // text lines shown while the step lasts (templates for prompttext::fill), or nullptr
  const char* line2;
};

constexpr int STEPS = 42;

// The step's entry in the script; step must be 0 to STEPS - 1.
const Step& at(int step);

// The script's turn in a frame, after the frame's time was added to time: when the time of the current
// step exceeds its wait, that step ends (its action on the field) and the next one starts at time 0.
// Returns the step whose text this frame shows (the one current when the frame began), or nullptr
// once the script is over and the end page stands.
const Step* advance(int& step, float& time, fieldrules& field);

}  // namespace tutorialscript
