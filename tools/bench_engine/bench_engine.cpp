// Frame costs of sprites, text and the bloom beside a bare frame, and memory over window re-creation.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/controlbindings.h"
#include "app/gamedefs.h"
#include "app/gamesettings.h"
#include "app/player.h"
#include "app/playscreen.h"
#include "app/savenotice.h"
#include "app/versusscreen.h"
#include "benchsupport/benchstage.h"
#include "engine/kx_2d_effects.h"
#include "engine/kx_2d_opengl.h"
#include "engine/kx_2d_quads.h"
#include "engine/kx_2d_sprite.h"
#include "engine/kx_2d_writer.h"
#include "game/fielddefs.h"
#include "game/fieldposition.h"
#include "game/gamefield.h"
#include "particles/kx_2d_particlemanager.h"
#include "persist/hscore.h"
#include "platform/sdlwindowsystem.h"
#include "services/kx_random.h"

namespace {

// The pictures of a play frame, loaded as the game loads them.
struct PlayScene {
  PlayScene() {
    kx_2d_opengl::loadlineartexture(&bg, "tex/bg.tga");
    kx_2d_opengl::loadlineartexture(&title, "tex/title.tga");
    kx_2d_opengl::loadlineartexture(&dial, "tex/kxm.tga");
    for (const char* sheet : {"tex/redblob.tga", "tex/yellowblob.tga", "tex/blueblob.tga"})
      blobs.push_back(std::make_unique<kx_2d_sprite>(sheet, 32, 32, 4, ANIMATION, true));
    for (const char* sheet : {"tex/zombieblob.tga", "tex/uniblob.tga", "tex/sweapon.tga"})
      blobs.push_back(std::make_unique<kx_2d_sprite>(sheet, 32, 32, 1, ANIMATION, false));
    blobs.push_back(std::make_unique<kx_2d_sprite>("tex/panik.tga", 32, 32, 2, 18, true));
  }
  ~PlayScene() {
    kx_2d_opengl::releasetexture(&bg);
    kx_2d_opengl::releasetexture(&title);
    kx_2d_opengl::releasetexture(&dial);
  }

  void background() const { kx_2d_opengl::drawimage2d(&bg, 0, 0, 800, 600, 0, 0, 512, 512, 1, 1, 1, 1, 0); }

  // A full well: 18 x 17 blobs of the three colours, every sheet advancing once per frame.
  void field(float speedfactor) {
    for (int row = 0; row < FH; ++row)
      for (int column = 0; column < FW; ++column) {
        kx_2d_sprite& blob = *blobs[(row + column) % 3];
        blob.setLine((row * 7 + column) % 16);
        const bool first = row == 0 && column < 3;
        blob.draw(FIELDX + 32 * column, 540 - 32 * row, 32, 32, first ? speedfactor : 0.0f, 0.99f, 1, 1, 1);
      }
  }

  void text() {
    for (int line = 0; line < 40; ++line)
      font.print(10, 5 + 14 * line, "level: 12   points: 1234567   AC", 1, 1, 1, 1, 1);
  }

  Texture bg, title, dial;
  std::vector<std::unique_ptr<kx_2d_sprite>> blobs;
  kx_2d_writer font{"tex/font.tga", 9, 1};
  kx_2d_writer fontbig{"tex/fontbig.tga", 17, 2};
};

// The reference: clear, the background picture over the whole screen, swap.
void BM_BareFrame(benchmark::State& state) {
  if (!bench::prepare(state)) return;
  PlayScene scene;
  for (auto _ : state) {
    kx_2d_opengl::clearscreen();
    scene.background();
    bench::stage().gl.swapbuffer();
  }
}
BENCHMARK(BM_BareFrame)->UseRealTime()->Unit(benchmark::kMillisecond);

// The background, then (argument) 1: 306 blob sprites, 2: 40 lines of small text, 3: both.
void BM_SpritesAndText(benchmark::State& state) {
  if (!bench::prepare(state)) return;
  PlayScene scene;
  const bool sprites = (state.range(0) & 1) != 0;
  const bool text = (state.range(0) & 2) != 0;
  for (auto _ : state) {
    scene.background();
    if (sprites) scene.field(1.0f);
    if (text) scene.text();
    bench::stage().gl.swapbuffer();
  }
}
BENCHMARK(BM_SpritesAndText)->Arg(3)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);

