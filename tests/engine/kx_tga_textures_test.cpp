// TGA decoding without GL: accepted kinds, run-length packets, and every broken file.
#include "engine/kx_tga_textures.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <streambuf>
#include <string>

#include "support/inchild.h"
#include "support/strangefile.h"
#include "support/tempdir.h"
#include "support/tgawriter.h"

namespace {

std::string bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out += static_cast<char>(v);
  return out;
}

// The placeholder is 2 x 2 at 24 bits: 2 * 2 * 3 = 12 bytes, the exact length the tests compare.
const std::string placeholderpixels = bytes({255, 255, 255, 0, 0, 0, 255, 255, 255, 0, 0, 0});

struct DecodeCase {
  const char* name;
  std::string file;
  // Expected result; a width of 0 means "the 2 x 2 placeholder".
  int width = 0;
  int height = 0;
  int bits = 0;
  std::string pixels;
};

// Works on a copy and returns it; index must lie inside file, since operator[] does no bounds
// check.
std::string withbyte(std::string file, size_t index, int value) {
  file[index] = static_cast<char>(value);
  return file;
}

// A file that must load as the placeholder.
DecodeCase broken(const char* name, const std::string& file) { return {name, file, 0, 0, 0, ""}; }

std::vector<DecodeCase> cases() {
  // TGA stores true-colour pixels blue, green, red; the decoder is expected to hand them back red
  // first, so 10, 20, 30 in the file becomes 30, 20, 10.
  const std::string px24 = bytes({10, 20, 30});
  const std::string raw22 = tgaheader(2, 2, 2, 24) + bytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  const std::string rgb22 = bytes({3, 2, 1, 6, 5, 4, 9, 8, 7, 12, 11, 10});
  // In the run-length cases (image type 10) each packet opens with a byte whose high bit marks a
  // run and whose low seven bits are the pixel count minus one: 0x83 repeats one pixel four times
  // to fill 2 x 2, 0x02 is three literal pixels, and 0x84 asks for five pixels in a four-pixel
  // picture. In the header, byte 0 is the image-ID length, byte 1 the colour-map flag, byte 8 the
  // low byte of the x origin, and bit 0x20 of byte 17 the top-left flag, which must not change the
  // row order.
  return {
      {"Raw24Bits", tgaheader(2, 1, 1, 24) + px24, 1, 1, 24, bytes({30, 20, 10})},
      {"Raw32BitsKeepsAlpha", tgaheader(2, 1, 1, 32) + bytes({1, 2, 3, 4}), 1, 1, 32, bytes({3, 2, 1, 4})},
      {"RawRowsInFileOrder", raw22, 2, 2, 24, rgb22},
      {"TopLeftDescriptorStillFileOrder", withbyte(raw22, 17, 0x20), 2, 2, 24, rgb22},
      {"RunPacketRepeatsOnePixel", tgaheader(10, 2, 2, 24) + bytes({0x83}) + px24, 2, 2, 24,
       bytes({30, 20, 10, 30, 20, 10, 30, 20, 10, 30, 20, 10})},
      {"RawPacketThenRunPacket", tgaheader(10, 2, 2, 24) + bytes({0x02, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0x80, 10, 11, 12}),
       2, 2, 24, rgb22},
      {"PacketsRunAcrossRows32Bits", tgaheader(10, 3, 2, 32) + bytes({0x81, 1, 2, 3, 4, 0x83, 5, 6, 7, 8}), 3, 2, 32,
       bytes({3, 2, 1, 4, 3, 2, 1, 4, 7, 6, 5, 8, 7, 6, 5, 8, 7, 6, 5, 8, 7, 6, 5, 8})},
      broken("RunPacketBeyondThePicture", tgaheader(10, 2, 2, 24) + bytes({0x84}) + px24),
      broken("RawPacketBeyondThePicture", tgaheader(10, 2, 2, 24) + bytes({0x04}) + px24 + px24 + px24 + px24 + px24),
      broken("LastPacketOverlong", tgaheader(10, 2, 2, 24) + bytes({0x82}) + px24 + bytes({0x81}) + px24),
      broken("RunStreamEndsEarly", tgaheader(10, 2, 2, 24) + bytes({0x81}) + px24),
      broken("RunPixelCutShort", tgaheader(10, 2, 2, 24) + bytes({0x81}) + px24 + bytes({0x81, 10, 20})),
      broken("RawPacketCutShort", tgaheader(10, 2, 2, 24) + bytes({0x03}) + px24 + px24),
      broken("RawDataTruncated", raw22.substr(0, raw22.size() - 1)),
      broken("HeaderTruncated", bytes({0, 0, 2, 0, 0})),
      broken("InfoHeaderTruncated", tgaheader(2, 1, 1, 24).substr(0, 15)),
      broken("EmptyFile", ""),
      broken("GreyImageType", tgaheader(3, 1, 1, 24) + px24),
      broken("ColourMappedImageType", tgaheader(1, 1, 1, 24) + px24),
      broken("ImageIdField", withbyte(tgaheader(2, 1, 1, 24), 0, 3) + bytes({'a', 'b', 'c'}) + px24),
      broken("ColourMapPresent", withbyte(tgaheader(2, 1, 1, 24), 1, 1) + px24),
      broken("NonZeroOrigin", withbyte(tgaheader(2, 1, 1, 24), 8, 4) + px24),
      broken("ZeroWidth", tgaheader(2, 0, 1, 24) + px24),
      broken("ZeroHeight", tgaheader(10, 1, 0, 24) + bytes({0x80}) + px24),
      broken("SixteenBits", tgaheader(2, 1, 1, 16) + bytes({1, 2})),
      // Sizes that would need gigabytes, in a file of a few bytes: refused before allocating.
      broken("HugeRawPictureTinyFile", tgaheader(2, 65535, 65535, 32) + bytes({1, 2, 3, 4})),
      broken("HugeRunPictureTinyFile", tgaheader(10, 65535, 65535, 32) + bytes({0xff, 1, 2, 3, 4})),
  };
}

