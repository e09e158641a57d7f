// The data-file reader: only regular files within their limit are read; FIFOs, devices and huge files are refused at
// once.
#include "persist/datafile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/inchild.h"
#include "support/strangefile.h"
#include "support/tempdir.h"

namespace {

constexpr std::size_t LIMIT = 1000;  // bytes

// What readall gives for the thing at path, as text for comparing.
std::string outcomeof(const std::string& path, std::size_t limit = LIMIT) {
  datafile file(path);
  const std::string bytes = file.readall(limit);
  switch (file.state()) {
    case datafile::outcome::open: return "read " + std::to_string(bytes.size()) + " bytes";
    case datafile::outcome::missing: return "missing";
    case datafile::outcome::unreadable: return "unreadable";
    case datafile::outcome::notregular: return "not regular";
    case datafile::outcome::toolarge: return "too large";
    case datafile::outcome::nomemory: return "no memory";
  }
  return "?";
}

struct ThingCase {
  const char* name;
  std::string (*make)(const TempDir& dir);  // puts the thing in dir and gives its path
  const char* expected;
};

std::string regular(const TempDir& dir, std::size_t size) {
  const std::string path = dir.file("f");
  writefile(path, std::string(size, 'a'));
  return path;
}

const ThingCase things[] = {
    {"RegularFileReadWhole", [](const TempDir& d) { return regular(d, 123); }, "read 123 bytes"},
    {"EmptyFile", [](const TempDir& d) { return regular(d, 0); }, "read 0 bytes"},
    {"ExactlyTheLimit", [](const TempDir& d) { return regular(d, LIMIT); }, "read 1000 bytes"},
    {"OneByteOverTheLimit", [](const TempDir& d) { return regular(d, LIMIT + 1); }, "too large"},
    {"Missing", [](const TempDir& d) { return d.file("none"); }, "missing"},
    {"UnderAFileNotAFolder", [](const TempDir& d) { return regular(d, 1) + "/x"; }, "missing"},
    {"Folder", [](const TempDir& d) { return d.path().string(); }, "not regular"},
    {"Fifo",
     [](const TempDir& d) {
       strangefiles()[0].make(d.file("p"), "", 0);
       return d.file("p");
     },
     "not regular"},
    {"LinkToDevZero",
     [](const TempDir& d) {
       strangefiles()[1].make(d.file("z"), "", 0);
       return d.file("z");
     },
     "not regular"},
    {"CharacterDevice", [](const TempDir&) { return std::string("/dev/null"); }, "not regular"},
    // Two gigabytes on paper, nothing on disk: refused by its size, unread.
    {"SparseTwoGigabytes",
     [](const TempDir& d) {
       strangefiles()[2].make(d.file("big"), "a = 1\n", std::uint64_t{2} << 30);
       return d.file("big");
     },
     "too large"},
    {"LinkToARegularFileIsRead",
     [](const TempDir& d) {
       const std::string target = regular(d, 7);
       std::filesystem::create_symlink(target, d.file("link"));
       return d.file("link");
     },
     "read 7 bytes"},
};

class DataFileThings : public ::testing::TestWithParam<ThingCase> {};

// In a child with a deadline: a reader that blocks on a FIFO or reads /dev/zero for ever fails
// the case instead of hanging the test run.
TEST_P(DataFileThings, RefusedOrReadPromptly) {
  TempDir dir;
  const std::string path = GetParam().make(dir);
  const std::string expected = GetParam().expected;
  EXPECT_EQ(inchild([&] {
              const std::string got = outcomeof(path);
              if (got != expected) std::fprintf(stderr, "%s: %s\n", path.c_str(), got.c_str());
              return got == expected;
            }),
            "passed");
}

INSTANTIATE_TEST_SUITE_P(Things, DataFileThings, ::testing::ValuesIn(things),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DataFile, AFileThatGrowsPastTheLimitAfterOpeningIsRefused) {
  TempDir dir;
  const std::string path = regular(dir, 10);
  datafile file(path);
  ASSERT_EQ(file.state(), datafile::outcome::open);
  EXPECT_EQ(file.size(), 10u);
  // Appended to the same file, after the size was taken at opening.
  const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  const std::string more(LIMIT, 'b');
  ASSERT_EQ(write(fd, more.data(), more.size()), static_cast<ssize_t>(more.size()));
  close(fd);
  EXPECT_EQ(file.readall(LIMIT), "");
  EXPECT_EQ(file.state(), datafile::outcome::toolarge);
}

TEST(DataFile, ReadsInPiecesAndStopsAtTheEnd) {
  TempDir dir;
  const std::string path = dir.file("f");
  writefile(path, "0123456789");
  datafile file(path);
  EXPECT_EQ(file.read(4), "0123");
  EXPECT_EQ(file.read(4), "4567");
  EXPECT_EQ(file.read(4), "89");
  EXPECT_EQ(file.read(4), "");
  EXPECT_EQ(file.state(), datafile::outcome::open);
}

// load: a file that is there but refused is named once, with why; a missing one is not named.
TEST(DataFile, LoadNamesARefusedFileOnceAndAMissingOneNever) {
  TempDir dir;
  const std::string fifo = dir.file("settings.ini");
  const std::string big = dir.file("scores.fil");
  strangefiles()[0].make(fifo, "", 0);
  strangefiles()[2].make(big, "", 5000);
  std::string text = "old";
  testing::internal::CaptureStderr();
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(datafile::load(fifo, LIMIT, text), datafile::outcome::notregular);
    EXPECT_EQ(text, "");
    EXPECT_EQ(datafile::load(big, LIMIT, text), datafile::outcome::toolarge);
    EXPECT_EQ(datafile::load(dir.file("missing"), LIMIT, text), datafile::outcome::missing);
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "wobblix: " + fifo +
                                                        " is not a regular file; it is left unread\n"
                                                        "wobblix: " +
                                                        big + " is larger than 1000 bytes; it is left unread\n");
  writefile(dir.file("ok"), "a = 1\n");
  EXPECT_EQ(datafile::load(dir.file("ok"), LIMIT, text), datafile::outcome::open);
  EXPECT_EQ(text, "a = 1\n");
}

}  // namespace
