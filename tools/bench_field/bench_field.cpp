// Costs of a new field, of the rules' frame step on busy fields and of drawing a full field, next to a bare frame.
//
// Run under Xvfb from any folder:
//   xvfb-run -a -s "-screen 0 800x600x24 -nolisten tcp" build/tools/bench_field/bench_field
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "benchsupport/benchstage.h"
#include "engine/kx_2d_effects.h"
#include "engine/kx_2d_opengl.h"
#include "game/fieldposition.h"
#include "game/fieldrules.h"
#include "game/gamefield.h"
#include "services/kx_random.h"

namespace {

// A full field in which no group can burst: colours in a pattern of pairs.
std::vector<std::string> quietrows() {
  std::vector<std::string> out;
  for (int y = 0; y < FH; ++y) {
    std::string row;
    for (int x = 0; x < FW; ++x) row += "RYB"[((x / 2) + y) % 3];
    out.push_back(row);
  }
  return out;
}

// The field's own counters with the given grid and the pair active at the
// spawn row, so that a step lands it at once.
fieldposition withpair(const fieldrules& field, const std::vector<std::string>& rows) {
  fieldposition p(field.state());
  p.layout(rows);
  p.pair.setpos(8, 17);
  p.pairactive = true;
  p.mult = 0;
  return p;
}

// Effects are left out by presets that make nothing; the data tree's presets put them in.
void quietpresets() {
  for (const char* p : {"blobexplode", "colortouni", "zombieexplode", "fireball", "icing", "zombiekill"}) {
    std::FILE* f = std::fopen((std::string("gfx/") + p + ".prt").c_str(), "w");
    if (f) {
      std::fputs("files = 0\n", f);
      std::fclose(f);
    }
  }
}

// A new game as the headless driver and the tests make it: the rules alone.
void BM_NewRules(benchmark::State& state) {
  for (auto _ : state) {
    fieldrules rules;
    benchmark::DoNotOptimize(rules.getpair());
  }
}
BENCHMARK(BM_NewRules)->Unit(benchmark::kMicrosecond);

// A new game as the application makes it: the rules with their pictures,
// fonts, samples and music, all decoded (no window here: nothing uploaded).
void BM_NewGameField(benchmark::State& state) {
  bench::folder();
  for (auto _ : state) {
    gamefield field(kx_2d_opengl::current());
    benchmark::DoNotOptimize(field.getblobs());
  }
}
BENCHMARK(BM_NewGameField)->Unit(benchmark::kMillisecond);

// One frame step on a settled full field: the marking pass over every cell.
void BM_TickSettledFullField(benchmark::State& state) {
  // The pair lands in the first step; every later step finds the field
  // full and settled, which is what is measured.
  fieldrules field;
  field.setposition(withpair(field, quietrows()));
  for (auto _ : state) benchmark::DoNotOptimize(field.tick(1.0f));
}
BENCHMARK(BM_TickSettledFullField)->Unit(benchmark::kMicrosecond);

// One frame step with half the field loose and falling.
void BM_TickFalling(benchmark::State& state) {
  fieldrules field;
  fieldposition falling = withpair(field, quietrows());
  falling.zombies = 0;
  for (int x = 0; x < FW; ++x) {
    falling.heights[x] = 8;
    for (int y = 8; y < FH; ++y) {
      falling.cells[x][y].setfloat(true);
      falling.cells[x][y].sety(y);
    }
  }
  for (auto _ : state) {
    state.PauseTiming();
    field.setposition(falling);
    state.ResumeTiming();
    benchmark::DoNotOptimize(field.tick(1.0f));
  }
}
BENCHMARK(BM_TickFalling)->Unit(benchmark::kMicrosecond);

// A clearing step on a full field whose bottom rows hold four groups, 20
// blobs in all: marks, floods, score texts and the effects of every burst
// blob. Arg 0 loads presets that make nothing (each load still reads and
// checks its file), arg 1 the data tree's own effects.
void BM_TickClearing20(benchmark::State& state) {
  bench::folder();
  const bool effects = state.range(0) != 0;
  if (!effects) {
    std::filesystem::create_directories("quiet/gfx");
    std::filesystem::current_path("quiet");
    quietpresets();
  }
  long long cleared = 0;
  long long steps = 0;
  {
    gamefield field(kx_2d_opengl::current());
    auto rows = quietrows();
    rows.back() = "RRRRBBBBRRRRBBBBYY";
    const fieldposition clearing = withpair(field.rules(), rows);
    for (auto _ : state) {
      state.PauseTiming();
      field.rules().setposition(clearing);
      field.draw(1000.0f);  // headless: lets the last step's effects expire
      state.ResumeTiming();
      cleared += field.tick(1.0f);
      ++steps;
    }
  }
  if (!effects) std::filesystem::current_path("..");
  state.counters["cleared_per_step"] = steps ? static_cast<double>(cleared) / steps : 0;
}
BENCHMARK(BM_TickClearing20)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The reference: clear, the background picture over the whole screen, swap.
void BM_BareFrame(benchmark::State& state) {
  if (!bench::prepare(state)) return;
  Texture bg;
  kx_2d_opengl::loadlineartexture(&bg, "tex/bg.tga");
  for (auto _ : state) {
    kx_2d_opengl::clearscreen();
    kx_2d_opengl::drawimage2d(&bg, 0, 0, 800, 600, 0, 0, 512, 512, 1, 1, 1, 1, 0);
    bench::stage().gl.swapbuffer();
  }
  kx_2d_opengl::releasetexture(&bg);
}
BENCHMARK(BM_BareFrame)->UseRealTime()->Unit(benchmark::kMillisecond);

// A play frame's drawing: the background, then a full field of 288 blobs with
// a falling pair, its markers, the preview, dial and indicators.
void BM_DrawFullField(benchmark::State& state) {
  if (!bench::prepare(state)) return;
  Texture bg;
  kx_2d_opengl::loadlineartexture(&bg, "tex/bg.tga");
  {
    gamefield field(kx_2d_opengl::current());
    // Every cell but the spawn row, no group to burst, and a pair falling.
    auto rows = quietrows();
    rows.front() = std::string(FW, '.');
    fieldposition full(field.rules().state());
    full.layout(rows);
    field.rules().setposition(full);
    field.tick(1.0f);
    field.rules().update(1.0f);
    for (auto _ : state) {
      kx_2d_opengl::clearscreen();
      kx_2d_opengl::drawimage2d(&bg, 0, 0, 800, 600, 0, 0, 512, 512, 1, 1, 1, 1, 0);
      field.draw(1.0f);
      bench::stage().gl.swapbuffer();
    }
  }
  kx_2d_opengl::releasetexture(&bg);
}
BENCHMARK(BM_DrawFullField)->UseRealTime()->Unit(benchmark::kMillisecond);

// The busiest cascade's frames as the play frame makes them at effect level 0, 1 or 2: a full
// field whose bottom row bursts (20 blobs, four groups, their effects and score texts), each
// frame the step, the background, the field (at level 2 drawn twice with the glow's copy while
// the glow lasts) and the swap, drawn only where it changed as the game draws it, until the
// effects have run out. One iteration is the whole cascade; the counters give the frames' median
// and 99th percentile in ms of wall time.
void BM_CascadeFrames(benchmark::State& state) {
  if (!bench::prepare(state)) return;
  const int level = static_cast<int>(state.range(0));
  kx_2d_opengl::setpartialredraw(true);
  Texture bg;
  kx_2d_opengl::loadlineartexture(&bg, "tex/bg.tga");
  kx_2d_effects effects;
  std::vector<double> frames;
  {
    gamefield field(kx_2d_opengl::current());
    field.setOptions(false, false, level);
    auto rows = quietrows();
    rows.back() = "RRRRBBBBRRRRBBBBYY";
    const fieldposition clearing = withpair(field.rules(), rows);
    for (auto _ : state) {
      field.rules().setposition(clearing);
      float glow = 0.0f;
      for (int frame = 0; frame < 600 && (frame < 2 || field.geteffectcount() > 0); ++frame) {
        const auto start = std::chrono::steady_clock::now();
        if (field.tick(1.0f) > 0) glow = 2.0f;
        if (level == 2) {
          effects.setBloom(true);
          if (glow > 0) {
            kx_2d_opengl::clearscreen();
            effects.startbloomdraw();
            field.draw(1.0f);
            effects.applybloom(1.0f);
            effects.stopbloomdraw();
          } else {
            kx_2d_opengl::setdrawing(false);
            field.draw(1.0f);
            kx_2d_opengl::setdrawing(true);
          }
        }
        kx_2d_opengl::drawimage2d(&bg, 0, 0, 800, 600, 0, 0, 512, 512, 1, 1, 1, 1, 0);
        if (level == 2) {
          glow = glow > 0 ? glow - 1.0f / 30 : 0.0f;
          field.draw(0.0f);
          effects.drawbloom2(glow, glow / 10);
        } else {
          field.draw(1.0f);
        }
        bench::stage().gl.swapbuffer();
        glFinish();
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      }
    }
  }
  kx_2d_opengl::releasetexture(&bg);
  kx_2d_opengl::setpartialredraw(false);
  std::sort(frames.begin(), frames.end());
  if (frames.empty()) return;
  state.counters["frames"] = static_cast<double>(frames.size()) / state.iterations();
  state.counters["p50_ms"] = frames[frames.size() / 2];
  state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
}
BENCHMARK(BM_CascadeFrames)->Arg(0)->Arg(1)->Arg(2)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
