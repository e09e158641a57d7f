// The debug log built with logging switched on.
#include <gtest/gtest.h>

#include "services/kx_gamelog.h"
#include "support/tempdir.h"

// The tests below expect writing to happen, so a build with logging off stops compiling here
// instead of failing at run time.
static_assert(kx_gamelog::logging, "this binary is built with logging on");

namespace {

TEST(GameLogOn, NewfileWritesTheHeaderAndTruncates) {
  TempDir dir;
  const std::string path = dir.file("debug.txt");
  writefile(path, "old contents\n");
  kx_gamelog log;
  log.newfile(path.c_str());
  // The label line and then 54 dashes, with the earlier contents gone.
  EXPECT_EQ(readfile(path), "KX_LogFile: \n" + std::string(54, '-') + "\n");
}

TEST(GameLogOn, ValuesAndLinesAppend) {
  TempDir dir;
  const std::string path = dir.file("debug.txt");
  kx_gamelog log;
  log.write(path.c_str(), 2.5f);
  log.write(path.c_str(), 0.126);
  log.write(path.c_str(), -3);
  log.endline(path.c_str());
  log.writeline(path.c_str(), 7);
  log.writeline(path.c_str(), "gamefield: fireball is started");
  log.write(path.c_str(), "100%d %s %n");
  // Floats come out with two decimals (2.5 as 2.50, 0.126 as 0.13), values follow one another
  // without separators, and a text with format signs is written as it stands.
  EXPECT_EQ(readfile(path), "2.500.13-3\n7\ngamefield: fireball is started\n100%d %s %n");
}

// A path in a folder that doesn't exist can't be opened, and both calls return without creating
// it.
TEST(GameLogOn, UnopenableFileIsIgnored) {
  TempDir dir;
  const std::string path = dir.file("missing/debug.txt");
  kx_gamelog log;
  log.newfile(path.c_str());
  log.writeline(path.c_str(), "x");
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
