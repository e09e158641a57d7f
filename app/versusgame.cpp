// The application's match: rounds on fresh wells, the exchange's waiting zombies shown, the computer's side played.
#include "app/versusgame.h"

#include "app/versussetupscreen.h"
#include "game/fieldaction.h"
#include "game/gamefield.h"

namespace {

// A scoring step lights its side's glow as in one-player play.
constexpr float GLOWSTART = 2.0f;
// The computer's seed is drawn from the round's, apart from the wells' streams.
constexpr std::uint32_t COMPUTERSALT = 0x9E3779B9u;

}  // namespace

void versusgame::start(int kind, int roundstowin, std::uint32_t seed) {
  opponentkind = kind;
  matchseed = seed;
  match = versusmatch(seed, roundstowin);
  round.reset();
  computerplayer.reset();
  view = versusshown();
  view.names = {"Player 1", versussetupscreen::opponentname(kind)};
  view.roundstowin = match.getroundstowin();
}

void versusgame::newround(std::vector<player>& players) {
  const std::uint32_t seed = match.roundseed();
  // The wells draw from the round's streams: the old round goes before the new one is made.
  round.reset();
  round = std::make_unique<versusround>(players[0].field->rules(), players[0].score, players[1].field->rules(),
                                        players[1].score, seed);
  if (opponentkind != gamesettings::PLAYER2) computerplayer.emplace(seed ^ COMPUTERSALT, opponentkind);
  view.waiting = {0, 0};
  view.roundwinner = DRAW;
}

bool versusgame::step(std::vector<player>& players, float dt) {
  if (!playing()) return false;
  const versusround::frame frame = round->step(dt);
  for (int side = 0; side < 2; ++side) {
    if (frame.scored[static_cast<std::size_t>(side)]) players[static_cast<std::size_t>(side)].glow = GLOWSTART;
    view.waiting[static_cast<std::size_t>(side)] = round->exchange().waiting(side);
  }
  if (frame.over) {
    match.roundover(frame.winner);
    view.roundwinner = frame.winner;
    view.roundswon = {match.wins(0), match.wins(1)};
    view.matchover = match.over();
    return true;
  }
  if (computerplayer) {
    fieldrules& right = players[1].field->rules();
    if (const std::optional<fieldaction> input = computerplayer->act(right)) apply(right, *input);
  }
  return false;
}
