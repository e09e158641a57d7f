// The fixed pages of text: the credits and the end of the tutorial, each line with its font and place.
#pragma once

#include <span>

namespace screenpages {

struct Line {
  bool big;  // the big font, else the small one
  int x, y;
  const char* text;  // a template for prompttext::fill
};

// Headings in the big font, entries in the small one, on one page that does not move.
std::span<const Line> credits();

// What the tutorial leaves standing once its script is over (all small font; the
// heading is drawn in yellow, the rest white).
std::span<const Line> tutorialend();
extern const Line tutorialheading;

}  // namespace screenpages
