// Key = value files: parsing, typed access, normalised write-back and its failures.
#include "persist/configfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>

#include "persist/datafile.h"
#include "support/asuser.h"
#include "support/inchild.h"
#include "support/strangefile.h"
#include "support/tempdir.h"

using namespace std::string_literals;

namespace {

// The end marker. A line containing it outside a comment ends reading, and the parse cases show it
// can sit mid-line.
const char* const kSentry = "EndConfigFile";

// Parses text the way the game opens every file: "=", "#", "EndConfigFile".
std::map<std::string, std::string> parse(const std::string& text) {
  TempDir dir;
  // The text goes through a real file because ConfigFile is opened by path here, as the game opens
  // it.
  const std::string path = dir.file("in.ini");
  writefile(path, text);
  std::map<std::string, std::string> entries;
  {
    ConfigFile cf(path, "=", "#", kSentry);
    std::ostringstream os;
    // Streaming cf gives its normalised "key = value" lines, which is the only place the key names
    // can be listed from.
    os << cf;
    // Read the entries back from the normalised form's keys.
    std::istringstream lines(os.str());
    std::string line;
    while (std::getline(lines, line)) {
      auto p = line.find(" = ");
      // The keyExists check drops continuation lines of multi-line values, and any other line
      // whose text before " = " is not a key.
      if (p != std::string::npos && cf.keyExists(line.substr(0, p))) {
        entries[line.substr(0, p)] = cf.read<std::string>(line.substr(0, p), "<none>");
      }
    }
  }
  return entries;
}

using Entries = std::map<std::string, std::string>;

struct ParseCase {
  const char* name;
  std::string text;
  Entries expected;
};

class ConfigParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ConfigParse, ReadsEntries) { EXPECT_EQ(parse(GetParam().text), GetParam().expected); }

