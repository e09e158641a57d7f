// The game field drawn on a real window: sprite lines, landing markers, preview, dial and danger tint.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/glwindow.h"
#include "engine/kx_2d_opengl.h"
#include "game/gamefield.h"
#include "services/kx_random.h"
#include "support/fieldaccess.h"
#include "support/tempdir.h"
#include "support/tgawriter.h"

namespace {

// Each sheet line gets its own shade, so a pixel tells which line was drawn.
int lineshade(int line) { return 10 + 15 * line; }

void writesheet(const std::string& path, int frames, int lines, Picture::Pixel (*colour)(int line)) {
  Picture sheet(32 * frames, 32 * lines);
  for (int line = 0; line < lines; ++line) sheet.fillrect(0, 32 * line, 32 * frames, 32, colour(line));
  writetga(path, sheet);
}

class FieldDrawing : public GLWindow {
 protected:
  void SetUp() override {
    GLWindow::SetUp();
    old = std::filesystem::current_path();
    std::filesystem::create_directories(dir.path() / "tex");
    std::filesystem::create_directories(dir.path() / "gfx");
    const std::string tex = dir.file("tex/");
    writesheet(tex + "blueblob.tga", 4, 16, [](int l) {
      return Picture::Pixel{std::uint8_t(lineshade(l)), 0, 255, 255};
    });
    writesheet(tex + "redblob.tga", 4, 16, [](int l) {
      return Picture::Pixel{255, std::uint8_t(lineshade(l)), 0, 255};
    });
    writesheet(tex + "yellowblob.tga", 4, 16, [](int) { return Picture::Pixel{255, 255, 0, 255}; });
    writesheet(tex + "uniblob.tga", 1, 1, [](int) { return Picture::Pixel{200, 200, 200, 255}; });
    writesheet(tex + "zombieblob.tga", 1, 1, [](int) { return Picture::Pixel{90, 90, 90, 255}; });
    // The dial: a pointer from the centre straight up, everything else see-through.
    Picture dial(128, 128, {0, 0, 0, 0});
    dial.fillrect(60, 4, 8, 60, {255, 255, 255, 255});
    writetga(tex + "kxm.tga", dial);
    for (const char* p : {"blobexplode", "colortouni", "zombieexplode", "fireball", "icing", "zombiekill"})
      writefile(dir.file(std::string("gfx/") + p + ".prt"), "files = 0\n");
    std::filesystem::current_path(dir.path());
    kx_random::rules().seed(3);
    field = std::make_unique<gamefield>(kx_2d_opengl::current());
    f = std::make_unique<fieldaccess>(field->rules());
  }
  void TearDown() override {
    f.reset();
    field.reset();
    std::filesystem::current_path(old);
  }
  void drawfield() {
    kx_2d_opengl::clearscreen();
    field->draw(0.0f);
  }

