// Fuzzes the particle preset loader with its key files: any preset makes at most 63 throwers of at most 128 particles
// within the bounds, and the files it rewrites stay as they are when loaded again.
//
// An input is a preset and up to eight key files, separated by lines "%%":
// the preset is gfx/fuzz.prt, the key files gfx/k1.pe to gfx/k8.pe, and
// tex/t.tga a small picture they may name.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/kx_2d_opengl.h"
#include "fuzzcheck.h"
#include "particles/kx_2d_particlemanager.h"
#include "platform/nullwindowsystem.h"
#include "support/tempdir.h"

namespace {

constexpr int KEYFILES = 8;

// Boxes are counted, not printed: a broken preset is an expected input here.
class QuietWindowSystem : public platform::NullWindowSystem {
 public:
  int boxes = 0;
  platform::BoxAnswer messagebox(const char*, const char*, platform::BoxButtons, platform::BoxIcon,
                                 platform::BoxAnswer fallback) override {
    ++boxes;
    return fallback;
  }
};

std::vector<std::string> sections(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find("\n%%\n", start);
    if (end == std::string::npos || parts.size() == KEYFILES) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, end + 1 - start));
    start = end + 4;
  }
}

// A 16 x 16 raw 24-bit picture, the size particles show.
std::string picture() {
  std::string tga = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 16, 0, 16, 0, 24, 0};
  for (int i = 0; i < 16 * 16; ++i) tga += {char(i), char(255 - i), char(i * 7)};
  return tga;
}

// Every regular file below the game folder with what it holds.
std::vector<std::pair<std::string, std::string>> snapshot() {
  std::vector<std::pair<std::string, std::string>> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(".")) {
    if (entry.is_regular_file()) files.emplace_back(entry.path().string(), readfile(entry.path()));
  }
  std::sort(files.begin(), files.end());
  return files;
}

void checkthrowers(const kx_2d_particlemanager& manager) {
  FUZZ_CHECK(manager.getenginecount() >= 0 && manager.getenginecount() <= 63, "at most 63 throwers");
  for (int slot = 0; slot < manager.getenginecount(); ++slot) {
    const kx_2d_particlethrower& t = manager.getengine(slot);
    FUZZ_CHECK(t.getlive() <= MAXPARTICLES, "at most 128 particles a thrower");
    FUZZ_CHECK(t.getnumparticles() >= -200000 && t.getnumparticles() <= 200000,
               "the particle limit stays within its bound at amount 2");
    FUZZ_CHECK(t.getnumparticles() <= 0 || t.getspawned() <= t.getnumparticles(),
               "a limited thrower emits no more than its limit");
    FUZZ_CHECK(t.getspeed() >= -1000 && t.getspeed() <= 1000, "the speed stays within its bound");
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // The inputs named on the command line are read after this, from the game folder.
  for (int i = 1; i < *argc; ++i) {
    if ((*argv)[i][0] == '-') continue;
    static std::vector<std::string> absolute;
    absolute.reserve(*argc);
    absolute.push_back(std::filesystem::absolute((*argv)[i]).string());
    (*argv)[i] = absolute.back().data();
  }
  // A texture path may name any file; none of them may wait for a terminal.
  if (!std::freopen("/dev/null", "r", stdin)) return 0;
  static TempDir game;
  std::filesystem::current_path(game.path());
  static QuietWindowSystem quiet;
  kx_2d_opengl::setwindowsystem(&quiet);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    std::filesystem::remove_all(entry.path());
  }
  std::filesystem::create_directory("gfx");
  std::filesystem::create_directory("tex");
  writefile("tex/t.tga", picture());
  const std::vector<std::string> parts = sections(std::string(reinterpret_cast<const char*>(data), size));
  writefile("gfx/fuzz.prt", parts[0]);
  for (std::size_t k = 1; k < parts.size(); ++k) {
    writefile("gfx/k" + std::to_string(k) + ".pe", parts[k]);
  }

  kx_2d_particlemanager manager;
  const int first = manager.load("gfx/fuzz.prt", 400, 300, 0, -1, -1, -1, -1, 0, 2);
  FUZZ_CHECK(first == -1 || first == manager.getenginecount() - 1, "the result is the newest thrower's slot, or -1");
  checkthrowers(manager);
  const auto rewritten = snapshot();

  // A second load reads what the first wrote back and leaves it as it is.
  const int before = manager.getenginecount();
  const int second = manager.load("gfx/fuzz.prt", 100, 500, 90, 0.5f, -1, 2, -1, 10, 2);
  FUZZ_CHECK(second == -1 || second == manager.getenginecount() - 1,
             "the second result is the newest thrower's slot, or -1");
  FUZZ_CHECK(manager.getenginecount() >= before, "loading never removes a thrower");
  FUZZ_CHECK(snapshot() == rewritten, "files written back read back to the same files");

  // Long enough for particles to live, grow, spin and fall, and for the timed throwers to go.
  for (int frame = 0; frame < 120; ++frame) manager.draw(0, 0, frame % 7 == 0 ? 3.5f : 1.0f);
  checkthrowers(manager);
  FUZZ_CHECK(manager.getenginecount() == before, "timed throwers leave after their duration");
  return 0;
}