class TgaDecoding : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(TgaDecoding, DecodesOrFallsBackToThePlaceholder) {
  const DecodeCase& c = GetParam();
  std::istringstream file(c.file);
  Texture texture;
  // LoadTGA must succeed on every case, broken files included, because those yield the placeholder
  // rather than a failure.
  ASSERT_TRUE(kx_tga_textures::LoadTGA(&texture, file));
  ASSERT_NE(texture.pixels, nullptr);
  const bool placeholder = c.width == 0;
  // The placeholder is always checked as 24 bits, whatever the case's bits field holds.
  const int bits = placeholder ? 24 : c.bits;
  EXPECT_EQ(texture.width, placeholder ? 2 : c.width);
  EXPECT_EQ(texture.height, placeholder ? 2 : c.height);
  EXPECT_EQ(texture.bitsperpixel, bits);
  EXPECT_EQ(texture.format, bits == 24 ? static_cast<unsigned>(GL_RGB) : static_cast<unsigned>(GL_RGBA));
  const std::string expected = placeholder ? placeholderpixels : c.pixels;
  // The length is width * height * bits / 8, computed in size_t so a large picture cannot overflow
  // int; the 3 x 2, 32-bit case compares 24 bytes.
  const std::string decoded(reinterpret_cast<const char*>(texture.pixels),
                            static_cast<size_t>(texture.width) * texture.height * bits / 8);
  EXPECT_EQ(decoded, expected);
  kx_tga_textures::ReleasePixels(&texture);
  EXPECT_EQ(texture.pixels, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Files, TgaDecoding, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TgaFiles, MissingFileGivesThePlaceholderAndIsNamedOnce) {
  TempDir dir;
  Texture texture;
  const std::string path = dir.file("nothere.tga");
  // The capture spans both loads, so a single expected line shows the second load of the same path
  // prints nothing.
  testing::internal::CaptureStderr();
  EXPECT_TRUE(kx_tga_textures::LoadTGA(&texture, path.c_str()));
  kx_tga_textures::ReleasePixels(&texture);
  EXPECT_TRUE(kx_tga_textures::LoadTGA(&texture, path.c_str()));
  // No box; one line that names the file, however often it is loaded.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "wobblix: the picture " + path + " is missing; a placeholder stands in\n");
  EXPECT_EQ(texture.width, 2);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(texture.pixels), 12), placeholderpixels);
  kx_tga_textures::ReleasePixels(&texture);
}

