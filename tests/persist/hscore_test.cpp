// The high-score table: loading, defaults, insertion and the two file forms.
#include "persist/hscore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>

#include "persist/datafile.h"
#include "support/asuser.h"
#include "support/inchild.h"
#include "support/strangefile.h"
#include "support/tempdir.h"

namespace {

// A score file in the form the game writes after an insertion.
std::string scorefile(const std::vector<int>& points) {
  // Writes three lines per entry, in the order name, points, level. Names are p0, p1 and so on,
  // and the level is i+2, so no level equals the default 1. For example, {900} gives "name0 = p0",
  // "points0 = 900", "level0 = 2".
  std::string text;
  for (size_t i = 0; i < points.size(); ++i) {
    text += "name" + std::to_string(i) + " = p" + std::to_string(i) + "\n";
    text += "points" + std::to_string(i) + " = " + std::to_string(points[i]) + "\n";
    text += "level" + std::to_string(i) + " = " + std::to_string(i + 2) + "\n";
  }
  return text;
}

// Splits on '\n'. A trailing newline adds no empty last element, so a full table is 20 entries × 3
// keys = 60 lines.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) out.push_back(line);
  return out;
}

// dir is declared before path, so it is constructed first and dir.file can be called in path's
// initialiser. Each test gets its own folder.
class HighScores : public ::testing::Test {
 protected:
  TempDir dir;
  std::string path = dir.file("scores.fil");
};

TEST_F(HighScores, FreshStartHasDefaultsAndCreatesTheFile) {
  {
    hscore table(path.c_str());
    for (int i = 0; i < 20; ++i) {
      EXPECT_EQ(table.getname(i), "nobody");
      EXPECT_EQ(table.getscore(i), 0);
      EXPECT_EQ(table.getlevel(i), 1);
    }
    EXPECT_EQ(table.getminscore(), 0);
    // The file already exists while the table is alive, so the constructor writes it.
    EXPECT_TRUE(std::filesystem::exists(path));
  }
  // Leaving writes the whole table.
  EXPECT_EQ(lines(readfile(path)).size(), 60u);
}

TEST_F(HighScores, InsertGoesBelowEqualScoresAndDropsTheLast) {
  std::vector<int> points{1000, 800, 500, 300};
  // For i = 4..19 this adds 210, 200, ... 60, keeping the list in descending order below 300.
  for (int i = 4; i < 20; ++i) points.push_back(250 - i * 10);
  writefile(path, scorefile(points));
  hscore table(path.c_str());
  // 500 equals p2's score, so the new entry goes after it at index 3. p3..p18 shift down one and
  // p19 falls off the end.
  table.updatescores(500, "Neo", 9);
  EXPECT_EQ(table.getname(2), "p2");
  EXPECT_EQ(table.getname(3), "Neo");
  EXPECT_EQ(table.getscore(3), 500);
  EXPECT_EQ(table.getlevel(3), 9);
  EXPECT_EQ(table.getname(4), "p3");
  EXPECT_EQ(table.getname(19), "p18");  // the former last entry is gone

  // The save right after an insertion uses the per-entry order, name/points/level, unlike the
  // sorted form written at start-up.
  auto written = lines(readfile(path));
  ASSERT_EQ(written.size(), 60u);
  EXPECT_EQ(written[0], "name0 = p0");
  EXPECT_EQ(written[1], "points0 = 1000");
  EXPECT_EQ(written[2], "level0 = 2");
  EXPECT_EQ(written[9], "name3 = Neo");
  EXPECT_EQ(written[10], "points3 = 500");
  EXPECT_EQ(written[11], "level3 = 9");
}

TEST_F(HighScores, ScoreNotAboveAnyChangesNothingAndWritesNothing) {
  // With all twenty at 100, a score of 100 is above none of them, so it finds no place.
  std::vector<int> points(20, 100);
  writefile(path, scorefile(points));
  hscore table(path.c_str());
  // The file is removed after loading; a save by updatescores would make it reappear.
  std::filesystem::remove(path);
  table.updatescores(100, "Tie", 5);
  EXPECT_FALSE(std::filesystem::exists(path));
  for (int i = 0; i < 20; ++i) EXPECT_EQ(table.getname(i), "p" + std::to_string(i));
}

