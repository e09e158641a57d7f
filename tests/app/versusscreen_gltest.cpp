// The versus screens on a real window, with the game's pictures: both wells and their sides at 4:3 and 16:9.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/gamesettings.h"
#include "app/playscreen.h"
#include "app/roundoverscreen.h"
#include "app/savenotice.h"
#include "app/versuslayout.h"
#include "app/versuspausescreen.h"
#include "app/versusscreen.h"
#include "engine/glwindow.h"
#include "engine/kx_2d_effects.h"
#include "engine/kx_2d_quads.h"
#include "engine/kx_2d_writer.h"
#include "game/gamefield.h"
#include "particles/kx_2d_particlemanager.h"
#include "persist/hscore.h"
#include "services/kx_random.h"
#include "support/fieldaccess.h"
#include "support/tgawriter.h"

namespace {

// "{enter:Enter}" reads "Enter": the words a keyboard player sees.
std::string plainprompt(const char* text) {
  std::string out;
  for (const char* c = text; *c != 0; ++c) {
    if (*c == '{') {
      while (*c != 0 && *c != ':') ++c;
      continue;
    }
    if (*c != '}') out += *c;
  }
  return out;
}

class VersusDrawing : public GLWindow {
 protected:
  void SetUp() override {
    GLWindow::SetUp();
    old = std::filesystem::current_path();
    std::filesystem::current_path(WOBBLIX_RUNTIME_DIR);
    font = std::make_unique<kx_2d_writer>(context(), "tex/font.tga", 9, 1);
    fontbig = std::make_unique<kx_2d_writer>(context(), "tex/fontbig.tga", 16, 2);
    kx_random::rules().seed(5);
    players.emplace_back(std::make_unique<gamefield>(context()), player::source::keyboard);
    players.emplace_back(std::make_unique<gamefield>(context()), player::source::controller);
    // Left: a low stack with a red pair falling; right: a higher, mixed one with zombies and a
    // blue pair about to land, and a cascade under way.
    build(0, {"..R..........", "B.RR.........", "BBYYU......YY"}, 5, 9, RED, RED);
    build(1, {"ZZ...........", "ZZRR......Z..", "YYBBBZ.....RR", "RRYYBZZ...YBB"}, 12, 5, BLUE, YELLOW);
    fieldaccess(players[1].field->rules()).edit()->mult = 6;
    players[0].score.afterstep(players[0].field->rules(), 0);
    shown.names = {"Player 1", "Computer 3"};
    shown.roundswon = {1, 0};
    shown.roundstowin = 3;
    shown.waiting = {4, 13};
    match = std::make_unique<versusscreen>(ctx(), players, effects, shown);
  }
  void TearDown() override {
    match.reset();
    players.clear();
    context().setwideview(false);
    std::filesystem::current_path(old);
    EXPECT_TRUE(resizeclient(800, 600));
  }

  void build(int side, const std::vector<std::string>& rows, int x, int y, int c1, int c2) {
    fieldaccess f(players[static_cast<std::size_t>(side)].field->rules());
    f.layout(rows);
    fieldedit e = f.edit();
    e->pair.setpos(x, y);
    e->pair.setcolor1(c1);
    e->pair.setcolor2(c2);
    e->pairactive = true;
    e->nextpair.setpos(SPAWNX, SPAWNROW);
    e->nextpair.setcolor1(YELLOW);
    e->nextpair.setcolor2(BLUE);
  }

  screencontext ctx() {
    return {context(), font,    fontbig,      background,     title,         settings,    scores,
            keys,      buttons, scoresnotice, settingsnotice, menuparticles, plainprompt, [] { return false; }};
  }

  // The screen as the game draws it: in the view it asks for, then presented.
  void show(screen& s, int width, int height) {
    ASSERT_TRUE(resizeclient(width, height));
    present(s);
    saveshot(width, height);
  }
  void present(screen& s) {
    context().setwideview(s.wide());
    glClearColor(0, 0, 0, 0);
    context().clearscreen();
    s.draw({s.state(), 0, 0}, 1.0f);
    gl->swapbuffer();
  }

  // With WOBBLIX_SHOTS set, the presented picture goes there to be looked at.
  void saveshot(int width, int height) const {
    const char* folder = std::getenv("WOBBLIX_SHOTS");
    if (folder == nullptr) return;
    Picture shot(width, height);
    std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * height * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        // The picture file keeps its rows bottom up, as GL reads them.
        const unsigned char* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
        shot.at(x, y) = {p[0], p[1], p[2], 255};
      }
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    writetga(std::string(folder) + "/" + name + "-" + std::to_string(width) + "x" + std::to_string(height) + ".tga",
             shot);
  }

