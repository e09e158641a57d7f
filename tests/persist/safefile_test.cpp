// Safe replacement of a file: unchanged contents are not written again; failures still fail.
#include "persist/safefile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "persist/configfile.h"
#include "support/asuser.h"
#include "support/tempdir.h"

namespace {

// A replacement by rename gives the path a new inode; a skipped write keeps it.
ino_t inode(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
  return st.st_ino;
}

TEST(SafeFile, SameBytesAreNotWrittenAgain) {
  TempDir dir;
  const std::string path = dir.file("k.pe");
  writefile(path, "a = 1\n");
  const ino_t before = inode(path);
  EXPECT_TRUE(safefile::replace(path, "a = 1\n"));
  EXPECT_EQ(inode(path), before);

  struct Case {
    const char* name;
    std::string text;
  };
  const Case changes[] = {{"same size, other bytes", "a = 2\n"},
                          {"longer", "a = 2\nb = 3\n"},
                          {"a prefix of the old", "a = "},
                          {"empty", ""}};
  for (const Case& c : changes) {
    const ino_t old = inode(path);
    EXPECT_TRUE(safefile::replace(path, c.text)) << c.name;
    EXPECT_EQ(readfile(path), c.text) << c.name;
    EXPECT_NE(inode(path), old) << c.name;
  }
}

TEST(SafeFile, UnwritablePathFailsEvenWithTheSameBytes) {
  TempDir dir;
  // A folder where the file should be holds no bytes and cannot be replaced.
  std::filesystem::create_directory(dir.file("taken"));
  EXPECT_FALSE(safefile::replace(dir.file("taken"), ""));
  EXPECT_FALSE(safefile::replace(dir.file("no-such-folder/f"), ""));
}

TEST(SafeFile, NormalisedKeyFileIsLeftAloneByConfigFile) {
  TempDir dir;
  const std::string path = dir.file("spark.pe");
  writefile(path, "# spark\nspeed = 2\ndegrees = 90\n");
  { ConfigFile keys(path, "=", "#", "EndConfigFile"); }
  EXPECT_EQ(readfile(path), "degrees = 90\nspeed = 2\n");
  const ino_t normalised = inode(path);
  { ConfigFile keys(path, "=", "#", "EndConfigFile"); }
  EXPECT_EQ(inode(path), normalised);
  {
    ConfigFile keys(path, "=", "#", "EndConfigFile");
    keys.add("speed", 3);
  }
  EXPECT_EQ(readfile(path), "degrees = 90\nspeed = 3\n");
}

TEST(SafeFile, ReadOnlyFileWithTheSameBytesIsNotAnError) {
  TempDir dir;
  opentoall(dir.path().c_str());
  const std::string path = dir.file("ro.pe");
  writefile(path, "a = 1\n");
  chmod(path.c_str(), 0444);
  // An installed game's data cannot be written, and need not be when nothing changes.
  EXPECT_TRUE(asordinaryuser([&] { return safefile::replace(path, "a = 1\n"); }));
  EXPECT_TRUE(asordinaryuser([&] { return !safefile::replace(path, "a = 2\n"); }));
  EXPECT_EQ(readfile(path), "a = 1\n");
}

TEST(SafeFile, LinkedFileIsNeverWritten) {
  TempDir dir;
  std::filesystem::create_directory(dir.file("player"));
  std::filesystem::create_directory(dir.file("data"));
  const std::string mine = dir.file("player/notes.txt");
  const std::string bytes = "# my own notes\nspeed 2\n\n";
  struct Case {
    const char* name;
    std::string target;  // what the link in the data folder points at
  };
  const Case cases[] = {{"a file of the player's", mine},
                        {"a file beside it", dir.file("data/other.pe")},
                        {"a relative name", "../player/notes.txt"},
                        {"another link", dir.file("data/hop.pe")},
                        {"nothing yet", dir.file("player/new.txt")}};
  std::filesystem::create_symlink(mine, dir.file("data/hop.pe"));
  for (const Case& c : cases) {
    writefile(mine, bytes);
    writefile(dir.file("data/other.pe"), bytes);
    const std::string link = dir.file("data/menu_haze.pe");
    std::filesystem::remove(link);
    std::filesystem::create_symlink(c.target, link);
    EXPECT_FALSE(safefile::replace(link, "speed = 2\n")) << c.name;
    EXPECT_TRUE(std::filesystem::is_symlink(link)) << c.name;
    EXPECT_EQ(std::filesystem::read_symlink(link), c.target) << c.name;
    EXPECT_EQ(readfile(mine), bytes) << c.name;
    EXPECT_EQ(readfile(dir.file("data/other.pe")), bytes) << c.name;
    EXPECT_FALSE(std::filesystem::exists(dir.file("player/new.txt"))) << c.name;
  }
  // Nothing needs writing when the linked file already holds the text, so that is no failure.
  EXPECT_TRUE(safefile::replace(dir.file("data/hop.pe"), bytes));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.file("data/hop.pe")));
}

