// The tutorial: the field run by its script, the script's lines, its own score, and the keys that leave it.
#pragma once

#include <optional>
#include <vector>

#include "app/gamedefs.h"
#include "app/player.h"
#include "app/screen.h"
#include "app/screencontext.h"
#include "game/scorekeeper.h"

class tutorialscreen : public screen {
 public:
  // The tutorial plays on the field of the one player in players.
  tutorialscreen(screencontext context, std::vector<player>& players) : ctx(std::move(context)), players(players) {}

  // Escape and Enter go back to the title.
  static screenmove::outcome escape(const screenmove::position& at);
  static std::optional<screenmove::outcome> key(const screenmove::position& at, int key);

  // The script from its first step, with no points.
  void restart();

  int state() const override { return TUTORIAL; }
  // A frame of the tutorial: its field's step, the picture, then the script's turn, which
  // acts on the field as a step ends and tells what the frame says.
  void draw(const screenmove::position& at, float sf) override;

 private:
  // The lines of the step shown, or the end page once the script is over.
  void drawscript();

  screencontext ctx;
  std::vector<player>& players;
  // Paced by the tutorial's own levels, apart from a game's score.
  scorekeeper score{scorekeeper::variant::tutorial};
  int step = 0;
  float time = 0.0f;
};
