// A versus round's result over the frozen wells: who won it, the rounds and the scores, then the match's winner.
#pragma once

#include <string>
#include <vector>

#include "app/gamedefs.h"
#include "app/player.h"
#include "app/screen.h"
#include "app/screencontext.h"
#include "app/versusshown.h"

class versusscreen;

class roundoverscreen : public screen {
 public:
  // match draws the wells and holds what is shown; players give the scores. Both are the application's.
  roundoverscreen(screencontext context, versusscreen& match, const std::vector<player>& players)
      : ctx(std::move(context)), match(match), players(players) {}

  // Enter: the next round, or after the deciding round (matchover) back to the title.
  static screenmove::outcome enter(const screenmove::position& at, bool matchover);
  // Escape leaves the match for the title.
  static screenmove::outcome escape(const screenmove::position& at);

  // The lines the screen shows, top to bottom, for what shown holds and the sides' scores.
  static std::vector<std::string> lines(const versusshown& shown, int leftscore, int rightscore);

  int state() const override { return ROUNDOVER; }
  bool wide() const override { return true; }
  void draw(const screenmove::position& at, float sf) override;
  bool still(const screenmove::position& /*at*/) const override { return true; }

 private:
  screencontext ctx;
  versusscreen& match;
  const std::vector<player>& players;
};