  TempDir dir;
  std::filesystem::path old;
  std::unique_ptr<gamefield> field;
  std::unique_ptr<fieldaccess> f;
};

TEST_F(FieldDrawing, LinkedBlobsUseTheirSpriteLines) {
  f->layout({"BB.B"});
  f->update();
  drawfield();
  // Cell (c, 0) has its top-left corner at (21 + 32c, 540).
  EXPECT_TRUE(near(pixel(37, 556), Rgb{lineshade(4), 0, 255})) << pixel(37, 556);    // linked right
  EXPECT_TRUE(near(pixel(69, 556), Rgb{lineshade(2), 0, 255})) << pixel(69, 556);    // linked left
  EXPECT_TRUE(near(pixel(133, 556), Rgb{lineshade(0), 0, 255})) << pixel(133, 556);  // alone
  EXPECT_EQ(pixel(101, 556), (Rgb{0, 0, 0}));
}

TEST_F(FieldDrawing, LooseBlobsDrawWhereTheyHaveFallen) {
  f->edit()->cells[5][10] = blob(RED);
  f->edit()->cells[5][10].sety(10);
  f->edit()->cells[5][10].setfloat(true);
  for (int i = 0; i < 10; ++i) f->edit()->cells[5][10].acc(1.0f);  // 15.07 pixels down
  drawfield();
  const int top = 540 - 32 * 10 + 15;
  EXPECT_EQ(pixel(181, top - 1), (Rgb{0, 0, 0}));
  EXPECT_TRUE(near(pixel(181, top + 1), Rgb{255, lineshade(0), 0})) << pixel(181, top + 1);
}

TEST_F(FieldDrawing, LandingMarkersShowWhereThePairWillRest) {
  f->layout({"B....", "BB..."});  // heights 2, 1, 0, ...
  f->edit()->pair.setpos(1, 11);
  f->edit()->pair.rotateback();  // second blob on top
  f->edit()->pair.setcolor1(BLUE);
  f->edit()->pair.setcolor2(BLUE);
  f->edit()->pairactive = true;
  drawfield();
  // Column 1 has height 1: the first blob's marker at (32 + 29, 548 - 32), the second's 32 higher.
  const Rgb half{lineshade(0) / 2, 0, 128};
  EXPECT_TRUE(near(pixel(61 + 8, 516 + 8), half, 4)) << pixel(69, 524);
  EXPECT_TRUE(near(pixel(61 + 8, 484 + 8), half, 4)) << pixel(69, 492);
  // From level 6 on the markers are gone.
  f->edit()->level = 6;
  drawfield();
  EXPECT_EQ(pixel(69, 524), (Rgb{0, 0, 0}));
}

TEST_F(FieldDrawing, PreviewAppearsWithTheFirstPair) {
  drawfield();
  EXPECT_EQ(pixel(293, 16), (Rgb{0, 0, 0}));
  EXPECT_EQ(pixel(325, 16), (Rgb{0, 0, 0}));
  field->tick(1.0f);
  drawfield();
  EXPECT_NE(pixel(293, 16), (Rgb{0, 0, 0}));
  EXPECT_NE(pixel(325, 16), (Rgb{0, 0, 0}));
}

TEST_F(FieldDrawing, DialTurnsWithSpeed) {
  struct Case {
    float speed;
    int x, y;  // where the pointer's tip region lies
  };
  // speed 5.4 turns the dial by 0 degrees (pointer up), 1.8 by -90 (pointer left).
  for (const Case& c : {Case{5.4f, 699, 75 - 30}, Case{1.8f, 699 - 30, 75}}) {
    f->edit()->speed = c.speed;
    drawfield();
    const Rgb tip = pixel(c.x, c.y);
    EXPECT_GT(tip.r, 200) << c.speed << " " << tip;
    EXPECT_LT(tip.g, 40) << c.speed << " " << tip;
    EXPECT_EQ(pixel(699, 75 + 30), (Rgb{0, 0, 0})) << c.speed;
  }
}

TEST_F(FieldDrawing, DangerTintFollowsTheShake) {
  f->edit()->level = 14;
  f->edit()->shake = 10.0f;
  drawfield();
  const Rgb red = pixel(300, 300);
  EXPECT_NEAR(red.r, 128, 4);
  EXPECT_EQ(red.g, 0);
  f->edit()->level = 16;
  drawfield();
  const Rgb both = pixel(300, 300);
  EXPECT_NEAR(both.r, 64, 4);
  EXPECT_NEAR(both.g, 128, 4);
  f->edit()->shake = 0.0f;
  drawfield();
  EXPECT_EQ(pixel(300, 300), (Rgb{0, 0, 0}));
}

TEST_F(FieldDrawing, AMovedWellDrawsItsCellsPairAndTintAtItsPlace) {
  field->setplace({421, 60, 16});  // half-size cells; row 0's top at 60 + 16 * 16 = 316
  f->layout({"B....", "BB..."});
  f->edit()->level = 14;
  f->edit()->shake = 10.0f;  // cells shift 5 pixels on this well, the tint flashes
  f->edit()->pair.setpos(3, 11);
  f->edit()->pair.setcolor1(RED);
  f->edit()->pair.setcolor2(RED);
  f->edit()->pairactive = true;
  f->update();
  drawfield();
  // The tint covers 419..709 x 61..330, and nothing at the default place.
  EXPECT_EQ(pixel(300, 300), (Rgb{0, 0, 0}));
  EXPECT_EQ(pixel(37, 556), (Rgb{0, 0, 0}));
  const Rgb tint = pixel(600, 200);
  EXPECT_NEAR(tint.r, 128, 4);
  EXPECT_EQ(tint.g, 0);
  EXPECT_EQ(pixel(715, 200), (Rgb{0, 0, 0}));
  // Cell (0, 0): linked right and up, so drawn from line 5, at 426..441 x 316..331 under the tint.
  const Rgb cell = pixel(426 + 2, 316 + 8);  // a 10-pixel shift would leave this tint alone
  EXPECT_NEAR(cell.b, 127, 4) << cell;
  EXPECT_EQ(pixel(421 + 2, 316 + 8), tint) << "the cell moved right with the shake";
  // The pair's first blob in row 10, drawn over the tint: 469..484 x 156..171.
  const Rgb pair = pixel(469 + 8, 156 + 8);
  EXPECT_GT(pair.r, 180) << pair;
  EXPECT_NEAR(pair.b, 0, 4) << pair;
  EXPECT_EQ(pixel(469 + 8, 156 - 4), tint);
}

TEST_F(FieldDrawing, AWellsOwnPanelDrawsPreviewDialBadgeAndLampAtItsPlaces) {
  fieldplace place{421, 60, 16};
  place.panel = {.previewx = 500,
                 .previewy = 20,
                 .previewcell = 20,
                 .dialx = 700,
                 .dialy = 450,
                 .dialsize = 64,
                 .label = false,
                 .badgex = 430,
                 .badgey = 540,
                 .lampx = 480,
                 .lampy = 540,
                 .badgesize = 24};
  field->setplace(place);
  f->edit()->speed = 5.4f;  // the pointer straight up
  field->tick(1.0f);        // the first pair, and its preview
  drawfield();
  // The preview's two blobs, 20 pixels each, and nothing at the one-player spot.
  EXPECT_NE(pixel(510, 30), (Rgb{0, 0, 0}));
  EXPECT_NE(pixel(530, 30), (Rgb{0, 0, 0}));
  EXPECT_EQ(pixel(551, 30), (Rgb{0, 0, 0}));
  EXPECT_EQ(pixel(293, 16), (Rgb{0, 0, 0}));
  // The dial's pointer from its centre up, a third of its size; none at the one-player dial.
  EXPECT_GT(pixel(700, 450 - 20).r, 200);
  EXPECT_EQ(pixel(699, 75 - 30), (Rgb{0, 0, 0}));
  // Badge and lamp (placeholder pictures: anything but black), none at the one-player card.
  EXPECT_NE(pixel(430 + 12, 540 + 12), (Rgb{0, 0, 0}));
  EXPECT_NE(pixel(480 + 12, 540 + 12), (Rgb{0, 0, 0}));
  EXPECT_EQ(pixel(641 + 16, 344 + 16), (Rgb{0, 0, 0}));
  EXPECT_EQ(pixel(738 + 16, 344 + 16), (Rgb{0, 0, 0}));
  // The label stays off: its place is black.
  EXPECT_EQ(pixel(615 + 20, 303 + 5), (Rgb{0, 0, 0}));
}

}  // namespace