// A continuation line joins the value after a newline and keeps its leading spaces. A blank line
// or the end marker ends the value, and a comment line inside it is skipped, so "x = 1\n# remark\n
// text" reads as "1\n  text".
INSTANTIATE_TEST_SUITE_P(
    Lines, ConfigParse,
    ::testing::Values(
        ParseCase{"FurtherDelimitersBelongToValue", "a = 1 = 2\n", {{"a", "1 = 2"}}},
        ParseCase{"CommentAndOuterSpacesGo", "  key   =   some  value  # note\n", {{"key", "some  value"}}},
        ParseCase{"LaterKeyWins", "k = 1\nk = 2\n", {{"k", "2"}}},
        ParseCase{
            "ContinuationKeepsLeadingSpaces", "x = 1\n  more text\ny = 2\n", {{"x", "1\n  more text"}, {"y", "2"}}},
        ParseCase{"BlankLineEndsValue", "x = 1\n\n  text\n", {{"x", "1"}}},
        ParseCase{"CommentLineInsideValue", "x = 1\n# remark\n  text\n", {{"x", "1\n  text"}}},
        ParseCase{"SentryEndsReading", "a = 1\nfoo EndConfigFile bar\nb = 2\n", {{"a", "1"}}},
        ParseCase{"SentryInCommentDoesNot", "a = 1\n# EndConfigFile\nb = 2\n", {{"a", "1"}, {"b", "2"}}},
        ParseCase{"SentryEndsAContinuation", "a = 1\nEndConfigFile\nmore\n", {{"a", "1"}}},
        ParseCase{"LineWithoutDelimiterIgnored", "stray words\na = 1\n", {{"a", "1"}}},
        ParseCase{"LeadingDelimiterIsEmptyKey", "= v\n", {{"", "v"}}},
        ParseCase{"EmptyValueKept", "e =\n", {{"e", ""}}},
        ParseCase{"CarriageReturnsTrimmed",
                  "a = 1\r\nb = two words\r\n\r\nc = 3\r\n",
                  {{"a", "1"}, {"b", "two words"}, {"c", "3"}}},
        ParseCase{"NoFinalNewline", "a = 1\nb = 2", {{"a", "1"}, {"b", "2"}}}, ParseCase{"EmptyFile", "", {}},
        ParseCase{"ShuffledKeys", "z = 26\na = 1\nm = 13\n", {{"a", "1"}, {"m", "13"}, {"z", "26"}}},
        // Windows editors start a UTF-8 file with a byte-order mark; only there is it one.
        ParseCase{"ByteOrderMarkSkipped", "\xEF\xBB\xBFmusic = 1\nsound = 0\n", {{"music", "1"}, {"sound", "0"}}},
        ParseCase{"ByteOrderMarkBeforeComment", "\xEF\xBB\xBF# mine\na = 1\n", {{"a", "1"}}},
        ParseCase{"ByteOrderMarkAloneOnItsLine", "\xEF\xBB\xBF\na = 1\n", {{"a", "1"}}},
        ParseCase{"ByteOrderMarkLaterIsText",
                  "a = 1\n\xEF\xBB\xBF"
                  "b = 2\n",
                  {{"a", "1"},
                   {"\xEF\xBB\xBF"
                    "b",
                    "2"}}},
        ParseCase{"PartOfAMarkIsText",
                  "\xEF\xBB"
                  "a = 1\n",
                  {{"\xEF\xBB"
                    "a",
                    "1"}}},
        ParseCase{"BinaryBytesSurvive",
                  "a = \x01\x02\xff\n\0\0garbage\nb = 2\n"s,
                  {{"a", "\x01\x02\xff\n\0\0garbage"s}, {"b", "2"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConfigFile, MissingFileReadsEmptyAndIsCreatedEmpty) {
  TempDir dir;
  const std::string path = dir.file("qzconfig.ini");
  {
    ConfigFile cf(path, "=", "#", kSentry);
    EXPECT_FALSE(cf.keyExists("music"));
    // A missing key returns the default given, 7.
    EXPECT_EQ(cf.read<int>("music", 7), 7);
  }
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(readfile(path), "");
}

TEST(ConfigFile, WriteBackIsNormalised) {
  TempDir dir;
  const std::string path = dir.file("f.ini");
  writefile(path,
            "# settings\n\nlevel2 = b\nlevel10 = a   # note\nZeta = up\n"
            "\njunk line\nEndConfigFile\nafter = lost\n");
  { ConfigFile cf(path, "=", "#", kSentry); }
  // Sorting is by byte value: uppercase "Zeta" comes before the lowercase keys, and "level10"
  // before "level2" since '1' sorts before '2'. Comments, blank and junk lines, and everything
  // from the end marker on are dropped.
  EXPECT_EQ(readfile(path), "Zeta = up\nlevel10 = a\nlevel2 = b\n");
}

TEST(ConfigFile, ByteOrderMarkLeavesNoKeyBehind) {
  TempDir dir;
  const std::string path = dir.file("qzconfig.ini");
  writefile(path, "\xEF\xBB\xBFkeyleft = A\nmusic = 0\n");
  {
    ConfigFile cf(path, "=", "#", kSentry);
    EXPECT_EQ(cf.read<std::string>("keyleft", ""), "A");
  }
  // The mark is dropped on write-back too, leaving the plain key "keyleft".
  EXPECT_EQ(readfile(path), "keyleft = A\nmusic = 0\n");
}

TEST(ConfigFile, KeyStartingWithAMarkSurvivesWriteBack) {
  // Further down a file the mark is text; written first, it must not become a file's mark.
  TempDir dir;
  const std::string path = dir.file("odd.ini");
  const std::string key =
      "\xEF\xBB\xBF"
      "b";
  // The stray first line puts the marked key on line two, where it is text. Write-back puts it
  // first, so pass 1 reads the original and pass 2 reads the rewritten file.
  writefile(path, "stray words\n" + key + " = 2\n");
  for (int pass = 0; pass < 2; ++pass) {
    ConfigFile cf(path, "=", "#", kSentry);
    EXPECT_EQ(cf.read<int>(key, 0), 2) << pass;
    EXPECT_FALSE(cf.keyExists("b")) << pass;
  }
}

TEST(ConfigFile, MultiLineValueRoundTrips) {
  TempDir dir;
  const std::string path = dir.file("f.ini");
  writefile(path, "x = 1\n  more\ny = 2\n");
  { ConfigFile cf(path, "=", "#", kSentry); }
  // A multi-line value is written with its continuation line unchanged, so reading again gives the
  // same value.
  EXPECT_EQ(readfile(path), "x = 1\n  more\ny = 2\n");
  ConfigFile again(path, "=", "#", kSentry);
  EXPECT_EQ(again.read<std::string>("x", ""), "1\n  more");
}

TEST(ConfigFile, AddRemoveAndTypedValues) {
  TempDir dir;
  const std::string path = dir.file("f.ini");
  {
    ConfigFile cf(path, "=", "#", kSentry);
    // Keys are trimmed, so " k " and "k" are one entry and the later add wins. Bools go in as 1
    // and 0, and removing an absent key is no error.
    cf.add(" k ", 5);
    cf.add("k", -5);
    cf.add("on", true);
    cf.add("off", false);
    cf.add("gone", 1);
    cf.remove("gone");
    cf.remove("never-there");
    EXPECT_EQ(cf.read<int>("k", 0), -5);
    EXPECT_EQ(cf.read<std::string>("on", ""), "1");
  }
  EXPECT_EQ(readfile(path), "k = -5\noff = 0\non = 1\n");
}

TEST(ConfigFile, NumericReads) {
  struct Case {
    std::string text;
    int asint;
    double asdouble;
  };
  const Case cases[] = {
      {"7 apples", 7, 7.0},
      {"0.25", 0, 0.25},
      {"12abc", 12, 12.0},
      {" -3", -3, -3.0},
      {"+4", 4, 4.0},
      {"1.5x", 1, 1.5},
      {"abc", 0, 0.0},
      {"", 0, 0.0},
      {"-", 0, 0.0},
      {"2e3", 2, 2000.0},
      {"2e", 2, 2.0},
      {".5", 0, 0.5},
      {"inf", 0, 0.0},
      {"0x1A", 0, 0.0},
      {"nan", 0, 0.0},
      {"-0.75e-2", 0, -0.0075},
      {"99999999999", 2147483647, 99999999999.0},
      {"-99999999999", -2147483648, -99999999999.0},
  };
  // Reading takes a leading number and ignores the rest. "1.5x" gives int 1 and double 1.5, and a
  // dangling "2e" gives 2. Text with no number, including "inf", "nan" and hex, gives 0, and ints
  // beyond range clamp to the int limits.
  for (const Case& c : cases) {
    EXPECT_EQ(ConfigFile::string_as_T<int>(c.text), c.asint) << '"' << c.text << '"';
    EXPECT_DOUBLE_EQ(ConfigFile::string_as_T<double>(c.text), c.asdouble) << '"' << c.text << '"';
  }
  // An overflowing double reads as the largest finite double, and an underflowing one reads as 0.
  EXPECT_EQ(ConfigFile::string_as_T<double>("1e999"), std::numeric_limits<double>::max());
  EXPECT_EQ(ConfigFile::string_as_T<double>("1e-999"), 0.0);
}

TEST(ConfigFile, EmptyValueReadsAsEmptyNotDefault) {
  std::istringstream in("e =\n");
  ConfigFile cf;
  in >> cf;
  EXPECT_TRUE(cf.keyExists("e"));
  EXPECT_EQ(cf.read<std::string>("e", "default"), "");
}

TEST(ConfigFile, ValueConversionsToText) {
  EXPECT_EQ(ConfigFile::T_as_string(true), "1");
  EXPECT_EQ(ConfigFile::T_as_string(false), "0");
  EXPECT_EQ(ConfigFile::T_as_string(-5), "-5");
  EXPECT_EQ(ConfigFile::T_as_string(0.5), "0.5");
}

TEST(ConfigFile, TrimRemovesOnlyOuterWhitespace) {
  std::string text = " \t\r\f\v\n a  b \n\r";
  ConfigFile::trim(text);
  EXPECT_EQ(text, "a  b");
  std::string blank = " \t\n";
  ConfigFile::trim(blank);
  EXPECT_EQ(blank, "");
}

TEST(ConfigFile, MarkersCanBeChanged) {
  ConfigFile cf;
  // Each setter returns the marker it replaces, here the defaults "=" and "#".
  EXPECT_EQ(cf.setDelimiter(":"), "=");
  EXPECT_EQ(cf.setComment(";"), "#");
  std::istringstream in("a: 1 ; note\nb = 2\n");
  in >> cf;
  EXPECT_EQ(cf.read<int>("a", 0), 1);
  // With ":" as the delimiter, the line "b = 2" has no delimiter and is ignored.
  EXPECT_FALSE(cf.keyExists("b"));
}

TEST(ConfigFile, UnwritableFolderRaisesWithTheFileName) {
  TempDir dir;
  const std::string path = dir.file("no-such-folder/qzconfig.ini");
  try {
    ConfigFile cf(path, "=", "#", kSentry);
    // The missing folder makes the write fail, and file_not_found names the full path given.
    cf.add("music", true);
  } catch (const ConfigFile::file_not_found& e) {
    EXPECT_EQ(e.filename, path);
    return;
  }
  FAIL() << "file_not_found was not raised";
}

TEST(ConfigFile, FailedWriteKeepsOldContents) {
  TempDir dir;
  // A folder standing where the file should be cannot be replaced.
  const std::string path = dir.file("taken");
  std::filesystem::create_directory(path);
  // The folder standing at the path survives the failed write-back.
  EXPECT_THROW({ ConfigFile cf(path, "=", "#", kSentry); }, ConfigFile::file_not_found);
  EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST(ConfigFile, ReadOnlyFileIsReadAndNotReplaced) {
  TempDir dir;
  // opentoall lets asordinaryuser reach the folder. A 0444 file stops an ordinary user from
  // writing, though not a superuser.
  opentoall(dir.path().c_str());
  const std::string path = dir.file("ro.ini");
  writefile(path, "# keep me\na = 1\n");
  chmod(path.c_str(), 0444);
  // A change that cannot be written raises, after the values were read.
  EXPECT_TRUE(asordinaryuser([&] {
    int read = 0;
    try {
      ConfigFile cf(path, "=", "#", kSentry);
      read = cf.read<int>("a", 0);
    } catch (const ConfigFile::file_not_found& e) {
      // Success needs both the value read before the throw and the path named in it.
      return read == 1 && e.filename == path;
    }
    std::fprintf(stderr, "file_not_found was not raised\n");
    return false;
  }));
  EXPECT_EQ(readfile(path), "# keep me\na = 1\n");
  // A file already in normalised form needs no writing, so it is no error.
  writefile(path, "a = 1\n");
  EXPECT_TRUE(asordinaryuser([&] {
    ConfigFile cf(path, "=", "#", kSentry);
    return cf.read<int>("a", 0) == 1;
  }));
}

TEST(ConfigFile, WriteBackLeavesNoTemporaryFilesAndKeepsMode) {
  TempDir dir;
  const std::string path = dir.file("f.ini");
  writefile(path, "a = 1\n");
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                         std::filesystem::perms::group_read);
  { ConfigFile cf(path, "=", "#", kSentry); }
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 1);
  EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms::owner_read |
                                                             std::filesystem::perms::owner_write |
                                                             std::filesystem::perms::group_read);
}

TEST(ConfigFile, LinkIsReadButNeverWritten) {
  TempDir dir;
  const std::string target = dir.file("real.ini");
  const std::string link = dir.file("link.ini");
  const std::string bytes = "# the player's own\nb = 2\na = 1\n";
  writefile(target, bytes);
  std::filesystem::create_symlink(target, link);
  int a = 0;
  // The write-back fails as for a file that cannot be written; what was read stays read.
  EXPECT_THROW(
      {
        ConfigFile cf(link, "=", "#", kSentry);
        a = cf.read<int>("a", 0);
      },
      ConfigFile::file_not_found);
  // The value was read before the write-back threw. Both the link and its target's bytes are left
  // as they were.
  EXPECT_EQ(a, 1);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(readfile(target), bytes);
}

TEST(ConfigFile, FailureDuringUnwindingDoesNotTerminate) {
  TempDir dir;
  const std::string path = dir.file("missing/f.ini");
  // cf's write-back fails into a missing folder while the runtime_error unwinds. A destructor
  // throwing at that point would call std::terminate, so the runtime_error reaching EXPECT_THROW
  // shows the failure is not thrown during unwinding.
  EXPECT_THROW(
      {
        ConfigFile cf(path, "=", "#", kSentry);
        throw std::runtime_error("first failure");
      },
      std::runtime_error);
}

// Up to the size a key file can have, every byte is read.
TEST(ConfigFile, FileUpToTheLimitIsReadWhole) {
  TempDir dir;
  const std::string path = dir.file("big.ini");
  std::string text;
  int last = -1;
  for (int i = 0;; ++i) {
    const std::string line =
        "key" + std::to_string(i) + " = value " + std::to_string(i) + " " + std::string(40, 'x') + "\n";
    // Lines are added while the text stays within datafile::TEXTLIMIT, and last is the final key
    // written.
    if (text.size() + line.size() > datafile::TEXTLIMIT) break;
    text += line;
    last = i;
  }
  // Newlines pad the text to exactly TEXTLIMIT bytes, and blank lines add no entries.
  text += std::string(datafile::TEXTLIMIT - text.size(), '\n');
  ASSERT_EQ(text.size(), datafile::TEXTLIMIT);
  writefile(path, text);
  ConfigFile cf(path, "=", "#", kSentry);
  const std::string key = "key" + std::to_string(last);
  EXPECT_EQ(cf.read<std::string>(key, ""), "value " + std::to_string(last) + " " + std::string(40, 'x'));
  // Both the first and the last key read whole.
  EXPECT_EQ(cf.read<int>("key0", -1), 0);
}

// A FIFO, a link to /dev/zero or a huge file as the settings file: refused at once, named on
// standard error, and the game's defaults stand. Run in a child: the fault this guards against
// blocks for ever or eats all memory.
class StrangeSettingsFile : public ::testing::TestWithParam<StrangeFile> {};

TEST_P(StrangeSettingsFile, IsRefusedAndReadsAsMissing) {
  TempDir dir;
  const std::string path = dir.file("qzconfig.ini");
  // Entries, a blank line, then zeros to one byte over the limit.
  GetParam().make(path, "music = 0\neyecandy = 2\n\n", datafile::TEXTLIMIT + 1);
  // The refusal message must name the path followed by the kind's own reason.
  const std::string named = path + " " + GetParam().why();
  EXPECT_EQ(inchild([&] {
              testing::internal::CaptureStderr();
              // read starts true, so a throw from the constructor before keyExists runs also fails
              // the case.
              bool read = true;
              try {
                ConfigFile cf(path, "=", "#", kSentry);
                read = cf.keyExists("music") || cf.keyExists("eyecandy");
              } catch (const ConfigFile::file_not_found&) {
                // Writing back into a FIFO or a device is refused too.
              }
              const std::string said = testing::internal::GetCapturedStderr();
              if (read) std::fprintf(stderr, "entries were read\n");
              if (said.find(named) == std::string::npos) std::fprintf(stderr, "not named: %s\n", said.c_str());
              return !read && said.find(named) != std::string::npos;
            }),
            "passed");
  // Nothing was written into the FIFO's or the link's place.
  struct stat st {};
  // lstat looks at the path itself, so a link is seen as a link and not as what it points to.
  ASSERT_EQ(lstat(path.c_str(), &st), 0);
  if (GetParam().kind == StrangeFile::Kind::fifo) {
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
  } else if (GetParam().kind == StrangeFile::Kind::endless) {
    EXPECT_TRUE(S_ISLNK(st.st_mode));
  } else {
    // A file too large to be ours is not ours to replace with the defaults either.
    EXPECT_EQ(static_cast<std::uint64_t>(st.st_size), datafile::TEXTLIMIT + 1);
  }
}

// One case for each file kind that strangefiles() lists, named by its name.
INSTANTIATE_TEST_SUITE_P(Kinds, StrangeSettingsFile, ::testing::ValuesIn(strangefiles()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
