// Text on a real window: glyph cells, advances, scaled positions, numbers, floating texts' life and order.
#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "engine/kx_2d_floatingtext.h"
#include "engine/kx_2d_writer.h"
#include "glwindow.h"
#include "support/tempdir.h"
#include "support/tgawriter.h"

namespace {

// Every glyph cell a solid colour of its own, so a pixel tells which character is drawn.
Rgb glyphcolour(int code) { return {code, 255 - code, (code * 37 + 11) % 256}; }

Picture fontpicture(int cell) {
  Picture font(16 * cell, 16 * cell);
  for (int code = 0; code < 256; ++code) {
    const Rgb c = glyphcolour(code);
    const Picture::Pixel colour{static_cast<std::uint8_t>(c.r), static_cast<std::uint8_t>(c.g),
                                static_cast<std::uint8_t>(c.b), 255};
    font.fillrect((code % 16) * cell, (code / 16) * cell, cell, cell, colour);
  }
  return font;
}

// At a glyph's edge a magnified font mixes in some of the neighbouring cell; red and green
// differ little between neighbours, blue a lot.
bool edgeof(const Rgb& got, int code) {
  const Rgb glyph = glyphcolour(code);
  return std::abs(got.r - glyph.r) <= 24 && std::abs(got.g - glyph.g) <= 24;
}

class Text : public GLWindow {
 protected:
  Text() {
    writetga(dir.file("font.tga"), fontpicture(16));
    writetga(dir.file("fontbig.tga"), fontpicture(32), 32, true);
  }
  TempDir dir;
};

TEST_F(Text, CharacterCodeSelectsItsCell) {
  kx_2d_writer font(context(), dir.file("font.tga").c_str(), 9, 1);
  font.print(100, 100, "A", 1, 1, 1, 1, 1);
  EXPECT_EQ(pixel(101, 101), glyphcolour('A'));
  EXPECT_EQ(pixel(114, 114), glyphcolour('A'));
  EXPECT_EQ(pixel(116, 108), black());
  font.print(100, 200, "\xff", 1, 1, 1, 1, 1);
  EXPECT_EQ(pixel(108, 208), glyphcolour(255));
  kx_2d_writer big(context(), dir.file("fontbig.tga").c_str(), 17, 2);
  big.print(300, 300, "z", 1, 1, 1, 1, 1);
  EXPECT_EQ(pixel(302, 302), glyphcolour('z'));
  EXPECT_EQ(pixel(329, 329), glyphcolour('z'));
}

TEST_F(Text, CharactersAdvanceBySepAndTheTintMultiplies) {
  kx_2d_writer font(context(), dir.file("font.tga").c_str(), 9, 1);
  font.print(100, 100, "0.2\n", 1, 1, 1, 1, 1);
  const char expected[] = "0.2\n";
  for (int k = 0; k < 4; ++k) EXPECT_EQ(pixel(100 + 9 * k + 4, 108), glyphcolour(expected[k])) << k;
  font.print(100, 150, "A", 1, 1, 0, 0, 1);
  EXPECT_EQ(pixel(104, 158), (Rgb{'A', 0, 0}));
}

TEST_F(Text, ScaledTextGrowsAroundItsMiddleAndDownwards) {
  kx_2d_writer font(context(), dir.file("font.tga").c_str(), 9, 1);
  font.print(100, 200, "AB", 2, 1, 1, 1, 1);
  // Starts three scaled advances' growth to the left: 100 - 27 = 73; character k at 73 + 18k.
  EXPECT_EQ(pixel(72, 210), black());
  EXPECT_TRUE(edgeof(pixel(73, 210), 'A')) << pixel(73, 210);
  EXPECT_EQ(pixel(90, 210), glyphcolour('A'));
  EXPECT_TRUE(edgeof(pixel(91, 210), 'B')) << pixel(91, 210);
  EXPECT_TRUE(edgeof(pixel(122, 210), 'B')) << pixel(122, 210);
  EXPECT_EQ(pixel(123, 210), black());
  EXPECT_EQ(pixel(100, 199), black());
  EXPECT_TRUE(edgeof(pixel(100, 231), 'A')) << pixel(100, 231);
  EXPECT_EQ(pixel(100, 232), black());
}

// The characters printed at x, y with advance 9, read from their glyph colours up to the
// first pixel that is no glyph.
std::string printed(int x, int y) {
  std::string text;
  for (int k = 0; k < 100; ++k) {
    const Rgb c = pixel(x + 9 * k + 4, y + 8);
    if (c.r == 0 || c != glyphcolour(c.r)) break;
    // The last glyph is wider than an advance: its colour also shows one advance on.
    if (k > 0 && c.r == text.back() && pixel(x + 9 * k + 8, y + 8) == black()) break;
    text += static_cast<char>(c.r);
  }
  return text;
}

TEST_F(Text, NumbersArePrintedWhole) {
  kx_2d_writer font(context(), dir.file("font.tga").c_str(), 9, 1);
  font.print(10, 100, 7, 1, 1, 1, 1, 1);
  font.print(10, 150, -2147483647 - 1, 1, 1, 1, 1, 1);
  font.print(10, 200, 0.25f, 1, 1, 1, 1, 1);
  font.print(10, 250, 12.5f, 1, 1, 1, 1, 1);
  font.print(10, 300, -FLT_MAX, 1, 1, 1, 1, 1);
  EXPECT_EQ(printed(10, 100), "7");
  EXPECT_EQ(printed(10, 150), "-2147483648");
  EXPECT_EQ(printed(10, 200), "0.2500");
  EXPECT_EQ(printed(10, 250), "12.5000");
  EXPECT_EQ(printed(10, 300), "-340282346638528859811704183484516925440.0000");
}

TEST_F(Text, FloatingTextIsDrawnInTheFrameItExpiresThenDropped) {
  kx_2d_writer font(context(), dir.file("font.tga").c_str(), 9, 1);
  kx_2d_floatingtext texts;
  texts.loadtext("A", 1, 5, 100, 100, 0, 0, 0, 1, 1, 1, 1);
  texts.loadtext("B", 1, 1, 200, 100, 0, 0, 0, 1, 1, 1, 1);
  texts.loadtext("C", 1, 5, 100, 100, 0, 0, 0, 1, 1, 1, 1);
  texts.draw(1.0f, font);
  // Later texts lie on top of earlier ones.
  EXPECT_EQ(pixel(104, 108), glyphcolour('C'));
  EXPECT_EQ(pixel(204, 108), glyphcolour('B'));
  context().clearscreen();
  texts.draw(1.0f, font);
  EXPECT_EQ(pixel(104, 108), glyphcolour('C'));
  EXPECT_EQ(pixel(204, 108), black());
}

TEST_F(Text, FloatingTextRisesAndGrows) {
  kx_2d_writer font(context(), dir.file("font.tga").c_str(), 9, 1);
  kx_2d_floatingtext texts;
  // Rises 10 per frame; grows by 0.5 per frame, moving up and left by the same.
  texts.loadtext("A", 1, 50, 100, 300, 0, -10, 0.5f, 1, 1, 1, 1);
  texts.draw(2.0f, font);
  // After two frames: x = 99, y = 279, scale 2: drawn from 99 - 27 = 72, 32 pixels.
  EXPECT_EQ(pixel(71, 290), black());
  EXPECT_TRUE(edgeof(pixel(72, 290), 'A')) << pixel(72, 290);
  EXPECT_EQ(pixel(90, 290), glyphcolour('A'));
  EXPECT_TRUE(edgeof(pixel(103, 290), 'A')) << pixel(103, 290);
  EXPECT_EQ(pixel(104, 290), black());
  EXPECT_EQ(pixel(80, 278), black());
  EXPECT_TRUE(edgeof(pixel(80, 279), 'A')) << pixel(80, 279);
}

}  // namespace
