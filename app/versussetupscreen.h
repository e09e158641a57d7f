// The versus page: the opponent, the rounds to win and Start, both players' keys and the record.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/controlbindings.h"
#include "app/gamedefs.h"
#include "app/screen.h"
#include "app/screencontext.h"

class versussetupscreen : public screen {
 public:
  // The page reads the versus players' keys, the keys' names and the controller seated on each
  // side (seat: 0 for none) from these at every frame.
  versussetupscreen(screencontext context, const controlbindings& player1, const controlbindings& player2,
                    std::function<std::string(int)> keylabel, std::function<int(int side)> seat)
      : ctx(std::move(context)),
        player1(player1),
        player2(player2),
        keylabel(std::move(keylabel)),
        seat(std::move(seat)) {}

  // What the page says of the controllers: who took a side with Start, or how to take one.
  static std::string seatsline(int left, int right);

  // Enter changes the marked choice and saves, or on Start begins a match; Escape goes back to the
  // title, the choices kept.
  static screenmove::outcome enter(const screenmove::position& at);
  static screenmove::outcome escape(const screenmove::position& at);
  // Down and Up move the marker; Left and Right change the marked choice.
  static std::optional<screenmove::outcome> key(const screenmove::position& at, int key);

  // The opponent as the page names it: "Computer 1" to "Computer 4", or "Player 2".
  static std::string opponentname(int opponent);

  int state() const override { return VERSUSSETUP; }
  bool clears() const override { return true; }
  void draw(const screenmove::position& at, float sf) override;
  bool still(const screenmove::position& /*at*/) const override { return true; }

 private:
  // Both players' keys in a small table; secondplays: player 2 is the opponent.
  void drawkeys(bool secondplays) const;
  // Matches won and lost against each strength of the computer.
  void drawrecord() const;
  void drawseats() const;

  screencontext ctx;
  const controlbindings& player1;
  const controlbindings& player2;
  std::function<std::string(int)> keylabel;
  std::function<int(int side)> seat;
};