  // A pixel at game coordinates, in the window of height client rows whose picture is the view's.
  Rgb gamepixel(int x, int y, int height) const {
    const kx_2d_context::Viewport& v = context().viewport();
    const int cx = v.x + x * v.w / context().gamewidth();
    const int top = height - v.y - v.h;
    return clientpixel(cx, top + y * v.h / 600, height);
  }

  // Pixels in a box lighter than the backdrop: what a text or a picture left there.
  int lit(const versuslayout::box& b, int height) const {
    int count = 0;
    for (int y = b.y; y < b.bottom(); y += 2)
      for (int x = b.x; x < b.right(); x += 2) {
        const Rgb c = gamepixel(x, y, height);
        count += c.r + c.g + c.b > 200 ? 1 : 0;
      }
    return count;
  }

  std::filesystem::path old;
  std::unique_ptr<kx_2d_writer> font, fontbig;
  Texture background, title;
  gamesettings settings;
  std::unique_ptr<hscore> scores;
  controlbindings keys;
  controlbindings buttons{controlbindings::device::pad};
  savenotice scoresnotice, settingsnotice;
  std::unique_ptr<kx_2d_particlemanager> menuparticles;
  std::unique_ptr<kx_2d_effects> effects;
  std::vector<player> players;
  versusshown shown;
  std::unique_ptr<versusscreen> match;
};

TEST_F(VersusDrawing, BothWellsAndTheirSidesAtFourThirdsAndSixteenNine) {
  struct Client {
    int width, height, gamewidth;
  };
  for (const Client& c : {Client{800, 600, 800}, Client{1280, 720, 1067}}) {
    show(*match, c.width, c.height);
    ASSERT_EQ(context().gamewidth(), c.gamewidth);
    const versuslayout layout(c.gamewidth);
    // The backdrop fills the window: no bars in the wide view.
    EXPECT_NE(clientpixel(1, 1, c.height), black()) << c.width;
    EXPECT_NE(clientpixel(c.width - 2, c.height - 2, c.height), black()) << c.width;
    for (int side = 0; side < 2; ++side) {
      const versuslayout::side& s = layout[side];
      const fieldplace& w = s.well;
      EXPECT_EQ(players[static_cast<std::size_t>(side)].field->getplace(), w) << "the well stands at its place";
      // A resting blob in the bottom row's first column: blue on the left, red on the right.
      const Rgb blob = gamepixel(w.cellcentrex(0), w.cellcentrey(0), c.height);
      if (side == 0) {
        EXPECT_GT(blob.b, blob.r + 40) << c.width << " " << blob;
      } else {
        EXPECT_GT(blob.r, blob.b + 40) << c.width << " " << blob;
      }
      // An empty cell high up shows the dark well floor.
      const Rgb floor = gamepixel(w.cellcentrex(FW - 1), w.cellcentrey(FH - 1), c.height);
      EXPECT_LT(floor.r + floor.g + floor.b, 40) << c.width << " " << floor;
      // The falling pair's first blob.
      const fallblob& pair = fieldaccess(players[static_cast<std::size_t>(side)].field->rules()).pair();
      const Rgb falling = gamepixel(w.cellcentrex(pair.getx()), w.cellcentrey(pair.gety()), c.height);
      EXPECT_GT(falling.r + falling.g + falling.b, 150) << c.width << " side " << side << " " << falling;
      // Name, score, marks, the next pair and the waiting zombies each show something.
      EXPECT_GT(lit(s.name, c.height), 10) << c.width << " name " << side;
      EXPECT_GT(lit(s.score, c.height), 5) << c.width << " score " << side;
      EXPECT_GT(lit(s.preview(), c.height), 20) << c.width << " preview " << side;
      EXPECT_GT(lit(s.incoming, c.height), 5) << c.width << " waiting " << side;
      EXPECT_GT(lit(s.nextlabel, c.height), 2) << c.width << " next " << side;
    }
    // The left side won a round of three: its first mark is filled, the right side's empty.
    const versuslayout::box& leftmarks = layout.left().marks;
    const Rgb filled = gamepixel(leftmarks.x + leftmarks.h / 2, leftmarks.y + leftmarks.h / 2, c.height);
    EXPECT_GT(filled.r, 200) << filled;
    const versuslayout::box& rightmarks = layout.right().marks;
    const Rgb empty = gamepixel(rightmarks.x + rightmarks.h / 2, rightmarks.y + rightmarks.h / 2, c.height);
    EXPECT_LT(empty.r, 100) << empty;
    // The right side's cascade shows its multiplier under the chain's label.
    EXPECT_GT(lit({layout.right().chain.x, layout.right().chain.y + SMALLTEXTH, 40, 20}, c.height), 5);
    EXPECT_EQ(lit({layout.left().chain.x, layout.left().chain.y + SMALLTEXTH, 40, 20}, c.height), 0);
  }
}

