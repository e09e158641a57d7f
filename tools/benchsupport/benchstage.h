// What the benchmarks share: a scratch copy of the data tree as working folder, and one game window.
#pragma once

#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/kx_2d_opengl.h"
#include "platform/memory.h"
#include "platform/sdlwindowsystem.h"

namespace bench {

// A scratch game folder holding a copy of the data tree, so that the
// write-back of every particle load touches only the copy.
class GameFolder {
 public:
  GameFolder() {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "wobblix-bench-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data()) == nullptr) std::abort();
    root = name.data();
    const fs::path data = WOBBLIX_RUNTIME_DIR;
    for (const char* sub : {"gfx", "tex", "snd", "mus"}) {
      if (fs::exists(data / sub)) fs::copy(data / sub, root / sub, fs::copy_options::recursive);
    }
    home = fs::current_path();
    fs::current_path(root);
  }
  ~GameFolder() {
    std::filesystem::current_path(home);
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }
  GameFolder(const GameFolder&) = delete;
  GameFolder& operator=(const GameFolder&) = delete;

 private:
  std::filesystem::path root;
  std::filesystem::path home;
};

// One 800 x 600 window with the game's GL state, for the whole run.
struct Stage {
  Stage() {
    // As the game runs: the frames' costs include how the allocator treats them.
    platform::keepfreedmemory();
    kx_2d_opengl::setwindowsystem(&platform::sdlwindowsystem());
    gl.setfullscreen(false);
    // A benchmark that draws the same frame again measures drawing it, not finding nothing changed;
    // those that play frames as the game shows them switch partial drawing on.
    kx_2d_opengl::setpartialredraw(false);
    ready = gl.CreateGLWindow("Wobblix benchmark", 800, 600, 24);
    if (ready) {
      glClearColor(0, 0, 0, 0);
      kx_2d_opengl::initstate();
    }
  }
  ~Stage() { gl.KillGLWindow(); }
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  kx_2d_opengl gl;
  bool ready = false;
};

inline GameFolder& folder() {
  static GameFolder f;
  return f;
}

inline Stage& stage() {
  static Stage s;
  return s;
}

// Enters the scratch folder and opens the window; false (with the reason
// given to the benchmark) when there is no display.
inline bool prepare(benchmark::State& state) {
  folder();
  if (!stage().ready) {
    state.SkipWithError("no window: run under a display");
    return false;
  }
  return true;
}

}  // namespace bench
