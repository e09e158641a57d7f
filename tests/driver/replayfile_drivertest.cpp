// Replay files: reading, writing, playing back by frame, refusing broken lines; and what each key does.
#include <gtest/gtest.h>

#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "replayfile.h"
#include "support/fieldfixture.h"

namespace {

TEST(Replay, WritesAndReadsBack) {
  replayfile out;
  // 4294967295 is the top of the seed range that reading accepts, so it must come back unchanged.
  out.setseed(4294967295u);
  const driverkey all[] = {driverkey::left,       driverkey::right, driverkey::down, driverkey::rotate,
                           driverkey::rotateback, driverkey::drop,  driverkey::panic};
  int frame = 0;
  for (driverkey k : all) out.add(frame++, k);
  // After the loop the frame is 7, so this second drop goes to frame 6 after panic. Reading back
  // must give panic, then drop.
  out.add(frame - 1, driverkey::drop);  // two keys in one frame keep their order
  // One stream is written and then read from its start.
  std::stringstream text;
  out.write(text);

  replayfile in;
  std::string error;
  // read returns false and fills error; streaming the error shows why the file was refused.
  ASSERT_TRUE(in.read(text, error)) << error;
  EXPECT_EQ(in.getseed(), 4294967295u);
  ASSERT_EQ(in.getpresses().size(), out.getpresses().size());
  for (std::size_t i = 0; i < in.getpresses().size(); ++i) {
    EXPECT_EQ(in.getpresses()[i].frame, out.getpresses()[i].frame);
    EXPECT_EQ(in.getpresses()[i].key, out.getpresses()[i].key);
  }
}

TEST(Replay, SkipsCommentsBlankLinesAndCarriageReturns) {
  // This text has CRLF endings, a blank line, padding around words, and a commented-out press.
  // Only "12 left" and "13 drop" may count.
  std::istringstream text("# made by hand\r\n\nseed 9\r\n  12   left  \r\n# 13 right\n13 drop\n");
  replayfile r;
  std::string error;
  ASSERT_TRUE(r.read(text, error)) << error;
  EXPECT_EQ(r.getseed(), 9u);
  ASSERT_EQ(r.getpresses().size(), 2u);
  EXPECT_EQ(r.getpresses()[0].frame, 12);
  EXPECT_EQ(r.getpresses()[1].key, driverkey::drop);
}

// A text that is no replay, and the message that names its fault.
struct Refused {
  const char* text;
  const char* error;
};

// Each text gets a fresh reader, and the error must match exactly. Line numbers in messages count
// from 1.
void expectrefused(std::span<const Refused> cases) {
  for (const Refused& c : cases) {
    std::istringstream text(c.text);
    replayfile r;
    std::string error;
    EXPECT_FALSE(r.read(text, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

TEST(Replay, RefusesBrokenFiles) {
  // Equal frames are allowed, but a frame lower than the one before is refused. Seeds beyond 32
  // bits, negative seeds, negative frames and frames too large to read are refused. A key line
  // needs exactly two words.
  const Refused cases[] = {
      {"seed 1\n5 jump\n", "line 2: unknown key \"jump\""},
      {"seed 1\n5 left\n4 right\n", "line 3: frame 4 comes after frame 5"},
      {"5 left\n", "no \"seed N\" line"},
      {"seed 4294967296\n", "line 1: the seed is not a number from 0 to 4294967295"},
      {"seed -1\n", "line 1: the seed is not a number from 0 to 4294967295"},
      {"seed 1\n-3 left\n", "line 2: the frame is not a number"},
      {"seed 1\n99999999999 left\n", "line 2: the frame is not a number"},
      {"seed 1\n5 left right\n", "line 2: expected \"seed N\" or \"frame key\""},
      {"seed 1\nleft\n", "line 2: expected \"seed N\" or \"frame key\""},
  };
  expectrefused(cases);
}

// A file without a versus game is written with no version line: the header comment, the seed, then
// "frame key" lines.
TEST(Replay, OnePlayerFilesKeepTheirFirstForm) {
  replayfile out;
  out.setseed(3);
  out.add(1, driverkey::left);
  std::ostringstream text;
  out.write(text);
  EXPECT_EQ(text.str(), "# Wobblix replay: the seed, then one line per key press, \"frame key\"\nseed 3\n1 left\n");
}

TEST(Replay, WritesAndReadsBackAMatch) {
  replayfile out;
  out.setseed(77);
  // setversus takes the number of rounds. The third argument of add is the side: 0 is written as
  // p1 and 1 as p2.
  out.setversus(3);
  out.add(0, driverkey::drop, 1);
  out.add(4, driverkey::left, 0);
  out.add(4, driverkey::panic, 1);
  std::stringstream text;
  out.write(text);
  const std::string written = text.str();
  // Searching with a newline in front makes each text match at the start of a line.
  EXPECT_NE(written.find("\nversion 2\n"), std::string::npos) << written;
  EXPECT_NE(written.find("\nversus rounds 3\n"), std::string::npos) << written;
  EXPECT_NE(written.find("\n4 p2 panic\n"), std::string::npos) << written;

  replayfile in;
  std::string error;
  // The same stream is read back, from the start of what was just written.
  ASSERT_TRUE(in.read(text, error)) << error;
  EXPECT_EQ(in.getseed(), 77u);
  EXPECT_EQ(in.getversus(), 3);
  ASSERT_EQ(in.getpresses().size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(in.getpresses()[i].frame, out.getpresses()[i].frame) << i;
    EXPECT_EQ(in.getpresses()[i].key, out.getpresses()[i].key) << i;
    // Both presses at frame 4 keep their order, left before panic, although they belong to
    // different sides.
    EXPECT_EQ(in.getpresses()[i].side, out.getpresses()[i].side) << i;
  }
}

TEST(Replay, AVersionTwoFileWithoutVersusIsAOnePlayerGame) {
  // Without a versus line, the plain "frame key" form is read even in version 2, and every press
  // goes to side 0.
  std::istringstream text("version 2\nseed 5\n3 left\n");
  replayfile r;
  std::string error;
  ASSERT_TRUE(r.read(text, error)) << error;
  EXPECT_EQ(r.getversus(), 0);
  ASSERT_EQ(r.getpresses().size(), 1u);
  EXPECT_EQ(r.getpresses()[0].side, 0);
}

TEST(Replay, RefusesBrokenMatchFiles) {
  // These cases show the order rules: the version comes before any key, versus needs version 2
  // before it, and versus comes before the keys. Rounds must be 1 to 3. Once versus is set, each
  // key line must name p1 or p2. A missing seed is reported without a line number.
  const Refused cases[] = {
      {"version 3\nseed 1\n", "line 1: this driver reads versions 1 to 2"},
      {"version 0\nseed 1\n", "line 1: this driver reads versions 1 to 2"},
      {"seed 1\nversus rounds 2\n", "line 2: versus needs \"version 2\" before it"},
      {"version 2\nseed 1\nversus rounds 4\n", "line 3: expected \"versus rounds N\", N from 1 to 3"},
      {"version 2\nseed 1\nversus rounds\n", "line 3: expected \"versus rounds N\", N from 1 to 3"},
      {"version 2\nseed 1\nversus rounds 1\n5 left\n", "line 4: expected \"frame p1|p2 key\""},
      {"version 2\nseed 1\nversus rounds 1\n5 p3 left\n", "line 4: unknown side \"p3\""},
      {"version 2\nseed 1\nversus rounds 1\n5 p1 jump\n", "line 4: unknown key \"jump\""},
      {"version 2\nseed 1\nversus rounds 1\n5 p1 left\n4 p2 left\n", "line 5: frame 4 comes after frame 5"},
      {"seed 1\n5 left\nversion 2\n", "line 3: the version comes before the keys"},
      {"version 2\nseed 1\n5 left\nversus rounds 1\n", "line 4: the versus line comes before the keys"},
      {"version 2\nversus rounds 1\n5 p1 left\n", "no \"seed N\" line"},
  };
  expectrefused(cases);
}

using Keys = FieldFixture;

TEST_F(Keys, PlayBackByFrame) {
  std::istringstream text("seed 1\n0 rotate\n3 left\n3 drop\n7 panic\n");
  replayfile r;
  std::string error;
  ASSERT_TRUE(r.read(text, error)) << error;
  std::vector<std::vector<driverkey>> got(9);
  // keys fills the vector with the presses of the frame asked for, in file order. Frames 1, 2 and
  // 4 to 6 get none.
  for (int frame = 0; frame < 9; ++frame) r.keys(frame, *field, got[frame]);
  EXPECT_EQ(got[0], std::vector<driverkey>{driverkey::rotate});
  EXPECT_EQ(got[3], (std::vector<driverkey>{driverkey::left, driverkey::drop}));
  EXPECT_EQ(got[7], std::vector<driverkey>{driverkey::panic});
  EXPECT_TRUE(got[1].empty() && got[8].empty());

  // rewind lets playback begin again from frame 0 after the frames have already been asked for.
  r.rewind();
  std::vector<driverkey> again;
  r.keys(0, *field, again);
  EXPECT_EQ(again, std::vector<driverkey>{driverkey::rotate});
}

TEST_F(Keys, EachKeyActsAsInTheGame) {
  struct Case {
    const char* name;
    int x;            // column of the first blob afterwards
    float fy;         // its fall within the row
    bool right, top;  // where the second blob ends
    bool active;      // still falling
  };
  // The pair starts at column 5, row 11. Left and right shift the column by one, and down adds
  // fall within the row. Rotate moves the second blob from the right to below, and rotateback
  // moves it to the top. Drop leaves the pair inactive.
  const Case cases[] = {
      {"left", 4, 0, true, false, true},       {"right", 6, 0, true, false, true},
      {"down", 5, 12.5f, true, false, true},   {"rotate", 5, 0, false, false, true},
      {"rotateback", 5, 0, false, true, true}, {"drop", 5, 0, true, false, false},
  };
  for (const Case& c : cases) {
    f->layout({});
    f->edit()->pair.setpos(5, 11);
    f->edit()->pairactive = true;
    driverkey key;
    // The name must turn into a key and the key back into the same name, so the table's names
    // match the replay file's words.
    ASSERT_TRUE(keyfromname(c.name, key));
    EXPECT_STREQ(keyname(key), c.name);
    apply(*field, key);
    const fallblob& p = field->getpair();
    EXPECT_EQ(p.getx(), c.x) << c.name;
    EXPECT_FLOAT_EQ(p.getfy(), c.fy) << c.name;
    EXPECT_EQ(p.getright(), c.right) << c.name;
    EXPECT_EQ(p.gettop(), c.top) << c.name;
    EXPECT_EQ(field->ispairactive(), c.active) << c.name;
  }
  // Panic clears the three bottom rows when it is offered.
  f->layout({"R", "Y", "B", "R"});
  // Panic acts only when offered; the flag is set by hand here and must be cleared after use.
  f->edit()->panikready = true;
  apply(*field, driverkey::panic);
  EXPECT_FALSE(field->getpanikready());
  EXPECT_EQ(field->cell(0, 0).getcolor(), EMPTY);
  EXPECT_EQ(field->height(0), 0);
}

}  // namespace

namespace {

TEST_F(Keys, PlayBackEachSideOfAMatchByFrame) {
  std::istringstream text(
      "version 2\nseed 1\nversus rounds 2\n0 p2 rotate\n0 p1 left\n3 p1 drop\n3 p2 left\n3 p2 drop\n"
      "6 p2 panic\n9 p1 right\n");
  replayfile r;
  std::string error;
  ASSERT_TRUE(r.read(text, error)) << error;
  // The first index is the side, 0 for p1 and 1 for p2, as the expectations below show. The second
  // index is the frame, 0 to 9.
  std::vector<driverkey> got[2][10];
  for (int frame = 0; frame < 10; ++frame) {
    // Both sides are asked for every frame in rising frame order. Each side gets only its own
    // presses, although the file mixes them and lists p2 before p1 at frame 0.
    for (int side = 0; side < 2; ++side) r.keys(side, frame, *field, got[side][frame]);
  }
  EXPECT_EQ(got[0][0], std::vector<driverkey>{driverkey::left});
  EXPECT_EQ(got[1][0], std::vector<driverkey>{driverkey::rotate});
  EXPECT_EQ(got[0][3], std::vector<driverkey>{driverkey::drop});
  // Side p2's two presses at frame 3 keep their file order, left then drop.
  EXPECT_EQ(got[1][3], (std::vector<driverkey>{driverkey::left, driverkey::drop}));
  EXPECT_TRUE(got[0][6].empty());
  EXPECT_EQ(got[1][6], std::vector<driverkey>{driverkey::panic});
  EXPECT_EQ(got[0][9], std::vector<driverkey>{driverkey::right});
  EXPECT_TRUE(got[1][9].empty() && got[0][5].empty() && got[1][1].empty());
}

}  // namespace
