// Costs of particle preset loads (with their write-back) and of particle manager frames, next to a bare frame.
//
// Run under Xvfb from any folder:
//   xvfb-run -a -s "-screen 0 800x600x24 -nolisten tcp" build/tools/bench_particles/bench_particles
// It works on a copy of the data tree's gfx/ and tex/ in a scratch folder, so
// the write-back of every load touches only the copy.
#include <GL/gl.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "benchsupport/benchstage.h"
#include "engine/kx_2d_opengl.h"
#include "game/fielddefs.h"
#include "particles/kx_2d_particlemanager.h"
#include "persist/configfile.h"

namespace fs = std::filesystem;

namespace {

const char* const kPreset = "gfx/blobexplode.prt";

bool prepare(benchmark::State& state) {
  if (!bench::prepare(state)) return false;
  if (!fs::exists(kPreset)) {
    state.SkipWithError("gfx/blobexplode.prt is not in the data tree");
    return false;
  }
  return true;
}

int load(kx_2d_particlemanager& manager, float duration) {
  return manager.load(kPreset, 300, 300, duration, 1, 0, 0, -1, 0, 1);
}

void BM_BareFrame(benchmark::State& state) {
  if (!prepare(state)) return;
  for (auto _ : state) {
    kx_2d_opengl::clearscreen();
    bench::stage().gl.swapbuffer();
  }
}
BENCHMARK(BM_BareFrame)->UseRealTime()->Unit(benchmark::kMillisecond);

// One load with its write-back; every 60 loads the manager is emptied untimed.
void BM_Load(benchmark::State& state) {
  if (!prepare(state)) return;
  kx_2d_particlemanager manager;
  for (auto _ : state) {
    if (manager.getenginecount() >= 60) {
      state.PauseTiming();
      manager.unloadall();
      state.ResumeTiming();
    }
    benchmark::DoNotOptimize(load(manager, PLIFE));
  }
  state.counters["throwers_per_load"] = 0;
  manager.unloadall();
  state.counters["throwers_per_load"] = load(manager, PLIFE) + 1;
}
BENCHMARK(BM_Load)->UseRealTime()->Unit(benchmark::kMicrosecond);

// A step that clears 20 blobs: 20 loads, then their throwers leave again.
void BM_Clear20Blobs(benchmark::State& state) {
  if (!prepare(state)) return;
  kx_2d_particlemanager manager;
  for (auto _ : state) {
    for (int blob = 0; blob < 20; ++blob) load(manager, PLIFE);
    manager.unloadall();
  }
}
BENCHMARK(BM_Clear20Blobs)->UseRealTime()->Unit(benchmark::kMillisecond);

// The reading and writing of one preset or key file, without a thrower.
void BM_KeyFileRoundTrip(benchmark::State& state) {
  if (!prepare(state)) return;
  std::string keyfile;
  {
    ConfigFile preset(kPreset, "=", "#", "EndConfigFile");
    keyfile = preset.read<std::string>("file1", "");
  }
  for (auto _ : state) {
    ConfigFile keys(keyfile, "=", "#", "EndConfigFile");
    benchmark::DoNotOptimize(keys.read<double>("speed", 1.0));
  }
}
BENCHMARK(BM_KeyFileRoundTrip)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Frames of a manager whose throwers run for their whole timed life (PLIFE
// frames), loaded afresh (untimed) whenever they have expired. A frame is
// the screen clear, the manager's draw and the swap, as in the game.
void BM_DrawFrame(benchmark::State& state) {
  if (!prepare(state)) return;
  const int wanted = static_cast<int>(state.range(0));
  kx_2d_particlemanager manager;
  long long drawn = 0;
  long long frames = 0;
  int throwers = 0;
  for (auto _ : state) {
    if (manager.getenginecount() == 0) {
      state.PauseTiming();
      while (manager.getenginecount() < wanted && load(manager, PLIFE) >= 0) {
      }
      throwers = manager.getenginecount();
      state.ResumeTiming();
    }
    kx_2d_opengl::clearscreen();
    manager.draw(0, 0, 1.0f);
    bench::stage().gl.swapbuffer();
    for (int slot = 0; slot < manager.getenginecount(); ++slot) {
      drawn += manager.getengine(slot).getdrawn();
    }
    ++frames;
  }
  state.counters["throwers"] = throwers;
  state.counters["particles_per_frame"] = frames ? static_cast<double>(drawn) / frames : 0;
}
BENCHMARK(BM_DrawFrame)->Arg(20)->Arg(63)->UseRealTime()->Unit(benchmark::kMillisecond);

// Resident memory in kilobytes, from /proc.
long residentkb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Thousands of effects started and expired, as in a long game: resident
// memory and live textures after them, against a warmed-up start.
void BM_ThousandsOfLoads(benchmark::State& state) {
  if (!prepare(state)) return;
  kx_2d_particlemanager manager;
  // Frames as the game makes them: without a swap the GL driver keeps
  // queueing, which would look like a leak.
  auto frame = [&] {
    kx_2d_opengl::clearscreen();
    manager.draw(0, 0, 1.0f);
    bench::stage().gl.swapbuffer();
  };
  auto effects = [&](int count) {
    for (int effect = 0; effect < count; ++effect) {
      load(manager, 5);
      frame();
    }
    while (manager.getenginecount() > 0) frame();
  };
  effects(200);
  const long before = residentkb();
  const int texturesbefore = kx_2d_opengl::livetextures();
  for (auto _ : state) effects(5000);
  state.counters["rss_growth_kb"] = static_cast<double>(residentkb() - before);
  state.counters["textures_left"] = kx_2d_opengl::livetextures() - texturesbefore;
}
BENCHMARK(BM_ThousandsOfLoads)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
