// Whose a press is in a versus match: the two players' keys, and the controllers that took a side.
#pragma once

#include <array>
#include <optional>

#include "app/controlbindings.h"
#include "app/keypress.h"

// Player 1 plays the left-hand well, player 2 (or the computer) the right-hand one.
// Against the computer both keyboard sets play the left side, so a lone player
// keeps whichever hand they like; a controller nobody seated plays it too.
class versusinput {
 public:
  struct target {
    int side;
    controlbindings::control what;
    bool operator==(const target&) const = default;
  };

  // A new match: humans is 1 against the computer, 2 for two players; every seat is free.
  void reset(int humans);
  // A controller pressed Start on the versus page: it takes the first free side. False when it
  // has a side already or none is free.
  bool seat(int controller);
  // The controller that plays side, or 0.
  int controllerof(int side) const { return seats[static_cast<std::size_t>(side)]; }
  int humanplayers() const { return humans; }

  // The side and the control a press in a match stands for; nothing for a press of no play key.
  // p1 and p2 are the versus players' keys, buttons every controller's.
  std::optional<target> of(const keypress& p, const controlbindings& p1, const controlbindings& p2,
                           const controlbindings& buttons) const;

 private:
  std::optional<int> sideofcontroller(int controller) const;

  int humans = 1;
  std::array<int, 2> seats{};
};
