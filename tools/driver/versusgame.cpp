// The play frame of a driven match: the round's step of both wells, effects ageing, checks, then both sides' keys.
#include "versusgame.h"

#include <algorithm>
#include <array>
#include <vector>

#include "effectclock.h"
#include "fieldcheck.h"
#include "game/fieldaction.h"
#include "game/fieldrules.h"
#include "game/scorekeeper.h"
#include "game/versusmatch.h"
#include "game/versusround.h"
#include "replayfile.h"
#include "services/kx_random.h"
#include "specialcounter.h"

namespace {

// Draws replay a round; this many in a row is no match any more.
constexpr int MAXDRAWS = 20;

// What a side of the round needs besides its rules: its effects, which
// freeze it while they run, its observer, its score and its checks.
struct drivenside {
  effectclock effects;
  gamesummary specials;  // only the counter's target: a match reports no specials
  specialcounter counter{specials, &effects};
  fieldrules field;
  scorekeeper score;
  fieldcheck check;

  drivenside() {
    field.setobserver(&counter);
    field.sethost(&effects);
  }
  drivenside(const drivenside&) = delete;
  drivenside& operator=(const drivenside&) = delete;
  ~drivenside() {
    field.setobserver(nullptr);
    field.sethost(nullptr);
  }
};

}  // namespace

bool versusgame::play(versuskeys& input, replayfile* record) {
  result = versussummary();
  result.seed = settings.seed;
  problem.clear();
  frame = 0;
  versusmatch match(settings.seed, settings.rounds);
  result.roundstowin = match.getroundstowin();
  if (record) {
    record->setseed(settings.seed);
    record->setversus(match.getroundstowin());
  }
  // A new field draws its first colours from the rules' stream before the
  // round gives it its own: seeded, so that nothing else can reach the match.
  kx_random::rules().seed(settings.seed);
  int draws = 0;
  while (!match.over()) {
    if (!playround(input, record, match.roundsplayed() + 1, match.roundseed())) break;
    const int winner = result.rounds.back().winner;
    match.roundover(winner);
    draws = winner < 0 ? draws + 1 : 0;
    if (draws >= MAXDRAWS) {
      problem = std::to_string(draws) + " draws in a row";
      break;
    }
  }
  result.won = {match.wins(0), match.wins(1)};
  result.winner = match.winner();
  result.frames = frame;
  return problem.empty();
}

bool versusgame::playround(versuskeys& input, replayfile* record, int number, std::uint32_t seed) {
  constexpr float step = 1.0f;  // a fixed time step: one nominal frame
  std::array<drivenside, 2> sides;
  versusround round(sides[0].field, sides[0].score, sides[1].field, sides[1].score, seed);
  versussummary::round figures;
  std::vector<driverkey> keys;
  input.newround(number, seed);

  auto press = [&] {
    for (int s = 0; s < 2; ++s) {
      keys.clear();
      input.keys(s, frame, sides[s].field, keys);
      for (driverkey key : keys) {
        apply(sides[s].field, key);
        if (record) record->add(frame, key, s);
      }
    }
  };

  press();
  while (true) {
    ++frame;
    ++figures.frames;
    const versusround::frame f = round.step(step);
    for (int s = 0; s < 2; ++s) {
      drivenside& side = sides[s];
      figures.sides[s].thrown += f.thrown[s];
      figures.sides[s].cascade = std::max(figures.sides[s].cascade, side.field.getmult() / MULTSTEP);
      // Effects age as the game draws them, once a frame after the step.
      side.effects.age(step);
      const std::string wrong = settings.checks ? side.check.afterframe(side.field) : std::string();
      if (!wrong.empty()) {
        problem = "round " + std::to_string(number) + ", frame " + std::to_string(frame) + ", p" +
                  std::to_string(s + 1) + ": " + wrong;
      }
    }
    if (!problem.empty()) break;
    if (f.over) {
      figures.winner = f.winner;
      break;
    }
    if (figures.frames >= settings.maxframes) {
      problem = "round " + std::to_string(number) + ": no end after " + std::to_string(figures.frames) + " frames";
      break;
    }
    press();
  }
  const zombieexchange& x = round.exchange();
  for (int s = 0; s < 2; ++s) {
    versussummary::side& out = figures.sides[s];
    out.points = sides[s].score.getpoints();
    out.level = sides[s].score.getlevel();
    out.blobs = sides[s].field.getblobs();
    out.sent = x.sent(s);
    out.cancelled = x.cancelled(s);
    out.received = x.received(s);
  }
  result.rounds.push_back(figures);
  return problem.empty();
}