TEST_F(HighScores, StartRewritesInConfigFileForm) {
  writefile(path, scorefile(std::vector<int>(20, 10)));
  {
    hscore table(path.c_str());
    auto written = lines(readfile(path));
    ASSERT_EQ(written.size(), 60u);
    // Keys are sorted as strings, so level1 is followed by level10..level19 and then level2. That
    // puts level10 = 12 at index 2, level19 at 11 and level2 at 12. The names begin at 20 and the
    // points at 40.
    EXPECT_EQ(written[0], "level0 = 2");
    EXPECT_EQ(written[1], "level1 = 3");
    EXPECT_EQ(written[2], "level10 = 12");
    EXPECT_EQ(written[11], "level19 = 21");
    EXPECT_EQ(written[12], "level2 = 4");
    EXPECT_EQ(written[20], "name0 = p0");
    EXPECT_EQ(written[40], "points0 = 10");
  }
}

TEST_F(HighScores, NamesAreTrimmedCutAtHashAndMayBeEmpty) {
  // Surrounding spaces are trimmed and '#' cuts off the rest. "name2 =" yields an empty name
  // rather than the default, while the absent name3 stays "nobody".
  writefile(path, "name0 = Ann#ie\nname1 =    Bob   \nname2 =\npoints0 = 5\n");
  hscore table(path.c_str());
  EXPECT_EQ(table.getname(0), "Ann");
  EXPECT_EQ(table.getname(1), "Bob");
  EXPECT_EQ(table.getname(2), "");
  EXPECT_EQ(table.getname(3), "nobody");
  EXPECT_EQ(table.getscore(0), 5);
}

// Indices -1 and 20 lie outside the table and return the defaults instead of failing.
TEST_F(HighScores, OutOfRangeIndicesGiveDefaults) {
  hscore table(path.c_str());
  EXPECT_EQ(table.getscore(20), 0);
  EXPECT_EQ(table.getscore(-1), 0);
  EXPECT_EQ(table.getlevel(20), 1);
  EXPECT_EQ(table.getname(-1), "nobody");
}

TEST_F(HighScores, HandEditedOrderIsKept) {
  std::vector<int> points{10, 500, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200};
  writefile(path, scorefile(points));
  hscore table(path.c_str());
  EXPECT_EQ(table.getscore(0), 10);
  EXPECT_EQ(table.getscore(1), 500);
  EXPECT_EQ(table.getminscore(), 10);
  table.updatescores(20, "x", 1);  // goes before the first smaller score: index 0
  EXPECT_EQ(table.getname(0), "x");
  // The former entry 0 moves down to index 1.
  EXPECT_EQ(table.getscore(1), 10);
}

TEST_F(HighScores, DamagedFilesFallBackPerField) {
  struct Case {
    const char* name;
    std::string text;
    int score0;
    int level0;
    std::string name0;
  };
  const Case cases[] = {
      {"empty", "", 0, 1, "nobody"},
      {"truncated", "name0 = Al\npoints0 = 12", 12, 1, "Al"},
      {"garbage numbers", "points0 = lots\nlevel0 = 3rd\n", 0, 3, "nobody"},
      {"crlf", "name0 = Al\r\npoints0 = 77\r\nlevel0 = 4\r\n", 77, 4, "Al"},
      {"repeated keys", "points0 = 1\npoints0 = 2\n", 2, 1, "nobody"},
      {"binary", std::string("\0\xff\x01points0 = 9\n\x7f\x80", 17), 0, 1, "nobody"},
  };
  for (const Case& c : cases) {
    writefile(path, c.text);
    hscore table(path.c_str());
    EXPECT_EQ(table.getscore(0), c.score0) << c.name;
    EXPECT_EQ(table.getlevel(0), c.level0) << c.name;
    EXPECT_EQ(table.getname(0), c.name0) << c.name;
  }
}

