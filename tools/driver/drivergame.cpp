// The play frame of a driven game: the rules' step, scoring and levels, effects ageing, checks, then the next keys.
#include "drivergame.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "effectclock.h"
#include "engine/kx_2d_opengl.h"
#include "fieldcheck.h"
#include "game/fieldrules.h"
#include "game/gamefield.h"
#include "game/scorekeeper.h"
#include "replayfile.h"
#include "services/kx_random.h"
#include "specialcounter.h"

bool drivergame::play(keysource& input, replayfile* record) {
  constexpr float step = 1.0f;  // a fixed time step: one nominal frame
  result = gamesummary();
  result.seed = settings.seed;
  problem.clear();
  if (record) record->setseed(settings.seed);

  // The rules alone: no pictures, no particles, no sound. Their effects are
  // only counted and aged, which is all the rules ask of them.
  kx_random::rules().seed(settings.seed);
  effectclock effects;
  specialcounter counter(result, settings.realtime ? nullptr : &effects);
  // In real time the game is heard as well: the field as a player has it,
  // with its samples, its music and its own particle effects.
  std::unique_ptr<gamefield> heard;
  std::unique_ptr<fieldrules> alone;
  if (settings.realtime) {
    kx_random::particles().seed(settings.seed);
    kx_random::effects().seed(settings.seed);
    heard = std::make_unique<gamefield>(kx_2d_opengl::current());
    heard->setOptions(true, true, settings.eyecandy);
    heard->setobserver(&counter);
  } else {
    alone = std::make_unique<fieldrules>();
    alone->setobserver(&counter);
    alone->sethost(&effects);
  }
  fieldrules& field = heard ? heard->rules() : *alone;
  scorekeeper score;
  fieldcheck check;
  std::vector<driverkey> keys;

  auto press = [&](int frame) {
    keys.clear();
    input.keys(frame, field, keys);
    for (driverkey key : keys) {
      if (key == driverkey::panic && field.getpanikready()) ++result.panics;
      apply(field, key);
      if (record) record->add(frame, key);
    }
  };

  press(0);
  int frame = 0;
  const auto start = std::chrono::steady_clock::now();
  while (true) {
    ++frame;
    if (heard) std::this_thread::sleep_until(start + std::chrono::microseconds(1000000LL * frame / 60));
    // As in the application: the frame that finds the field full still runs whole.
    const bool over = field.endofspace();
    const int queued = field.getzombies();
    const int cleared = field.tick(step);
    result.zombies += queued - field.getzombies();
    score.afterstep(field, cleared);
    result.cascade = std::max(result.cascade, field.getmult() / 3);
    // Effects age as the game draws them, once a frame after the step, and
    // they freeze the field while they run.
    if (heard) {
      heard->draw(step);
    } else {
      effects.age(step);
    }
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
  if (heard) {
    heard->setobserver(nullptr);
  } else {
    alone->setobserver(nullptr);
    alone->sethost(nullptr);
  }
  return problem.empty();
}
