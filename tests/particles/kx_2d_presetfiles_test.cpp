// Preset and key files read for a portable copy (tidied) and for an installed game (left as they are).
#include "particles/kx_2d_presetfiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/kx_2d_opengl.h"
#include "particles/kx_2d_particlemanager.h"
#include "platform/nullwindowsystem.h"
#include "support/tempdir.h"

namespace {

using Tidying = kx_2d_presetfiles::Tidying;
using Writeback = kx_2d_presetfiles::Writeback;

// As a player edits it: comments, odd spacing, keys out of order, an end marker with notes after it.
const char* const kHandEdited =
    "# my warmer haze\n"
    "tex   =  tex/spark.tga   # the round one\n"
    "r = 0.9\n"
    "speed=3\n"
    "\n"
    "numparticles = 12\n"
    "EndConfigFile\n"
    "notes = after the end\n";
// Both entries name the same key file, so loading this preset makes two engines from it.
const char* const kHandPreset = "# two of my haze\nfiles = 2\nfile1 = gfx/pe/haze.pe\nfile2 = gfx/pe/haze.pe\n";

std::set<std::string> listing(const std::filesystem::path& folder) {
  std::set<std::string> names;
  // Collects the relative paths of every entry under folder at any depth, so a file made anywhere
  // beside the presets shows up.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    names.insert(std::filesystem::relative(entry.path(), folder).string());
  }
  return names;
}

class PresetFolder : public ::testing::Test {
 protected:
  PresetFolder() {
    // Each test gets a fresh TempDir holding a hand-edited key file and preset. key() and preset()
    // give their paths.
    std::filesystem::create_directories(dir.path() / "gfx/pe");
    writefile(key(), kHandEdited);
    writefile(preset(), kHandPreset);
  }
  std::string key() const { return dir.file("gfx/pe/haze.pe"); }
  std::string preset() const { return dir.file("gfx/haze.prt"); }

  TempDir dir;
};

TEST_F(PresetFolder, LeftAsItIsReadsTheSameValuesAndKeepsEveryByte) {
  const auto before = listing(dir.path());
  kx_2d_presetfiles files(Tidying::leave);
  const kx_2d_presetfiles::Keys& keys = files.keys(key());
  EXPECT_FLOAT_EQ(keys.speed, 3.0f);
  EXPECT_FLOAT_EQ(keys.r, 0.9f);
  EXPECT_EQ(keys.numparticles, 12);
  EXPECT_EQ(keys.tex, "tex/spark.tga");
  EXPECT_EQ(keys.writeback, Writeback::readonly) << "read, and no reason to complain";
  const kx_2d_presetfiles::Preset& read = files.preset(preset());
  EXPECT_EQ(read.files, 2);
  EXPECT_EQ(read.keyfiles, (std::vector<std::string>{"gfx/pe/haze.pe", "gfx/pe/haze.pe"}));
  EXPECT_EQ(read.writeback, Writeback::readonly);

  EXPECT_EQ(readfile(key()), kHandEdited);
  EXPECT_EQ(readfile(preset()), kHandPreset);
  EXPECT_EQ(listing(dir.path()), before) << "no file made beside them";
}

TEST_F(PresetFolder, TidyingRewritesInNormalForm) {
  kx_2d_presetfiles files(Tidying::rewrite);
  EXPECT_FLOAT_EQ(files.keys(key()).speed, 3.0f);
  EXPECT_EQ(files.preset(preset()).files, 2);
  // The rewritten form sorts the keys, writes one "key = value" per line, and drops comments,
  // blank lines, the end marker and everything after it, so "notes" is lost.
  EXPECT_EQ(readfile(key()), "numparticles = 12\nr = 0.9\nspeed = 3\ntex = tex/spark.tga\n");
  EXPECT_EQ(readfile(preset()), "file1 = gfx/pe/haze.pe\nfile2 = gfx/pe/haze.pe\nfiles = 2\n");
}

TEST_F(PresetFolder, LeftAsItIsAMissingFileIsNotMadeAndFails) {
  kx_2d_presetfiles files(Tidying::leave);
  const std::string missing = dir.file("gfx/pe/missing.pe");
  // Under leave, a missing file is reported as Writeback::failed and is not created.
  EXPECT_EQ(files.keys(missing).writeback, Writeback::failed);
  EXPECT_EQ(files.preset(dir.file("gfx/missing.prt")).writeback, Writeback::failed);
  EXPECT_FALSE(std::filesystem::exists(missing));
  EXPECT_FALSE(std::filesystem::exists(dir.file("gfx/missing.prt")));
}

// The game chooses once for the process; managers made afterwards (the menu's, each field's) follow it.
class ProcessTidying : public PresetFolder {
 protected:
  ProcessTidying() {
    kx_2d_opengl::setwindowsystem(&nowindow);
    // The manager opens its preset by a path relative to the working directory, so the test moves
    // into the temp folder.
    std::filesystem::current_path(dir.path());
  }
  ~ProcessTidying() override {
    // The tidying default belongs to the process, so it is put back to rewrite for later tests.
    // The window system and the working directory are restored too.
    kx_2d_presetfiles::setdefaulttidying(Tidying::rewrite);
    kx_2d_opengl::setwindowsystem(nullptr);
    std::filesystem::current_path(home);
  }

  // Member initialisers run before the constructor body, so home holds the directory the test
  // started in.
  std::filesystem::path home = std::filesystem::current_path();
  platform::NullWindowSystem nowindow;
};

TEST_F(ProcessTidying, ManagersOfAnInstalledGameLeaveTheFiles) {
  // Starts from rewrite, the default every later test also sees after the destructor runs.
  EXPECT_EQ(kx_2d_presetfiles::defaulttidying(), Tidying::rewrite) << "a build or a portable copy tidies";
  kx_2d_presetfiles::setdefaulttidying(Tidying::leave);
  kx_2d_particlemanager manager;
  // Loading succeeds with two engines from the twice-listed key file. Both files keep their bytes
  // because the manager took up leave.
  EXPECT_EQ(manager.load("gfx/haze.prt", 10, 10, 0, -1, -1, -1, -1, 0, 1), 1);
  EXPECT_EQ(manager.getenginecount(), 2);
  EXPECT_EQ(readfile(key()), kHandEdited);
  EXPECT_EQ(readfile(preset()), kHandPreset);
}

}  // namespace
