// A versus match as the application plays it: its rounds, the round in hand, the computer's inputs, what is shown.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/gamesettings.h"
#include "app/player.h"
#include "app/versusshown.h"
#include "game/opponent.h"
#include "game/versusmatch.h"
#include "game/versusround.h"

// The application makes the two players' wells afresh for every round and
// hands them here; the match steps them, lets the computer play its side and
// keeps what the versus screens show.
class versusgame {
 public:
  // A new match, first to roundstowin rounds; opponentkind is gamesettings::PLAYER2 or a strength
  // from opponent::WEAKEST to opponent::STRONGEST, who then plays the right-hand side.
  void start(int opponentkind, int roundstowin, std::uint32_t seed);
  // The next round on the players' fresh wells (the left side's first); players must outlive it.
  void newround(std::vector<player>& players);
  // One frame of the round: both wells step, a scoring side's glow is lit, then the computer
  // gives its input. True when the round ended in this frame.
  bool step(std::vector<player>& players, float dt);

  bool playing() const { return round != nullptr && !round->over(); }
  bool matchover() const { return match.over(); }
  // 0 or 1 once the match is over.
  int matchwinner() const { return match.winner(); }
  // The computer's strength, or gamesettings::PLAYER2 when two people play.
  int computer() const { return opponentkind; }
  const versusshown& shown() const { return view; }
  // The round in hand, to read.
  const versusround* current() const { return round.get(); }

 private:
  versusmatch match;
  std::unique_ptr<versusround> round;
  std::optional<opponent> computerplayer;
  int opponentkind = gamesettings::PLAYER2;
  std::uint32_t matchseed = 1;
  versusshown view;
};
