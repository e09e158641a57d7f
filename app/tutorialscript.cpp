// The tutorial's script table and the actions its steps perform on the field.
#include "app/tutorialscript.h"

#include "game/fieldrules.h"

namespace tutorialscript {
namespace {

// The texts are templates: the screen fills in the keys or buttons the player uses as it draws them
// (prompttext::fill), and with the default keys they read as written here without the braces.
const char* const rotate1 = "Rotate the balls with";
const char* const rotate2 = "     {turn:space} or '{turnback:B}'    ";

// Pairs come in at the top and are steered as a player would: first slowly, one key at a time,
// then the quick combo build-up of the steps 15 to 40, and at last a long wait to watch it burst.
const Step script[STEPS] = {
    {200, Step::speedup04, " Welcome to the tutorial ! !", nullptr},
    {200, Step::right, "    Use {moves:the arrow-keys} to  ", "  control the falling blobs"},
    {90, Step::left, "        {right:Right}", nullptr},
    {90, Step::stepdown, "        {left:Left}", nullptr},
    {10, Step::stepdown, "        {down:Down}", nullptr},
    {10, Step::stepdown, "        {down:Down}", nullptr},
    {10, Step::stepdown, "        {down:Down}", nullptr},
    {10, Step::stepdown, "        {down:Down}", nullptr},
    {10, Step::stepdown, "        {down:Down}", nullptr},
    {10, Step::stepdown, "        {down:Down}", nullptr},
    {12, Step::stepdown, "        {down:Down}", nullptr},
    {12, Step::stepdown, "        {down:Down}", nullptr},
    {12, Step::stepdown, "        {down:Down}", nullptr},
    {350, Step::pair22, "     Connect 4 balls of   ", "  same color to get points"},
    {200, Step::drop, "     Use {drop:the up-key},   ", "  if you've got no time"},
    {200, Step::speedup3pair12, " The big points are made", "  through combos! Look:"},
    {20, Step::stepdown, rotate1, rotate2},
    {20, Step::turn, rotate1, rotate2},
    {20, Step::right, rotate1, rotate2},
    {20, Step::right, rotate1, rotate2},
    {20, Step::drop, rotate1, rotate2},
    {20, Step::pair12, rotate1, rotate2},
    {20, Step::stepdown, rotate1, rotate2},
    {20, Step::turn, rotate1, rotate2},
    {20, Step::right, rotate1, rotate2},
    {20, Step::drop, rotate1, rotate2},
    {20, Step::pair12, rotate1, rotate2},
    {20, Step::stepdown, rotate1, rotate2},
    {20, Step::turn, rotate1, rotate2},
    {20, Step::drop, rotate1, rotate2},
    {20, Step::pair22, rotate1, rotate2},
    {20, Step::stepdown, rotate1, rotate2},
    {20, Step::right, rotate1, rotate2},
    {30, Step::turn, rotate1, rotate2},
    {20, Step::droppair21, nullptr, nullptr},
    {20, Step::turn, nullptr, nullptr},
    {20, Step::turn, nullptr, nullptr},
    {20, Step::turn, nullptr, nullptr},
    {20, Step::right, nullptr, nullptr},
    {20, Step::droppair24, nullptr, nullptr},
    {20, Step::turn, nullptr, nullptr},
    {550, Step::none, "And now watch this:", nullptr},
};

void act(Step::Action action, fieldrules& field) {
  switch (action) {
    case Step::none: break;
    case Step::speedup04:
      field.speedup(0.4f);
      field.throwpairT(2, 2);
      break;
    case Step::pair22: field.throwpairT(2, 2); break;
    case Step::right: field.move(1); break;
    case Step::left: field.move(2); break;
    case Step::stepdown: field.move(0); break;
    case Step::drop: field.down(); break;
    case Step::speedup3pair12:
      field.speedup(3.0f);
      field.throwpairT(1, 2);
      break;
    case Step::pair12: field.throwpairT(1, 2); break;
    case Step::turn: field.rotate(); break;
    case Step::droppair21:
      field.down();
      field.throwpairT(2, 1);
      break;
    case Step::droppair24:
      field.down();
      field.throwpairT(2, 4);
      break;
  }
}

}  // namespace

const Step& at(int step) { return script[step]; }

const Step* advance(int& step, float& time, fieldrules& field) {
  if (step < 0 || step >= STEPS) return nullptr;
  const Step& shown = script[step];
  if (time > shown.wait) {
    ++step;
    time = 0;
    act(shown.action, field);
  }
  return &shown;
}

}  // namespace tutorialscript