// The play frame with the glow: the field drawn small and copied, the background, the field
// again, the eight glow passes. Argument: glow x 10 (20 just after scoring, 0 once it faded).
void BM_BloomFrame(benchmark::State& state) {
  if (!bench::prepare(state)) return;
  PlayScene scene;
  kx_2d_effects effects;
  const float glow = static_cast<float>(state.range(0)) / 10.0f;
  for (auto _ : state) {
    kx_2d_opengl::clearscreen();
    effects.setBloom(true);
    effects.startbloomdraw();
    scene.field(1.0f);
    effects.applybloom(1.0f);
    effects.stopbloomdraw();
    scene.background();
    scene.field(0.0f);
    effects.drawbloom2(glow, glow / 10.0f);
    bench::stage().gl.swapbuffer();
  }
}
BENCHMARK(BM_BloomFrame)->Arg(20)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);

long residentkb() {
  long pages = 0, resident = 0;
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  if (statm == nullptr) return 0;
  if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
  std::fclose(statm);
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The full-screen switch: window and context re-created, every picture, font and the glow made
// again, one frame drawn. Reports the resident memory gained over the timed re-creations.
void BM_RecreateWindow(benchmark::State& state) {
  if (!bench::prepare(state)) return;
  kx_2d_opengl& gl = bench::stage().gl;
  auto cycle = [&gl]() {
    gl.KillGLWindow();
    kx_2d_opengl::setwindowsystem(&platform::sdlwindowsystem());
    gl.CreateGLWindow(VERSIONTITLE, 800, 600, 24);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    PlayScene scene;
    kx_2d_effects effects;
    effects.setBloom(true);
    scene.background();
    scene.field(1.0f);
    scene.text();
    effects.drawbloom2(2.0f, 0.2f);
    gl.swapbuffer();
  };
  for (int i = 0; i < 10; ++i) cycle();  // driver caches settle first
  const long before = residentkb();
  for (auto _ : state) cycle();
  const long after = residentkb();
  state.counters["rss_before_kb"] = static_cast<double>(before);
  state.counters["rss_growth_kb"] = static_cast<double>(after - before);
  state.counters["live_textures"] = kx_2d_opengl::livetextures();
}
BENCHMARK(BM_RecreateWindow)->Iterations(100)->UseRealTime()->Unit(benchmark::kMillisecond);

// A new game in the same window: the field's sprites, fonts and dial made and released again.
// Reports the textures left over and the resident memory gained.
void BM_NewGameResources(benchmark::State& state) {
  if (!bench::prepare(state)) return;
  const int textures = kx_2d_opengl::livetextures();
  auto game = []() {
    PlayScene scene;
    scene.field(1.0f);
    scene.text();
    bench::stage().gl.swapbuffer();
  };
  // The driver frees a picture only after the frame that drew it, and the allocator keeps its
  // high-water mark: the first few hundred games set that mark.
  for (int i = 0; i < 300; ++i) game();
  const long before = residentkb();
  for (auto _ : state) game();
  state.counters["rss_growth_kb"] = static_cast<double>(residentkb() - before);
  state.counters["textures_left"] = kx_2d_opengl::livetextures() - textures;
}
BENCHMARK(BM_NewGameResources)->Iterations(500)->UseRealTime()->Unit(benchmark::kMillisecond);

// What the screens share, made as the application makes it, for the play and versus screens.
struct ScreenScene {
  ScreenScene() {
    kx_2d_opengl::loadlineartexture(&bg, "tex/bg.tga");
    kx_random::rules().seed(7);
  }
  ~ScreenScene() { kx_2d_opengl::releasetexture(&bg); }
  screencontext context() {
    return {kx_2d_opengl::current(),
            font,
            fontbig,
            bg,
            title,
            settings,
            scores,
            keys,
            buttons,
            notice,
            notice,
            menuparticles,
            [](const char* text) { return std::string(text); },
            [] { return false; }};
  }
  // A player whose well stands half full, its pair falling.
  void addplayer() {
    players.emplace_back(std::make_unique<gamefield>(kx_2d_opengl::current()), player::source::keyboardandcontroller);
    restart(players.back());
  }
  static void restart(player& p) {
    fieldposition at(p.field->rules().state());
    at.layout({"Z.......YY......", "ZR..B..BYY....RR.Z", "RRYYBBZZUYBYRRBBYZ", "YBRYBRZYBRUYBRYBZR"});
    at.pair.setpos(SPAWNX, SPAWNROW);
    at.pair.setcolor1(RED);
    at.pair.setcolor2(BLUE);
    at.pairactive = true;
    p.field->rules().setposition(at);
  }

  Texture bg, title;
  std::unique_ptr<kx_2d_writer> font = std::make_unique<kx_2d_writer>("tex/font.tga", 9, 1);
  std::unique_ptr<kx_2d_writer> fontbig = std::make_unique<kx_2d_writer>("tex/fontbig.tga", 16, 2);
  gamesettings settings;
  std::unique_ptr<hscore> scores;
  controlbindings keys;
  controlbindings buttons{controlbindings::device::pad};
  savenotice notice;
  std::unique_ptr<kx_2d_particlemanager> menuparticles;
  std::unique_ptr<kx_2d_effects> effects;
  std::vector<player> players;
  versusshown shown;
};

// A frame of play as the game shows it (the rules' step, the screen, drawn only where it
// changed) at effect level 1 in the 800 x 600 window. Argument: 0 the one-player screen, 1 the
// versus screen with two wells. Every 200 frames the wells start again from the same position.
void BM_PlayScreenFrame(benchmark::State& state) {
  if (!bench::prepare(state)) return;
  kx_2d_opengl::setpartialredraw(true);
  ScreenScene scene;
  scene.settings.eyecandy = 1;
  const bool versus = state.range(0) == 1;
  scene.addplayer();
  if (versus) scene.addplayer();
  std::unique_ptr<screen> shown;
  const bool alt = false;
  if (versus) {
    scene.shown.waiting = {3, 9};
    shown = std::make_unique<versusscreen>(scene.context(), scene.players, scene.effects, scene.shown);
  } else {
    shown = std::make_unique<playscreen>(scene.context(), scene.players, scene.effects, alt);
  }
  for (player& p : scene.players) p.field->setOptions(false, false, 1);
  int frame = 0;
  kx_2d_opengl::current().quads().resetstats();
  for (auto _ : state) {
    if (++frame % 200 == 0)
      for (player& p : scene.players) ScreenScene::restart(p);
    for (player& p : scene.players) p.field->tick(1.0f);
    kx_2d_opengl::current().setwideview(shown->wide());
    shown->draw({shown->state(), 0, 0}, 1.0f);
    bench::stage().gl.swapbuffer();
  }
  // How much of each frame was drawn again: partial frames, and game pixels per frame.
  const kx_2d_quads::Stats drawn = kx_2d_opengl::current().quads().stats();
  state.counters["partial"] = static_cast<double>(drawn.partial) / std::max(1, drawn.frames);
  state.counters["redrawn_px"] = static_cast<double>(drawn.redrawn) / std::max(1, drawn.frames);
  state.counters["quads"] = static_cast<double>(drawn.quads) / std::max(1, drawn.frames);
  state.counters["batches"] = static_cast<double>(drawn.batches) / std::max(1, drawn.frames);
  state.counters["switches"] = static_cast<double>(drawn.switches) / std::max(1, drawn.frames);
  kx_2d_opengl::current().setwideview(false);
  kx_2d_opengl::setpartialredraw(false);
}
BENCHMARK(BM_PlayScreenFrame)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