TEST_F(HighScores, UnwritableFileLeavesDefaultsButInsertsInMemory) {
  const std::string folder = dir.file("missing");
  const std::string lost = folder + "/scores.fil";
  hscore table(lost.c_str());
  EXPECT_EQ(table.getname(0), "nobody");
  // The insertion still takes place in the table in memory.
  table.updatescores(50, "Eve", 3);
  EXPECT_EQ(table.getname(0), "Eve");
  EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST_F(HighScores, FileInAFolderStandingInTheWayKeepsDefaults) {
  // Readable but not replaceable: the table keeps its defaults.
  std::filesystem::create_directory(path);
  hscore table(path.c_str());
  EXPECT_EQ(table.getscore(0), 0);
  EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST_F(HighScores, LineBreaksInNamesCannotSplitTheFile) {
  {
    hscore table(path.c_str());
    // After reloading, the line break becomes a space and the trailing \r is gone, so the name
    // stays on one line and entry 1 stays default.
    table.updatescores(10, "two\nlines\r", 2);
  }
  hscore again(path.c_str());
  EXPECT_EQ(again.getname(0), "two lines");
  EXPECT_EQ(again.getscore(0), 10);
  EXPECT_EQ(again.getname(1), "nobody");
}

TEST_F(HighScores, SurvivesARunOfGames) {
  {
    hscore table(path.c_str());
    // Inserts 10, 20, ... 300. Once the table holds twenty entries, each higher score pushes the
    // lowest out, leaving 300..110.
    for (int s = 1; s <= 30; ++s) table.updatescores(s * 10, "n" + std::to_string(s), s);
  }
  hscore again(path.c_str());
  EXPECT_EQ(again.getscore(0), 300);
  EXPECT_EQ(again.getname(0), "n30");
  EXPECT_EQ(again.getscore(19), 110);
  EXPECT_EQ(again.getminscore(), 110);
}

TEST_F(HighScores, TwoCopiesSavingInTurnKeepBothResults) {
  hscore first(path.c_str());
  // Both tables load the same file before either one saves.
  hscore second(path.c_str());
  second.updatescores(700, "Second", 5);
  // The file ends with both results, so this save takes in what the file holds rather than writing
  // only first's list.
  first.updatescores(300, "First", 3);
  // The first copy's list never held the second's result; it must not undo it.
  hscore after(path.c_str());
  EXPECT_EQ(after.getname(0), "Second");
  EXPECT_EQ(after.getname(1), "First");
  EXPECT_EQ(after.getname(2), "nobody");
  first.updatescores(900, " Trimmed # at the hash", 9);
  // second's list lacks "Trimmed", yet the file keeps it, so a plain save also merges with the
  // file.
  second.writescorefile();  // as when the second copy quits
  hscore last(path.c_str());
  const std::vector<std::pair<std::string, int>> expected{
      {"Trimmed", 900}, {"Second", 700}, {"First", 300}, {"nobody", 0}, {"nobody", 0}};
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(last.getname(static_cast<int>(i)), expected[i].first) << i;
    EXPECT_EQ(last.getscore(static_cast<int>(i)), expected[i].second) << i;
  }
  EXPECT_EQ(last.getscore(19), 0);
}

int timeslisted(const hscore& table, const std::string& name, int points, int level) {
  int n = 0;
  for (int i = 0; i < hscore::ENTRIES; ++i) {
    // Each bool adds 0 or 1, counting exact matches over all ENTRIES.
    n += table.getname(i) == name && table.getscore(i) == points && table.getlevel(i) == level;
  }
  return n;
}

TEST_F(HighScores, TwoCopiesWithTheSameResultKeepItTwice) {
  // Two players may well finish with the same name, points and level: two games, two lines.
  for (const bool secondstartslate : {false, true}) {
    SCOPED_TRACE(secondstartslate ? "the second copy starts after the first saved" : "both start, then both save");
    std::filesystem::remove(path);
    {
      hscore first(path.c_str());
      std::unique_ptr<hscore> second;
      // unique_ptr lets second be built either before the first save or after it. In the late
      // case, second loads Ann once and its own insertion makes two.
      if (!secondstartslate) second = std::make_unique<hscore>(path.c_str());
      EXPECT_TRUE(first.updatescores(500, "Ann", 4));
      if (secondstartslate) second = std::make_unique<hscore>(path.c_str());
      EXPECT_TRUE(second->updatescores(500, "Ann", 4));
      // second's list holds both copies after its save.
      EXPECT_EQ(timeslisted(*second, "Ann", 500, 4), 2);
      const hscore now(path.c_str());
      EXPECT_EQ(timeslisted(now, "Ann", 500, 4), 2);
    }  // both copies quit and save once more
    const hscore after(path.c_str());
    EXPECT_EQ(timeslisted(after, "Ann", 500, 4), 2);
    EXPECT_EQ(after.getname(2), "nobody");
  }
}

TEST_F(HighScores, AnotherCopysResultsOnlyEnterWhereTheyQualify) {
  std::vector<int> points;
  for (int i = 0; i < 20; ++i) points.push_back(2000 - i * 100);
  writefile(path, scorefile(points));
  hscore mine(path.c_str());
  {
    hscore other(path.c_str());
    // 50 is not above the bottom 100, so it does not enter. 1950 enters at index 1 and drops 100.
    // 150 is then not above the new bottom of 200.
    for (int s : {50, 1950, 150}) other.updatescores(s, "o" + std::to_string(s), 1);
  }
  // 1050 lands at index 11, after 1100, and drops 200. mine's save also keeps other's 1950,
  // leaving 300 at the bottom.
  mine.updatescores(1050, "me", 4);
  hscore after(path.c_str());
  // 1950 and 1050 entered; 150 and 50 fell off with the old bottom entries.
  EXPECT_EQ(after.getname(1), "o1950");
  EXPECT_EQ(after.getname(11), "me");
  EXPECT_EQ(after.getscore(19), 300);
  EXPECT_EQ(after.getminscore(), 300);
}

TEST_F(HighScores, ReadOnlyFileStillShowsItsEntries) {
  opentoall(dir.path().c_str());
  writefile(path, scorefile({900, 800}));
  // Mode 0444 leaves the file readable but not writable for the ordinary user.
  chmod(path.c_str(), 0444);
  EXPECT_TRUE(asordinaryuser([&] {
    hscore table(path.c_str());
    table.updatescores(850, "Kept in memory", 2);
    return table.getscore(0) == 900 && table.getname(1) == "Kept in memory" && table.getscore(2) == 800;
  }));
  // The file is byte for byte as written, so neither the start-up rewrite nor the insertion
  // changed it.
  EXPECT_EQ(readfile(path), scorefile({900, 800}));
}

// Copies of the game started side by side: each waits until the pipe closes, then loads the
// table, saves its own result and saves again as it quits.
std::vector<pid_t> startsavers(const std::string& path, const std::vector<std::pair<std::string, int>>& results) {
  // Children block on the pipe's read end until every write end is closed, at which point read
  // returns 0. Each child closes its own copy of the write end, or that copy alone would keep it
  // from ever seeing the end of the pipe.
  int gate[2];
  if (pipe(gate) != 0) return {};
  std::vector<pid_t> children;
  for (const auto& [name, points] : results) {
    const pid_t child = fork();
    if (child == 0) {
      close(gate[1]);
      char ignored = 0;
      while (read(gate[0], &ignored, 1) < 0) {
      }
      {
        // The inner scope destroys the table before _exit, so its save on quitting runs.
        hscore table(path.c_str());
        table.updatescores(points, name, 3);
      }
      _exit(0);
    }
    if (child > 0) children.push_back(child);
  }
  close(gate[0]);
  close(gate[1]);  // every saver starts now
  return children;
}

bool allended(const std::vector<pid_t>& children) {
  bool ok = true;
  for (pid_t child : children) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
    }
    // True only if every child exited normally with status 0.
    ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  return ok;
}