TEST_F(VersusDrawing, TheRoundsResultAndThePauseOverTheFrozenWells) {
  shown.roundwinner = 0;
  shown.roundswon = {3, 0};
  shown.matchover = true;
  roundoverscreen result(ctx(), *match, players);
  versuspausescreen pause(ctx(), *match);
  for (screen* s : {static_cast<screen*>(&result), static_cast<screen*>(&pause)}) {
    show(*s, 1280, 720);
    EXPECT_EQ(context().gamewidth(), 1067);
    // The veil darkens the wells; the texts are centred across the picture.
    const versuslayout layout(1067);
    const fieldplace& w = layout.left().well;
    const Rgb blob = gamepixel(w.cellcentrex(0), w.cellcentrey(0), 720);
    EXPECT_LT(blob.b, 150) << blob;
    EXPECT_GT(lit({300, 160, 467, 160}, 720), 20) << s->state();
    EXPECT_EQ(lit({0, 160, 60, 160}, 720), 0) << s->state();
  }
}

// Light in a box: the sum of every other pixel's channels.
long light(const versuslayout::box& b, int height, const std::function<Rgb(int, int, int)>& at) {
  long sum = 0;
  for (int y = b.y; y < b.bottom(); y += 2)
    for (int x = b.x; x < b.right(); x += 2) {
      const Rgb c = at(x, y, height);
      sum += c.r + c.g + c.b;
    }
  return sum;
}

// With the most effects a side that scored glows as in play; one glowing picture holds both
// wells, so the other side's well, not glowing, must stay as it was.
TEST_F(VersusDrawing, AScoringSideGlowsAndTheOtherDoesNot) {
  kx_2d_opengl::setpartialredraw(false);
  const versuslayout layout(800);
  auto pixelat = [this](int x, int y, int h) { return gamepixel(x, y, h); };
  show(*match, 800, 600);
  const long leftbefore = light(layout.left().wellbox(), 600, pixelat);
  const long rightbefore = light(layout.right().wellbox(), 600, pixelat);
  settings.eyecandy = playscreen::GLOWLEVEL;
  effects = std::make_unique<kx_2d_effects>(context());
  players[0].glow = 2.0f;
  present(*match);
  const long leftafter = light(layout.left().wellbox(), 600, pixelat);
  const long rightafter = light(layout.right().wellbox(), 600, pixelat);
  EXPECT_GT(leftafter, leftbefore + leftbefore / 20) << "the left well glows";
  EXPECT_NEAR(static_cast<double>(rightafter), static_cast<double>(rightbefore), rightbefore * 0.02)
      << "the right one does not";
  EXPECT_LT(players[0].glow, 2.0f) << "and the glow fades";
  effects.reset();
  kx_2d_opengl::setpartialredraw(true);
}

// Like play, a match is drawn again only where it changed: nothing of it may force the frame
// whole (a box of lines drawn at once did).
TEST_F(VersusDrawing, FramesOfTheMatchAreDrawnOnlyWhereTheyChanged) {
  ASSERT_GT(kx_2d_opengl::keptframeage(), 0);
  kx_2d_opengl::setpartialredraw(true);
  show(*match, 1280, 720);
  present(*match);
  context().quads().resetstats();
  for (int n = 0; n < 3; ++n) present(*match);
  EXPECT_EQ(context().quads().stats().partial, 3);
}

TEST_F(VersusDrawing, TheNextScreenInTheFourThirdsViewHasItsBarsBack) {
  show(*match, 1280, 720);
  versuspausescreen pause(ctx(), *match);
  context().setwideview(false);
  context().drawrectangle(0, 0, 800, 600, 1, 1, 1, 1);
  gl->swapbuffer();
  // 960 x 720 in the middle, black bars at the sides where the match was.
  EXPECT_EQ(clientpixel(80, 360, 720), black());
  EXPECT_EQ(clientpixel(1200, 360, 720), black());
  EXPECT_EQ(clientpixel(640, 360, 720), (Rgb{255, 255, 255}));
}

}  // namespace