TEST(SafeFile, OnlyRegularFilesAreReplaced) {
  TempDir dir;
  const std::string fifo = dir.file("haze.pe");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  // Neither waits for a writer at the other end nor puts a file in its place.
  EXPECT_FALSE(safefile::replace(fifo, "a = 1\n"));
  struct stat st {};
  ASSERT_EQ(lstat(fifo.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

std::vector<std::string> entries(const TempDir& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A child that writes two versions in turn for as long as it lives.
pid_t startwriter(const std::string& path, const std::string& a, const std::string& b) {
  const pid_t child = fork();
  if (child == 0) {
    for (unsigned n = 0;; ++n) safefile::replace(path, n % 2 ? a : b);
  }
  return child;
}

void endchild(pid_t child) {
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
}

TEST(SafeFile, KilledWritersLeaveWholeContentsAndTheirLeftoversAreRemoved) {
  TempDir dir;
  const std::string path = dir.file("scores.fil");
  // Large enough that a kill often lands inside a write.
  const std::string a(256 * 1024, 'a'), b(200 * 1024, 'b');
  writefile(path, a);
  std::mt19937 random(7);
  int leftovers = 0;
  // At least 60 kills; on a busy machine a writer may not get going before its kill, so go on
  // until one has been caught in mid-write.
  for (int round = 0; round < 60 || (leftovers == 0 && round < 3000); ++round) {
    const pid_t writer = startwriter(path, a, b);
    std::this_thread::sleep_for(std::chrono::microseconds(200 + random() % 3000));
    endchild(writer);
    const std::string now = readfile(path);
    ASSERT_TRUE(now == a || now == b) << "round " << round << ": " << now.size() << " bytes";
    leftovers += static_cast<int>(entries(dir).size()) - 1;
    safefile::removestale(dir.path().string(), "scores.fil");
    ASSERT_EQ(entries(dir), std::vector<std::string>{"scores.fil"}) << "round " << round;
  }
  // The clean-up had something to do, or this test proves nothing.
  EXPECT_GT(leftovers, 0);
}

TEST(SafeFile, StaleRemovalSparesLiveWritersAndOtherFiles) {
  TempDir dir;
  const std::string path = dir.file("qzconfig.ini");
  // Names that are not our temporary files of a matching file stay.
  for (const char* other : {".bashrc.backup", ".scores.fil.ab12CD", "qzconfig.ini.ab12CD", ".qzconfig.ini.ab12C"}) {
    writefile(dir.file(other), "mine");
  }
  // A writer still at work holds the lock on its temporary file, as a live game does while saving.
  const std::string live = dir.file(".qzconfig.ini.Ab12Cd");
  writefile(live, "half a file");
  const int held = open(live.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  writefile(path, "settled");
  EXPECT_EQ(safefile::removestale(dir.path().string(), "qzconfig.ini"), 0);
  EXPECT_TRUE(std::filesystem::exists(live));
  // Once the writer is gone, its lock is too, and the leftover goes.
  close(held);
  EXPECT_EQ(safefile::removestale(dir.path().string(), "*.ini"), 1);
  EXPECT_EQ(entries(dir), (std::vector<std::string>{".bashrc.backup", ".qzconfig.ini.ab12C", ".scores.fil.ab12CD",
                                                    "qzconfig.ini", "qzconfig.ini.ab12CD"}));
}

}  // namespace