TEST_F(HighScores, CopiesSavingAtOnceKeepEveryResult) {
  for (int round = 0; round < 30; ++round) {
    std::filesystem::remove(path);
    // Two to four copies; every other round two of them finish with the very same result.
    const int copies = 2 + round % 3;
    std::vector<std::pair<std::string, int>> results;
    for (int k = 0; k < copies; ++k)
      results.emplace_back("r" + std::to_string(round) + "c" + std::to_string(k), 100 + k);
    // In odd rounds, the second copy takes the first's exact name and points, so that pair must
    // appear twice.
    if (round % 2 == 1) results[1] = results[0];
    const std::vector<pid_t> children = startsavers(path, results);
    ASSERT_EQ(children.size(), results.size());
    ASSERT_TRUE(allended(children));

    const std::string saved = readfile(path);
    hscore after(path.c_str());
    for (const auto& [name, points] : results) {
      // Counts 2 for the duplicated pair and 1 otherwise. The duplicate is checked once per copy,
      // each time expecting 2.
      const auto expected = std::count(results.begin(), results.end(), std::make_pair(name, points));
      int found = 0;
      for (int i = 0; i < hscore::ENTRIES; ++i) {
        if (after.getname(i) == name && after.getscore(i) == points && after.getlevel(i) == 3) ++found;
      }
      ASSERT_EQ(found, expected) << "round " << round << ", " << name << " in:\n" << saved;
    }
  }
}

