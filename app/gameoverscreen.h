// Game over: the result, the name entry when it is listed, fireworks, and the keys that leave it.
#pragma once

#include <vector>

#include "app/gamedefs.h"
#include "app/nameentry.h"
#include "app/player.h"
#include "app/screen.h"
#include "app/screencontext.h"

class gameoverscreen : public screen {
 public:
  // entry is the name being entered; the name entry's own keys are read as they come.
  gameoverscreen(screencontext context, const std::vector<player>& players, const nameentry& entry)
      : ctx(std::move(context)), players(players), entry(entry) {}

  // Enter keeps a listed result under the name entered; Escape keeps it too, under the name
  // shown, and leaves an unlisted one for the title.
  static screenmove::outcome enter(const screenmove::position& at);
  static screenmove::outcome escape(const screenmove::position& at);

  int state() const override { return GAMEOVER; }
  void draw(const screenmove::position& at, float sf) override;
  // The fireworks of a listed result move.
  bool still(const screenmove::position& at) const override { return !at.listed; }

 private:
  // The name under its line; a controller's marked place in yellow.
  void drawname();

  screencontext ctx;
  const std::vector<player>& players;
  const nameentry& entry;
};
