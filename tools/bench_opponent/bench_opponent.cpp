// The opponent's CPU time in each frame of whole games, and how long and how well each strength plays alone.
//
//   build/tools/bench_opponent/bench_opponent [--frames GAMES] [--rounds N] [--strengths SEEDS]
//
// --frames GAMES (default 20): strength 4 plays GAMES games from seeds 1, 2, ..., N rounds
// (default 3); every call of the opponent is timed on this thread's CPU clock (the clock's own
// call, about a microsecond here, included), and the mean, the 99th percentile and the largest
// time of a frame are printed. --strengths SEEDS (default 50): each strength plays SEEDS
// games alone; the mean frames survived, points, level and longest cascade. The rules alone run
// the games, as in the headless driver, without the particle effects' pauses.
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "game/fieldaction.h"
#include "game/fieldrules.h"
#include "game/opponent.h"
#include "game/scorekeeper.h"
#include "services/kx_random.h"

namespace {

constexpr int MAXFRAMES = 2000000;

long long threadnanos() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1000000000LL + t.tv_nsec;
}

struct result {
  int frames = 0;
  int points = 0;
  int level = 0;
  int cascade = 0;
};

// One game; with times, each call of the opponent's CPU time in nanoseconds is added to it.
result play(std::uint32_t seed, int strength, std::vector<int>* times) {
  kx_random::rules().seed(seed);
  fieldrules field;
  scorekeeper score;
  opponent bot(seed, strength);
  result r;
  while (r.frames < MAXFRAMES) {
    ++r.frames;
    const bool over = field.endofspace();
    score.afterstep(field, field.tick(1.0f));
    r.cascade = std::max(r.cascade, field.getmult() / MULTSTEP);
    if (over) break;
    const long long before = times ? threadnanos() : 0;
    const std::optional<fieldaction> a = bot.act(field);
    if (times) times->push_back(static_cast<int>(threadnanos() - before));
    if (a) apply(field, *a);
  }
  r.points = score.getpoints();
  r.level = score.getlevel();
  return r;
}

// The games are the same in every round, frame for frame, so each frame's least time over the
// rounds is its own cost, without the spikes a shared machine adds to one round.
void frametimes(int games, int rounds) {
  std::vector<int> times;
  long long frames = 0;
  for (int round = 0; round < rounds; ++round) {
    std::vector<int> now;
    frames = 0;
    for (int seed = 1; seed <= games; ++seed)
      frames += play(static_cast<std::uint32_t>(seed), opponent::STRONGEST, &now).frames;
    if (times.empty()) {
      times = now;
    } else {
      for (size_t i = 0; i < times.size(); ++i) times[i] = std::min(times[i], now[i]);
    }
  }
  std::sort(times.begin(), times.end());
  long long sum = 0;
  for (int t : times) sum += t;
  const auto at = [&](double q) { return times[std::min(times.size() - 1, static_cast<size_t>(q * times.size()))]; };
  std::printf(
      "strength 4, %d games, %lld frames, least of %d rounds: CPU per frame mean %.2f us, median %.2f us, p99 %.1f us, "
      "p99.9 %.1f us, max %.1f us\n",
      games, frames, rounds, sum / 1000.0 / times.size(), at(0.5) / 1000.0, at(0.99) / 1000.0, at(0.999) / 1000.0,
      times.back() / 1000.0);
}

void strengths(int seeds) {
  std::printf("| strength | games | mean frames | median frames | mean points | mean level | longest cascade |\n");
  std::printf("|---|---|---|---|---|---|---|\n");
  for (int s = opponent::WEAKEST; s <= opponent::STRONGEST; ++s) {
    std::vector<result> all;
    for (int seed = 1; seed <= seeds; ++seed) all.push_back(play(static_cast<std::uint32_t>(seed), s, nullptr));
    double frames = 0, points = 0, level = 0;
    int cascade = 0;
    std::vector<int> lengths;
    for (const result& r : all) {
      frames += r.frames;
      points += r.points;
      level += r.level;
      cascade = std::max(cascade, r.cascade);
      lengths.push_back(r.frames);
    }
    std::sort(lengths.begin(), lengths.end());
    std::printf("| %d | %d | %.0f | %d | %.0f | %.1f | %d |\n", s, seeds, frames / seeds, lengths[lengths.size() / 2],
                points / seeds, level / seeds, cascade);
  }
}

}  // namespace

int main(int argc, char** argv) {
  int games = 0;
  int seeds = 0;
  int rounds = 3;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--frames") == 0) games = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--strengths") == 0) seeds = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--rounds") == 0) rounds = std::max(1, std::atoi(argv[i + 1]));
  }
  if (games == 0 && seeds == 0) {
    games = 20;
    seeds = 50;
  }
  if (games > 0) frametimes(games, rounds);
  if (seeds > 0) strengths(seeds);
  return 0;
}
