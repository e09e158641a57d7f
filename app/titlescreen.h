// The title: the game's picture, the menu and its keys.
#pragma once

#include <optional>

#include "app/gamedefs.h"
#include "app/screen.h"
#include "app/screencontext.h"

class titlescreen : public screen {
 public:
  // New Game, Versus, Highscores, Tutorial, Credits, Options, Quit.
  static constexpr int ENTRIES = 7;

  explicit titlescreen(screencontext context) : ctx(std::move(context)) {}

  // Enter opens the marked entry's screen; Escape ends the program.
  static screenmove::outcome enter(const screenmove::position& at);
  static screenmove::outcome escape(const screenmove::position& at);
  // Down and Up move the marker, wrapping round; nothing for the other keys.
  static std::optional<screenmove::outcome> key(const screenmove::position& at, int key);
  // The controller as the menus have it, but Back does nothing: only the Quit entry ends the program.
  static int padkey(int padcode);

  int state() const override { return TITLE; }
  void draw(const screenmove::position& at, float sf) override;

 private:
  screencontext ctx;
};
