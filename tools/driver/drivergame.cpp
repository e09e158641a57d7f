// The play frame of a driven game: field step, scoring and levels, drawing, checks, then the keys for the next frame.
#include "drivergame.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "fieldcheck.h"
#include "game/gamefield.h"
#include "game/scorekeeper.h"
#include "replayfile.h"
#include "services/kx_random.h"

namespace {

// Counts the special effects by the samples the field plays for them.
class specialcounter : public fieldobserver {
 public:
  explicit specialcounter(gamesummary& summary) : summary(summary) {}
  void sound(fieldsound s) override {
    if (s == fieldsound::fireball) ++summary.fireballs;
    if (s == fieldsound::zombiekill) ++summary.zombiekills;
    if (s == fieldsound::icing) ++summary.icings;
  }

 private:
  gamesummary& summary;
};

}  // namespace

bool drivergame::play(keysource& input, replayfile* record) {
  constexpr float step = 1.0f;  // a fixed time step: one nominal frame
  result = gamesummary();
  result.seed = settings.seed;
  problem.clear();
  if (record) record->setseed(settings.seed);

  // The field draws its first pairs when made; the particles' stream is
  // reseeded too, so that a game looks the same every time it is played.
  kx_random::rules().seed(settings.seed);
  kx_random::particles().seed(settings.seed);
  gamefield field;
  // Samples are what tells the specials apart; the output is SDL's silent
  // one unless the caller chose another to listen to a game in real time.
  field.setOptions(true, settings.realtime, settings.eyecandy);
  specialcounter counter(result);
  field.setobserver(&counter);
  scorekeeper score;
  fieldcheck check;
  std::vector<driverkey> keys;

  auto press = [&](int frame) {
    keys.clear();
    input.keys(frame, field, keys);
    for (driverkey key : keys) {
      if (key == driverkey::panic && field.getpanikready()) ++result.panics;
      presskey(field, key);
      if (record) record->add(frame, key);
    }
  };

  press(0);
  int frame = 0;
  const auto start = std::chrono::steady_clock::now();
  while (true) {
    ++frame;
    if (settings.realtime) {
      std::this_thread::sleep_until(start + std::chrono::microseconds(1000000LL * frame / 60));
    }
    // As in the application: the frame that finds the field full still runs whole.
    const bool over = field.endofspace();
    const int queued = field.getzombies();
    const int cleared = field.tick(step);
    result.zombies += queued - field.getzombies();
    score.afterstep(field, cleared);
    result.cascade = std::max(result.cascade, field.getmult() / 3);
    // Effects age only when drawn, and they freeze the field while they run.
    field.draw(step);
    if (settings.checks) {
      const std::string wrong = check.afterframe(field);
      if (!wrong.empty()) {
        problem = "frame " + std::to_string(frame) + ": " + wrong;
        break;
      }
    }
    if (over) break;
    if (frame >= settings.maxframes) {
      problem = "no end after " + std::to_string(frame) + " frames";
      break;
    }
    press(frame);
  }

  result.frames = frame;
  result.points = score.getpoints();
  result.level = score.getlevel();
  result.blobs = field.getblobs();
  for (int y = FH - 1; y >= 0; --y) {
    std::string row;
    for (int x = 0; x < FW; ++x) {
      const int color = field.cell(x, y).getcolor();
      row += color >= EMPTY && color <= ZOMBIE ? ".RYBUZ"[color] : '?';
    }
    result.grid.push_back(row);
  }
  field.setobserver(nullptr);
  return problem.empty();
}
