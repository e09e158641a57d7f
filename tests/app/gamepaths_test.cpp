// Where the game looks for its data and keeps the player's files, portable and installed.
#include "app/gamepaths.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/tempdir.h"

namespace {

namespace fs = std::filesystem;

// Makes the four folders that together count as a data tree. Removing just one of them, as the
// configured-folder test does, makes the tree no longer count.
void makedatatree(const fs::path& folder) {
  for (const char* part : {"tex", "gfx/pe", "snd", "mus"}) fs::create_directories(folder / part);
}

class Places : public ::testing::Test {
 protected:
  TempDir dir;
  std::string root = dir.path().string() + "/";
  // The fields are, in order: the executable's folder, the configured data folder and the home
  // folder, followed by the XDG base folders, both left empty.
  gamepaths::Environment env{root + "prefix/games/", root + "configured/share/games/wobblix", root + "home", "", ""};
  // find fills this with the folders it tried. After two calls it holds only the second call's
  // three, so find replaces its contents rather than appending.
  std::vector<std::string> looked;
};

// Both a tree beside the executable and one in the share folder exist here. The executable's
// folder wins and also holds the settings, scores and log.
TEST_F(Places, DataBesideTheExecutableKeepsEverythingThere) {
  makedatatree(root + "prefix/games");
  makedatatree(root + "prefix/share/games/wobblix");
  const auto paths = gamepaths::find(env, looked);
  ASSERT_TRUE(paths);
  EXPECT_TRUE(paths->portable());
  EXPECT_EQ(paths->datafolder(), root + "prefix/games/");
  EXPECT_EQ(paths->settingsfile(), root + "prefix/games/qzconfig.ini");
  EXPECT_EQ(paths->scoresfile(), root + "prefix/games/scores.fil");
  EXPECT_EQ(paths->logfile(), root + "prefix/games/debug.txt");
}

TEST_F(Places, InstalledGameKeepsThePlayersFilesInTheHomeFolders) {
  struct Case {
    const char* name;
    const char* config;
    const char* data;
    std::string settings;
    std::string scores;
  };
  const Case cases[] = {
      {"unset", "", "", "home/.config/wobblix/qzconfig.ini", "home/.local/share/wobblix/scores.fil"},
      {"set", "/xc", "/xd/", "/xc/wobblix/qzconfig.ini", "/xd/wobblix/scores.fil"},
      // A relative base folder is not valid and counts as unset.
      {"relative", "rel/c", "rel/d", "home/.config/wobblix/qzconfig.ini", "home/.local/share/wobblix/scores.fil"},
  };
  // The executable's folder exists but holds no tree. find therefore reaches the share tree
  // through "../share/games/wobblix", and the layout is not portable.
  fs::create_directories(root + "prefix/games");
  makedatatree(root + "prefix/share/games/wobblix");
  for (const Case& c : cases) {
    env.xdgconfighome = c.config;
    env.xdgdatahome = c.data;
    const auto paths = gamepaths::find(env, looked);
    ASSERT_TRUE(paths) << c.name;
    EXPECT_FALSE(paths->portable()) << c.name;
    EXPECT_EQ(paths->datafolder(), root + "prefix/games/../share/games/wobblix/") << c.name;
    // Absolute expected paths stand as given, while relative ones lie under the temporary root.
    const std::string prefix = c.settings.front() == '/' ? "" : root;
    EXPECT_EQ(paths->settingsfile(), prefix + c.settings) << c.name;
    EXPECT_EQ(paths->scoresfile(), prefix + c.scores) << c.name;
    // The log sits beside the scores file. Dropping the 10 characters of "scores.fil" from
    // "home/.local/share/wobblix/scores.fil" and adding "debug.txt" gives
    // "home/.local/share/wobblix/debug.txt".
    EXPECT_EQ(paths->logfile(), prefix + c.scores.substr(0, c.scores.size() - 10) + "debug.txt") << c.name;
  }
}

// Neither prefix tree exists here, so find falls through to the configured folder and returns it
// with a trailing slash added.
TEST_F(Places, ConfiguredFolderIsTheLastPlaceLooked) {
  makedatatree(root + "configured/share/games/wobblix");
  const auto paths = gamepaths::find(env, looked);
  ASSERT_TRUE(paths);
  EXPECT_EQ(paths->datafolder(), root + "configured/share/games/wobblix/");
  // Half a tree is no tree.
  fs::remove_all(root + "configured/share/games/wobblix/mus");
  EXPECT_FALSE(gamepaths::find(env, looked));
  EXPECT_EQ(looked, (std::vector<std::string>{root + "prefix/games/", root + "prefix/games/../share/games/wobblix/",
                                              root + "configured/share/games/wobblix/"}));
}

// With no XDG bases set, makefolders creates both folders under home. The config folder gets
// exactly owner_all permissions.
TEST_F(Places, FoldersAreMadeWhereMissing) {
  makedatatree(root + "configured/share/games/wobblix");
  const auto paths = gamepaths::find(env, looked);
  ASSERT_TRUE(paths);
  std::string error;
  ASSERT_TRUE(paths->makefolders(error)) << error;
  EXPECT_TRUE(fs::is_directory(root + "home/.config/wobblix"));
  EXPECT_TRUE(fs::is_directory(root + "home/.local/share/wobblix"));
  EXPECT_EQ(fs::status(root + "home/.config/wobblix").permissions(), fs::perms::owner_all);
  // A file standing where a folder should be is reported.
  fs::remove_all(root + "home/.local/share/wobblix");
  writefile(root + "home/.local/share/wobblix", "");
  EXPECT_FALSE(paths->makefolders(error));
  // The error message names the folder that could not be made.
  EXPECT_NE(error.find("share/wobblix"), std::string::npos) << error;
}

// The data tree is still found without a home folder. Only making the player's folders fails, and
// it reports an error.
TEST_F(Places, NoHomeMeansNowhereToSave) {
  makedatatree(root + "configured/share/games/wobblix");
  env.home.clear();
  const auto paths = gamepaths::find(env, looked);
  ASSERT_TRUE(paths);
  std::string error;
  EXPECT_FALSE(paths->makefolders(error));
  EXPECT_FALSE(error.empty());
}

// What a write killed mid-way leaves: a locked-then-released temporary file beside its target.
TEST_F(Places, StaleFilesGoOnlyFromFoldersTheGameOwns) {
  struct Case {
    const char* name;
    bool portable;
  };
  for (const Case c : {Case{"portable", true}, Case{"installed", false}}) {
    fs::remove_all(root + "prefix");
    // The portable pass puts the tree beside the executable and the installed pass puts it in the
    // share folder. prefix/games is made in either case.
    makedatatree(c.portable ? root + "prefix/games" : root + "prefix/share/games/wobblix");
    fs::create_directories(root + "prefix/games");
    const auto paths = gamepaths::find(env, looked);
    ASSERT_TRUE(paths) << c.name;
    ASSERT_EQ(paths->portable(), c.portable) << c.name;
    std::string error;
    ASSERT_TRUE(paths->makefolders(error)) << error;
    const std::vector<std::string> data = {paths->datafolder() + "gfx/.menu.prt.a1B2c3",
                                           paths->datafolder() + "gfx/pe/.haze.pe.a1B2c3"};
    const std::vector<std::string> own = {paths->configfolder() + ".qzconfig.ini.a1B2c3",
                                          paths->scorefolder() + ".scores.fil.d4E5f6"};
    for (const auto& stale : data) writefile(stale, "half");
    for (const auto& stale : own) writefile(stale, "half");
    // Stale files are always removed from the settings and scores folders. They are removed from
    // the data folder only in the portable layout, where that folder also holds the player's
    // files.
    paths->removestale();
    for (const auto& stale : own) EXPECT_FALSE(fs::exists(stale)) << c.name << ": " << stale;
    for (const auto& stale : data) EXPECT_EQ(fs::exists(stale), !c.portable) << c.name << ": " << stale;
  }
}

}  // namespace