// Whether a save kept the table: the list says so to the player when it did not.
TEST_F(HighScores, ASaveTellsWhetherTheFileHoldsTheTable) {
  opentoall(dir.path().c_str());
  const std::string open = dir.file("open");
  const std::string locked = dir.file("locked");
  std::filesystem::create_directory(open);
  std::filesystem::create_directory(locked);
  chmod(open.c_str(), 0777);
  chmod(locked.c_str(), 0555);  // as a read-only folder or mount is to the player
  struct Case {
    const char* what;
    std::string file;
    bool saved;
  };
  const Case cases[] = {
      {"a folder the player may write", open + "/scores.fil", true},
      {"a read-only folder", locked + "/scores.fil", false},
      {"a missing folder", dir.file("missing") + "/scores.fil", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(asordinaryuser([&] {
      hscore table(c.file.c_str());
      // updatescores returns whether the save succeeded: true for the writable folder, false for
      // the read-only and missing ones.
      const bool listed = table.updatescores(500, "Ann", 4) == c.saved;
      const bool again = table.writescorefile() == c.saved;
      // A result that does not enter the list saves nothing, so nothing is lost.
      const bool unlisted = table.updatescores(0, "Zero", 1);
      // In every case, Ann is at index 0 in memory.
      return listed && again && unlisted && table.getname(0) == "Ann";
    }));
  }
}

// A FIFO, a link to /dev/zero or a huge file as the score file: refused at once and named on
// standard error; the table starts from its defaults and still takes new results. Run in a
// child: the fault this guards against blocks for ever or eats all memory.
class StrangeScoreFile : public ::testing::TestWithParam<StrangeFile> {};

TEST_P(StrangeScoreFile, IsRefusedAndTheDefaultsStand) {
  TempDir dir;
  const std::string path = dir.file("scores.fil");
  // The size argument is one byte past TEXTLIMIT.
  GetParam().make(path, scorefile({900, 800}) + "\n", datafile::TEXTLIMIT + 1);
  const std::string named = path + " " + GetParam().why();
  EXPECT_EQ(inchild([&] {
              // Capture begins inside the child and ends after the table's scope closes, so the
              // messages from loading and from the save on quitting are both caught.
              testing::internal::CaptureStderr();
              bool defaults = false;
              {
                hscore table(path.c_str());
                defaults = table.getscore(0) == 0 && table.getname(0) == "nobody";
                table.updatescores(50, "Eve", 3);
                defaults = defaults && table.getname(0) == "Eve";
              }
              const std::string said = testing::internal::GetCapturedStderr();
              // These reasons are printed after the capture ends, so they appear in the child's
              // own error output.
              if (!defaults) std::fprintf(stderr, "the file's entries were read\n");
              if (said.find(named) == std::string::npos) std::fprintf(stderr, "not named: %s\n", said.c_str());
              return defaults && said.find(named) != std::string::npos;
            }),
            "passed");
}

INSTANTIATE_TEST_SUITE_P(Kinds, StrangeScoreFile, ::testing::ValuesIn(strangefiles()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
