// The credits page and the tutorial's end page: every line on the screen, none over another, the credits true.
#include "app/screenpages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/promptplayer.h"

namespace {

// A line's box on the screen. The big font's advance is 17 pixels at start and 18 after a
// display switch; the wider one counts. Glyph cells are 16 (small) and 32 (big) pixels high.
struct Box {
  int left, top, right, bottom;
};

// A line as drawn: its text filled for the player.
struct Shown {
  bool big;
  int x, y;
  std::string text;
};

std::vector<Shown> shown(std::span<const screenpages::Line> page, const promptplayer& player) {
  std::vector<Shown> lines;
  for (const screenpages::Line& line : page) lines.push_back({line.big, line.x, line.y, player.fill(line.text)});
  return lines;
}

Box boxof(const Shown& line) {
  const int advance = line.big ? 18 : 9;
  const int cell = line.big ? 32 : 16;
  const int length = static_cast<int>(line.text.size());
  // The last glyph's cell reaches one cell, not one advance, past its start.
  return {line.x, line.y, line.x + advance * (length - 1) + cell, line.y + cell};
}

bool overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

void expectreadable(const std::vector<Shown>& page) {
  for (size_t i = 0; i < page.size(); ++i) {
    const Box a = boxof(page[i]);
    EXPECT_TRUE(a.left >= 0 && a.top >= 0 && a.right <= 800 && a.bottom <= 600)
        << "\"" << page[i].text << "\" runs off the screen to " << a.right << ", " << a.bottom;
    for (size_t j = i + 1; j < page.size(); ++j) {
      EXPECT_FALSE(overlap(a, boxof(page[j]))) << "\"" << page[i].text << "\" over \"" << page[j].text << "\"";
    }
  }
}

std::string alltext(std::span<const screenpages::Line> page) {
  std::string text;
  for (const Shown& line : shown(page, promptplayer::keyboard())) text += line.text + "\n";
  return text;
}

}  // namespace

TEST(ScreenPages, CreditsStandOnTheScreenLineByLine) {
  expectreadable(shown(screenpages::credits(), promptplayer::keyboard()));
}

// For the keyboard or the controller, bound as they come or otherwise.
TEST(ScreenPages, TutorialEndPageStandsOnTheScreenLineByLine) {
  for (const promptplayer& player : {promptplayer::keyboard(), promptplayer::reboundkeys(), promptplayer::controller(),
                                     promptplayer::reboundbuttons()}) {
    SCOPED_TRACE(player.fill("{moves:the arrow-keys}"));
    std::vector<Shown> lines = shown(screenpages::tutorialend(), player);
    lines.push_back(shown({&screenpages::tutorialheading, 1}, player).front());
    expectreadable(lines);
  }
}

// With the default keys on the keyboard the end page reads word for word as it always has.
TEST(ScreenPages, TutorialEndPageReadsAsEverWithTheDefaultKeys) {
  const std::vector<std::string> expected = {
      "> Bricks can be bombed away",
      "> Colorless balls get the",
      "  color of exploding neighbors",
      "> The higher the Level, the",
      "  higher the points",
      "> There are special combos...",
      "  Find them ! ! !",
      "> if the 'P' is blinking, hit",
      "  Return to activate 'panic'...",
      "> left/right for move",
      "  space or 'b' for rotate",
      "> up to set the ball down",
      "  down to move ball faster",
      "> F3 switches FPS",
      "--> Please have a look at readme.txt",
  };
  const std::vector<Shown> lines = shown(screenpages::tutorialend(), promptplayer::keyboard());
  ASSERT_EQ(lines.size(), expected.size());
  for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].text, expected[i]);
  EXPECT_EQ(promptplayer::keyboard().fill(screenpages::tutorialheading.text), "))-- END OF TUTORIAL --((");
}

// The lines about the play keys name the player's keys, or the controller's buttons (in fewer words,
// its labels being longer) while it is in use; the panic lamp's 'P' and the keyboard's F3 stay.
TEST(ScreenPages, TutorialEndPageNamesTheKeysAndButtonsInUse) {
  const struct {
    promptplayer player;
    std::vector<std::string> expected;
  } cases[] = {
      {promptplayer::reboundkeys(),
       {"  Return to activate 'panic'...", "> A/D for move", "  X or 'N' for rotate", "> W to set the ball down",
        "  S to move ball faster"}},
      {promptplayer::controller(),
       {"  Y to activate 'panic'...", "> D-pad left/D-pad right moves", "  A or 'B' for rotate",
        "> X to set the ball down", "  D-pad down moves ball faster"}},
      {promptplayer::reboundbuttons(),
       {"  Y to activate 'panic'...", "> LB/RB moves", "  LT or 'B' for rotate", "> RT to set the ball down",
        "  D-pad down moves ball faster"}},
  };
  for (const auto& c : cases) {
    const std::vector<Shown> lines = shown(screenpages::tutorialend(), c.player);
    ASSERT_EQ(lines.size(), 15U);
    const std::vector<std::string> named = {lines[8].text, lines[9].text, lines[10].text, lines[11].text,
                                            lines[12].text};
    EXPECT_EQ(named, c.expected);
    EXPECT_EQ(lines[7].text, "> if the 'P' is blinking, hit");
    EXPECT_EQ(lines[13].text, "> F3 switches FPS");
  }
}

// The credits name the makers and what the game is really made with.
TEST(ScreenPages, CreditsNameTheTeamAndTheTools) {
  const std::string text = alltext(screenpages::credits());
  for (const char* name : {"The Wobblix team", "SDL2", "SDL2_mixer", "OpenGL", "Mesa", "libvorbis", "FreeType",
                           "DejaVu", "CMake", "GoogleTest"}) {
    EXPECT_NE(text.find(name), std::string::npos) << name;
  }
}
