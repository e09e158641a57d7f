// The debug log as the library is built: off by default, so nothing is written.
#include "services/kx_gamelog.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/tempdir.h"

TEST(GameLogAsBuilt, WritesOnlyWhenSwitchedOn) {
  TempDir dir;
  const std::string path = dir.file("debug.txt");
  kx_gamelog log;
  log.newfile(path.c_str());
  log.writeline(path.c_str(), "wobbmain: init called");
  log.write(path.c_str(), 2.5f);
  EXPECT_EQ(std::filesystem::exists(path), kx_gamelog::logging);
}
