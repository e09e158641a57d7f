// The credits page and the tutorial's end page: every line on the screen, none over another, the credits true.
#include "app/screenpages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// A line's box on the screen. The big font's advance is 17 pixels at start and 18 after a
// display switch; the wider one counts. Glyph cells are 16 (small) and 32 (big) pixels high.
struct Box {
  int left, top, right, bottom;
};

Box boxof(const screenpages::Line& line) {
  const int advance = line.big ? 18 : 9;
  const int cell = line.big ? 32 : 16;
  const int length = static_cast<int>(std::strlen(line.text));
  // The last glyph's cell reaches one cell, not one advance, past its start.
  return {line.x, line.y, line.x + advance * (length - 1) + cell, line.y + cell};
}

bool overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

void expectreadable(const std::vector<screenpages::Line>& page) {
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
  for (const screenpages::Line& line : page) text += std::string(line.text) + "\n";
  return text;
}

}  // namespace

TEST(ScreenPages, CreditsStandOnTheScreenLineByLine) {
  const auto page = screenpages::credits();
  expectreadable({page.begin(), page.end()});
}

TEST(ScreenPages, TutorialEndPageStandsOnTheScreenLineByLine) {
  const auto page = screenpages::tutorialend();
  std::vector<screenpages::Line> lines(page.begin(), page.end());
  lines.push_back(screenpages::tutorialheading);
  expectreadable(lines);
}

// The credits name the makers and what the game is really made with.
TEST(ScreenPages, CreditsNameTheTeamAndTheTools) {
  const std::string text = alltext(screenpages::credits());
  for (const char* name : {"The Wobblix team", "SDL2", "SDL2_mixer", "OpenGL", "Mesa", "libvorbis", "FreeType",
                           "DejaVu", "CMake", "GoogleTest"}) {
    EXPECT_NE(text.find(name), std::string::npos) << name;
  }
}
