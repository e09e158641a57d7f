// Every shipped particle preset and key file: present, complete, known keys only, pictures in
// place, committed in the normalised form, and designed for the place its caller uses it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/datatree.h"
#include "engine/kx_tga_textures.h"
#include "game/fielddefs.h"
#include "persist/configfile.h"
#include "support/tempdir.h"

namespace fs = std::filesystem;

namespace {

// The presets the game loads, with the duration its caller gives (0: until unloaded) and the
// effect levels it can pass.
struct caller {
  const char* preset;
  float duration;
  std::vector<int> amounts;
};
const caller callers[] = {
    {"gfx/menu.prt", 0, {1, 2}},
    {"gfx/fire.prt", 0, {1}},
    {"gfx/credits.prt", 0, {1, 2}},
    {"gfx/firework1.prt", 0, {1, 2}},
    {"gfx/firework2.prt", 0, {1, 2}},
    {"gfx/firework3.prt", 0, {1, 2}},
    {"gfx/blobexplode.prt", PLIFE, {1, 2}},
    {"gfx/colortouni.prt", PLIFE, {1, 2}},
    {"gfx/zombieexplode.prt", PLIFE, {1, 2}},
    {"gfx/fireball.prt", EPLIFE, {1, 2}},
    {"gfx/icing.prt", EPLIFE, {1, 2}},
    {"gfx/zombiekill.prt", EPLIFE, {1, 2}},
};

// Every key the particle loader reads from a key file, and whether it is read as an integer.
const std::map<std::string, bool> key_file_keys = {{"speed", false},
                                                   {"degrees", false},
                                                   {"r", false},
                                                   {"g", false},
                                                   {"b", false},
                                                   {"a", false},
                                                   {"grav_degrees", false},
                                                   {"vari_dir", false},
                                                   {"vari_start", false},
                                                   {"faderate", false},
                                                   {"growrate", false},
                                                   {"rotatingspeed", false},
                                                   {"startsize", false},
                                                   {"spawnrate", true},
                                                   {"startlife", true},
                                                   {"numparticles", true},
                                                   {"tex", false}};

// The entries of a file as the game reads it, through a copy (reading writes the file back).
std::map<std::string, std::string> entries_of(const std::string& path) {
  TempDir dir;
  const std::string copy = dir.file("copy");
  writefile(copy, readfile(path));
  std::map<std::string, std::string> out;
  ConfigFile cf(copy, "=", "#", "EndConfigFile");
  std::ostringstream os;
  os << cf;
  std::istringstream lines(os.str());
  std::string line;
  while (std::getline(lines, line)) {
    auto p = line.find(" = ");
    if (p == std::string::npos) continue;
    const std::string key = line.substr(0, p);
    out[key] = cf.read<std::string>(key, "");
  }
  return out;
}

bool is_number(const std::string& text, bool integer) {
  if (text.empty()) return false;
  char* end = nullptr;
  if (integer)
    std::strtol(text.c_str(), &end, 10);
  else
    std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size();
}

struct thrower {
  std::string file;
  std::map<std::string, std::string> keys;
  double num(const char* k) const { return std::strtod(keys.at(k).c_str(), nullptr); }
};

// The key files of a preset, read from the tree beside the game.
std::vector<thrower> throwers_of(const std::string& preset) {
  std::vector<thrower> out;
  auto p = entries_of(treepath(preset));
  const int files = std::atoi(p["files"].c_str());
  for (int n = 1; n <= files; ++n) {
    const std::string file = p["file" + std::to_string(n)];
    out.push_back({file, entries_of(treepath(file))});
  }
  return out;
}

TEST(ShippedPresets, EveryPresetKeyFileAndPictureIsThereWithKeysTheLoaderKnows) {
  SKIP_WITHOUT_DATA_TREE();
  for (const caller& c : callers) {
    SCOPED_TRACE(c.preset);
    ASSERT_TRUE(fs::is_regular_file(treepath(c.preset))) << "missing preset";
    auto preset = entries_of(treepath(c.preset));
    ASSERT_TRUE(preset.count("files"));
    ASSERT_TRUE(is_number(preset["files"], true));
    const int files = std::atoi(preset["files"].c_str());
    EXPECT_GE(files, 1);
    // Only "files" and "file1" .. "fileN": any other key is never read.
    for (const auto& [key, value] : preset) {
      bool known = key == "files";
      for (int n = 1; n <= files; ++n) known = known || key == "file" + std::to_string(n);
      EXPECT_TRUE(known) << "key the loader does not read: " << key;
    }
    for (int n = 1; n <= files; ++n) {
      const std::string key = "file" + std::to_string(n);
      ASSERT_TRUE(preset.count(key)) << key << " missing: the loader would fall back to a dummy";
      const std::string file = preset[key];
      SCOPED_TRACE(file);
      ASSERT_TRUE(fs::is_regular_file(treepath(file))) << "missing key file";
      auto keys = entries_of(treepath(file));
      for (const auto& [k, v] : keys) {
        auto known = key_file_keys.find(k);
        ASSERT_NE(known, key_file_keys.end()) << "key the loader does not know: " << k;
        if (k != "tex") {
          EXPECT_TRUE(is_number(v, known->second)) << k << " = " << v;
        }
      }
      ASSERT_TRUE(keys.count("tex")) << "without tex the particles show the placeholder";
      ASSERT_TRUE(fs::is_regular_file(treepath(keys["tex"]))) << "missing picture " << keys["tex"];
      Texture t;
      ASSERT_TRUE(kx_tga_textures::LoadTGA(&t, treepath(keys["tex"]).c_str()));
      EXPECT_GE(t.width, 16) << keys["tex"] << " is the placeholder or too small";
      EXPECT_GE(t.height, 16);
      EXPECT_EQ(t.bitsperpixel, 32) << "particles need an alpha channel";
      kx_tga_textures::ReleasePixels(&t);
    }
  }
}

TEST(ShippedPresets, AreCommittedInTheFormEveryLoadRewritesThemIn) {
  SKIP_WITHOUT_DATA_TREE();
  int checked = 0;
  const fs::path source = fs::path(WOBBLIX_SOURCE_DIR) / "data";
  for (const auto& e : fs::recursive_directory_iterator(source / "gfx")) {
    if (!e.is_regular_file()) continue;
    const std::string rel = fs::relative(e.path(), source).string();
    SCOPED_TRACE(rel);
    const std::string committed = readfile(e.path().string());
    EXPECT_EQ(readfile(treepath(rel)), committed) << "the build's copy differs";
    TempDir dir;
    const std::string copy = dir.file("copy");
    writefile(copy, committed);
    { ConfigFile cf(copy, "=", "#", "EndConfigFile"); }
    EXPECT_EQ(readfile(copy), committed) << "a load would rewrite it";
    ++checked;
  }
  EXPECT_GT(checked, 12);
}

// Frames from one emission to the next at a steady 60 frames per second: the thrower waits
// until its timer passes spawnrate / amount + 0.001, then starts counting from 0 again.
int frames_between(double spawnrate, int amount) {
  return std::max(1, static_cast<int>(std::ceil(spawnrate / amount + 0.001)));
}

TEST(ShippedPresets, SuitTheDurationOpacityAndEffectLevelsOfTheirCallers) {
  SKIP_WITHOUT_DATA_TREE();
  for (const caller& c : callers) {
    for (const thrower& t : throwers_of(c.preset)) {
      SCOPED_TRACE(std::string(c.preset) + " " + t.file);
      // At 1.0 or more particles draw opaque, their pictures' clear corners as black squares.
      const double a = t.num("a");
      EXPECT_GT(a, 0.0);
      EXPECT_LT(a, 1.0);
      const double spawnrate = t.num("spawnrate"), life = t.num("startlife");
      const int limit = static_cast<int>(t.num("numparticles"));
      EXPECT_GE(spawnrate, 1) << "0 would stop the lowest effect level from switching it off";
      EXPECT_GT(life, 0);
      if (c.duration == 0) {
        // Endless effects stay alive as long as their screen.
        EXPECT_EQ(limit, 0) << "an endless effect that runs dry";
      } else {
        EXPECT_GT(limit, 0) << "a timed effect emitting until it is cut off";
      }
      for (int amount : c.amounts) {
        SCOPED_TRACE("amount " + std::to_string(amount));
        const int step = frames_between(spawnrate, amount);
        // A thrower holds 128 particles and overwrites live ones beyond 127: they would vanish.
        EXPECT_LE(life / step, 127);
        if (c.duration > 0) {
          // Every particle emitted before the thrower is removed has faded out by then.
          const int emitted = limit * amount;
          const int last = std::min(emitted - 1, static_cast<int>((c.duration - 1) / step));
          EXPECT_LE(last * step + life, c.duration) << "particles cut off at the end";
        }
      }
    }
  }
}

}  // namespace
