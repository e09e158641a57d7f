// The pause: the game's score over the background, and the keys that resume or leave it.
#pragma once

#include <optional>
#include <vector>

#include "app/controlbindings.h"
#include "app/gamedefs.h"
#include "app/player.h"
#include "app/screen.h"
#include "app/screencontext.h"

class pausescreen : public screen {
 public:
  pausescreen(screencontext context, const std::vector<player>& players) : ctx(std::move(context)), players(players) {}

  // Escape leaves the game for the title.
  static screenmove::outcome escape(const screenmove::position& at);
  // The pause key (bound: the action the key is bound to) resumes the game.
  static std::optional<screenmove::outcome> key(const screenmove::position& at,
                                                std::optional<controlbindings::control> bound);
  // The controller's pause button is the pause key; A and Start do nothing here.
  static int padkey(int padcode, const controlbindings& keys, const controlbindings& buttons);

  int state() const override { return PAUSED; }
  void draw(const screenmove::position& at, float sf) override;
  bool still(const screenmove::position& /*at*/) const override { return true; }

 private:
  screencontext ctx;
  const std::vector<player>& players;
};
