// One player of a game: a field, the score kept for it, and the input it answers to.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/scorekeeper.h"

class gamefield;

class player {
 public:
  // The devices a player's presses come from: one player alone answers to both; in versus each
  // side has its own.
  enum class source { keyboardandcontroller, keyboard, controller, computer };

  player(std::unique_ptr<gamefield> field, source input);
  ~player();
  player(player&&) noexcept;
  player& operator=(player&&) noexcept;
  player(const player&) = delete;
  player& operator=(const player&) = delete;

  // Whether a press of the keyboard (pad false) or of the controller (pad true) is this player's.
  bool answers(bool pad) const;
  source input() const { return from; }
  // Hands each player of players who answers to the pressing device (pad: the controller) to
  // act, in the list's order: a move or a panic goes only to the side that pressed.
  static void eachpressed(std::vector<player>& players, bool pad, const std::function<void(player&)>& act);

  std::unique_ptr<gamefield> field;
  scorekeeper score;  // points, level and the next level's threshold of this player's game
  // The play frame's glow after a scoring step, fading out.
  float glow = 0.0f;

 private:
  source from;
};