TEST(TgaFiles, BrokenFileIsNamedWithWhatIsWrong) {
  TempDir dir;
  Texture texture;
  const std::string path = dir.file("short.tga");
  // Twelve bytes, shorter than the 18-byte TGA header, so reading fails at the info header and the
  // message must carry that reason in brackets.
  writefile(path, std::string("\0\0\2\0\0\0\0\0\0\0\0\0", 12));
  testing::internal::CaptureStderr();
  EXPECT_TRUE(kx_tga_textures::LoadTGA(&texture, path.c_str()));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "wobblix: the picture " + path + " is broken (Could not read info header); a placeholder stands in\n");
  EXPECT_EQ(texture.width, 2);
  kx_tga_textures::ReleasePixels(&texture);
}

TEST(TgaFiles, WrittenPictureReadsBackRowsBottomFirst) {
  // The writer stores the bottom row first, as the game's pictures are stored.
  TempDir dir;
  // All pixels start opaque black; two corners get their own colours and alphas so their decoded
  // places can be told apart.
  Picture picture(3, 2, {0, 0, 0, 255});
  picture.at(0, 0) = {255, 0, 0, 128};  // top-left
  picture.at(2, 1) = {0, 0, 255, 64};   // bottom-right
  for (bool rle : {false, true}) {
    writetga(dir.file("p.tga"), picture, 32, rle);
    Texture texture;
    ASSERT_TRUE(kx_tga_textures::LoadTGA(&texture, dir.file("p.tga").c_str()));
    ASSERT_EQ(texture.width, 3);
    // Rows come back bottom first: the bottom row fills bytes 0 to 11, so bottom-right is its
    // third pixel at 2 * 4 and top-left opens the second row at 3 * 4.
    const unsigned char* bottomright = texture.pixels + 2 * 4;
    const unsigned char* topleft = texture.pixels + 3 * 4;
    // Blue at index 2 and red at index 0 show the channels came back in red, green, blue, alpha
    // order.
    EXPECT_EQ(bottomright[2], 255);
    EXPECT_EQ(bottomright[3], 64);
    EXPECT_EQ(topleft[0], 255);
    EXPECT_EQ(topleft[3], 128);
    kx_tga_textures::ReleasePixels(&texture);
  }
}

// A FIFO, a link to /dev/zero, or a header promising 65535 x 65535 pixels in a sparse file of
// two gigabytes: the placeholder at once, and the file named. Run in a child: the fault this
// guards against blocks for ever or eats all memory.
class StrangePicture : public ::testing::TestWithParam<StrangeFile> {};

TEST_P(StrangePicture, GivesThePlaceholderAtOnce) {
  TempDir dir;
  const std::string path = dir.file("p.tga");
  // Each kind builds its file at path from a header promising 65535 x 65535 at 32 bits and a size
  // of 2 << 30 bytes, two gigabytes.
  GetParam().make(path, tgaheader(2, 65535, 65535, 32), std::uint64_t{2} << 30);
  // The oversized kind must be reported as too large; every other kind by its own why().
  const std::string named =
      "the picture " + path + " " +
      (GetParam().kind == StrangeFile::Kind::oversized ? std::string("is broken (Picture too large)")
                                                       : std::string(GetParam().why()));
  // The load runs in the lambda given to inchild, and the test expects "passed" back; on failure
  // the lambda prints which condition broke before returning false.
  EXPECT_EQ(inchild([&] {
              testing::internal::CaptureStderr();
              Texture texture;
              const bool loaded = kx_tga_textures::LoadTGA(&texture, path.c_str());
              const std::string said = testing::internal::GetCapturedStderr();
              const bool placeholder = loaded && texture.width == 2 && texture.height == 2;
              if (!placeholder) std::fprintf(stderr, "not the placeholder\n");
              if (said.find(named) == std::string::npos) std::fprintf(stderr, "not named: %s\n", said.c_str());
              kx_tga_textures::ReleasePixels(&texture);
              return placeholder && said.find(named) != std::string::npos;
            }),
            "passed");
}

INSTANTIATE_TEST_SUITE_P(Kinds, StrangePicture, ::testing::ValuesIn(strangefiles()),
                         [](const auto& info) { return std::string(info.param.name); });

