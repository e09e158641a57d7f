// Safe replacement of a file: unchanged contents are not written again; failures still fail.
#include "persist/safefile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "persist/configfile.h"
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

}  // namespace