// Only what the header says the picture needs is read: a real picture followed by gigabytes.
TEST(TgaFiles, APictureFollowedByGigabytesReadsOnlyItsOwnBytes) {
  TempDir dir;
  const std::string path = dir.file("p.tga");
  Picture picture(3, 2, {10, 20, 30, 255});
  for (bool rle : {false, true}) {
    SCOPED_TRACE(rle ? "run-length" : "raw");
    // A real 3 x 2, 24-bit picture, raw and then run-length, is followed by bytes up to two
    // gigabytes; a correct load reads only what its header needs.
    StrangeFile{"Oversized", StrangeFile::Kind::oversized}.make(path, encodetga(picture, 24, rle),
                                                                std::uint64_t{2} << 30);
    EXPECT_EQ(inchild([&] {
                Texture texture;
                // Every pixel is 10, 20, 30, so pixels[0] and pixels[2] show the first pixel
                // decoded with red and blue in place.
                const bool ok = kx_tga_textures::LoadTGA(&texture, path.c_str()) && texture.width == 3 &&
                                texture.height == 2 && texture.pixels[0] == 10 && texture.pixels[2] == 30;
                kx_tga_textures::ReleasePixels(&texture);
                return ok;
              }),
              "passed");
  }
}

// A header, then zeros that never end (up to a cap, so that a reader which takes all it gets
// still stops), counting the zeros taken.
class HeaderThenZeros : public std::streambuf {
 public:
  // The header is served first as the initial get area; zeros come only through underflow once it
  // is used up.
  explicit HeaderThenZeros(std::string header) : header(std::move(header)) {
    setg(this->header.data(), this->header.data(), this->header.data() + this->header.size());
  }
  // handed counts zero bytes given out in blocks, and subtracting those still unread in the
  // current block gives the zeros consumed; before any block the get area is still the header,
  // hence the zero guard. Example: one 4096-byte block with 4090 unread means 6 zeros taken.
  std::size_t zerostaken() const { return handed == 0 ? 0 : handed - static_cast<std::size_t>(egptr() - gptr()); }

 protected:
  // Called when the header or a block is used up: hands out another 4096 zero bytes until CAP
  // bytes have been handed, then reports end of file.
  int_type underflow() override {
    if (handed >= CAP) return traits_type::eof();
    setg(block, block, block + sizeof block);
    handed += sizeof block;
    return traits_type::to_int_type(block[0]);
  }

 private:
  // 64 MiB, so a reader that keeps taking still stops, and the count it reports then exceeds every
  // case's most.
  static constexpr std::size_t CAP = std::size_t{64} << 20;
  std::string header;
  char block[4096] = {};
  std::size_t handed = 0;
};

struct StreamCase {
  const char* name;
  std::string header;
  std::size_t most;  // zeros the decoder may take
  int width;         // of the result; 2 is the placeholder
};

class TgaEndlessStream : public ::testing::TestWithParam<StreamCase> {};

TEST_P(TgaEndlessStream, TakesNoMoreThanThePictureNeeds) {
  HeaderThenZeros source(GetParam().header);
  std::istream file(&source);
  Texture texture;
  ASSERT_TRUE(kx_tga_textures::LoadTGA(&texture, file));
  EXPECT_EQ(texture.width, GetParam().width);
  EXPECT_LE(source.zerostaken(), GetParam().most);
  kx_tga_textures::ReleasePixels(&texture);
}

// Raw 24-bit 3 x 2 needs 3 * 2 * 3 = 18 bytes; run-length 32-bit needs at most one packet byte
// plus four pixel bytes per pixel, 3 * 2 * 5 = 30; headers past the size limit must be refused
// before any pixel byte is read, leaving the placeholder's width 2.
INSTANTIATE_TEST_SUITE_P(
    Headers, TgaEndlessStream,
    ::testing::Values(StreamCase{"RawTakesItsPixels", tgaheader(2, 3, 2, 24), 3 * 2 * 3, 3},
                      StreamCase{"RunLengthTakesAtMostAPacketAPixel", tgaheader(10, 3, 2, 32), 3 * 2 * 5, 3},
                      StreamCase{"HugeHeaderTakesNothing", tgaheader(2, 65535, 65535, 32), 0, 2},
                      StreamCase{"HugeRunLengthHeaderTakesNothing", tgaheader(10, 65535, 65535, 32), 0, 2},
                      StreamCase{"WiderThanTheLimitTakesNothing", tgaheader(2, kx_tga_textures::MAXSIDE + 1, 1, 24), 0,
                                 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
