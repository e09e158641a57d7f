// TGA decoding: header checks, raw and run-length pixel data, and the placeholder picture.
#include "engine/kx_tga_textures.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include "platform/nullwindowsystem.h"
#include "platform/windowsystem.h"
#include "services/kx_warnonce.h"

namespace {

// The 12 header bytes of the two accepted kinds: no image ID, no colour map, origin (0, 0).
const unsigned char uTGAcompare[12] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
const unsigned char cTGAcompare[12] = {0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// Those 12 bytes and the six info bytes: size, bits per pixel, descriptor.
constexpr std::size_t HEADERBYTES = 18;

void errorbox(platform::WindowSystem& boxes, const char* text, const char* caption = "ERROR") {
  boxes.messagebox(text, caption, platform::BoxButtons::ok, platform::BoxIcon::none, platform::BoxAnswer::ok);
}

// What the last load from a file had to give up on, so that its caller can name the file.
const char* lastproblem = nullptr;

// Whatever went wrong, the texture gets the placeholder; the case's text is shown only if even
// that fails.
bool fallback(Texture* texture, platform::WindowSystem& boxes, const char* text, const char* caption = "ERROR") {
  lastproblem = text;
  if (kx_tga_textures::LoadNoDataImage(texture, boxes)) return true;
  errorbox(boxes, text, caption);
  return false;
}

// The bytes after the header, read before decoding so that decoding never touches the stream
// again: first the six info bytes, then no more than the picture they describe can need.
class ImageData {
 public:
  explicit ImageData(std::istream& file) : stream(file) {
    bytes.resize(INFOBYTES);
    file.read(bytes.data(), INFOBYTES);
    bytes.resize(static_cast<std::size_t>(file.gcount()));
  }
  // Reads up to most more bytes; a stream that ends sooner gives what it has. The block grows
  // with what arrives, so a header's promise alone allocates nothing.
  void take(std::size_t most) {
    const std::size_t end = position + most;
    while (bytes.size() < end && stream) {
      const std::size_t old = bytes.size();
      const std::size_t step = std::min(end - old, READSTEP);
      bytes.resize(old + step);
      stream.read(bytes.data() + old, static_cast<std::streamsize>(step));
      bytes.resize(old + static_cast<std::size_t>(stream.gcount()));
    }
  }
  std::size_t left() const { return bytes.size() - position; }
  bool read(unsigned char* into, std::size_t count) {
    if (count > left()) return false;
    std::memcpy(into, bytes.data() + position, count);
    position += count;
    return true;
  }

 private:
  static constexpr std::size_t INFOBYTES = 6;
  static constexpr std::size_t READSTEP = 1 << 16;  // bytes
  std::istream& stream;
  std::vector<char> bytes;
  std::size_t position = 0;
};

struct ImageInfo {
  int width = 0;
  int height = 0;
  int bitsperpixel = 0;
  std::size_t bytesperpixel = 0;
  std::size_t pixelcount = 0;
  std::size_t imagesize = 0;
};

// The picture the six info bytes describe; the problem with them, or null when the decoders take it.
const char* parseinfo(const unsigned char* bytes, ImageInfo& info) {
  info.width = bytes[1] * 256 + bytes[0];
  info.height = bytes[3] * 256 + bytes[2];
  info.bitsperpixel = bytes[4];
  // bytes[5], the descriptor (origin corner, attribute bits), is ignored: rows stay in file order.
  if (info.width == 0 || info.height == 0 || (info.bitsperpixel != 24 && info.bitsperpixel != 32)) {
    return "Invalid texture information";
  }
  // A header may promise 65535 x 65535 pixels, gigabytes, in a file of a few bytes.
  if (info.width > kx_tga_textures::MAXSIDE || info.height > kx_tga_textures::MAXSIDE) return "Picture too large";
  info.bytesperpixel = static_cast<std::size_t>(info.bitsperpixel / 8);
  info.pixelcount = static_cast<std::size_t>(info.width) * static_cast<std::size_t>(info.height);
  info.imagesize = info.pixelcount * info.bytesperpixel;
  return nullptr;
}

// The most bytes after the info bytes that a picture can need: raw, its pixels; run-length
// encoded, a packet header with each pixel at worst.
std::size_t mostdata(const ImageInfo& info, bool compressed) {
  return compressed ? info.pixelcount * (1 + info.bytesperpixel) : info.imagesize;
}

// The common start of both decoders: the six info bytes, checked, then the data they allow.
// Fills info, or gives the placeholder (result in done) and returns false.
bool readinfo(Texture* texture, platform::WindowSystem& boxes, ImageData& data, ImageInfo& info, bool compressed,
              bool& done) {
  unsigned char bytes[6];
  if (!data.read(bytes, sizeof bytes)) {
    done = fallback(texture, boxes, "Could not read info header");
    return false;
  }
  if (const char* problem = parseinfo(bytes, info)) {
    done = fallback(texture, boxes, problem);
    return false;
  }
  data.take(mostdata(info, compressed));
  return true;
}

void fill(Texture* texture, const ImageInfo& info, unsigned char* pixels) {
  texture->pixels = pixels;
  texture->width = info.width;
  texture->height = info.height;
  texture->bitsperpixel = info.bitsperpixel;
  texture->format = info.bitsperpixel == 24 ? GL_RGB : GL_RGBA;
}

// Writes run-length packets' pixels into a picture's block, R, G, B (, A), counting them.
class PacketWriter {
 public:
  PacketWriter(const ImageInfo& info, unsigned char* pixels) : info(info), out(pixels) {}
  std::size_t written() const { return count; }
  // Room for n more pixels.
  bool fits(std::size_t n) const { return n <= info.pixelcount - count; }
  // The file's B, G, R (, A) pixel, stored times times.
  void store(const unsigned char (&pixel)[4], std::size_t times) {
    for (std::size_t k = 0; k < times; ++k) {
      out[0] = pixel[2];
      out[1] = pixel[1];
      out[2] = pixel[0];
      if (info.bytesperpixel == 4) out[3] = pixel[3];
      out += info.bytesperpixel;
      ++count;
    }
  }

 private:
  const ImageInfo& info;
  unsigned char* out;
  std::size_t count = 0;
};

// One packet: a header byte, then count pixels of their own (raw) or one pixel repeated.
// The problem with it, or null.
const char* decodepacket(ImageData& data, const ImageInfo& info, PacketWriter& writer) {
  unsigned char header = 0;
  if (!data.read(&header, 1)) return "Could not read RLE header";
  const bool raw = header < 128;
  const std::size_t count = raw ? header + 1u : header - 127u;
  if (!writer.fits(count)) return "Too many pixels read";
  unsigned char pixel[4] = {};
  if (!raw) {
    if (!data.read(pixel, info.bytesperpixel)) return "Could not read from file";
    writer.store(pixel, count);
    return nullptr;
  }
  for (std::size_t k = 0; k < count; ++k) {
    if (!data.read(pixel, info.bytesperpixel)) return "Could not read image data";
    writer.store(pixel, 1);
  }
  return nullptr;
}

// Fills the picture's block from packets; the problem with them, or null. Packets may run
// across row ends; nothing marks the end of a row.
const char* decodepackets(ImageData& data, const ImageInfo& info, unsigned char* pixels) {
  PacketWriter writer(info, pixels);
  while (writer.written() < info.pixelcount) {
    if (const char* failure = decodepacket(data, info, writer)) return failure;
  }
  return nullptr;
}

unsigned char* allocate(std::size_t size) { return static_cast<unsigned char*>(std::malloc(size)); }

}  // namespace

datafile::outcome kx_tga_textures::ReadTGAFile(const char* path, std::string& bytes, std::string& why) {
  bytes.clear();
  datafile file(path);
  std::string header;
  if (file.state() == datafile::outcome::open) header = file.read(HEADERBYTES);
  // Past a header the decoders take, no more than its picture can need; after any other they
  // need nothing more to say what is wrong.
  std::size_t most = 0;
  ImageInfo info;
  if (header.size() == HEADERBYTES) {
    const auto* start = reinterpret_cast<const unsigned char*>(header.data());
    const bool raw = std::memcmp(start, uTGAcompare, sizeof uTGAcompare) == 0;
    const bool compressed = std::memcmp(start, cTGAcompare, sizeof cTGAcompare) == 0;
    if ((raw || compressed) && parseinfo(start + sizeof uTGAcompare, info) == nullptr) {
      const std::uint64_t rest = file.size() > HEADERBYTES ? file.size() - HEADERBYTES : 0;
      most = static_cast<std::size_t>(std::min<std::uint64_t>(mostdata(info, compressed), rest));
    }
  }
  std::string data = file.read(most);
  if (file.state() != datafile::outcome::open) {
    why = file.why();
    return file.state();
  }
  try {
    bytes = header + data;
  } catch (const std::bad_alloc&) {
    why = "is too large to hold in memory";
    return datafile::outcome::nomemory;
  }
  return datafile::outcome::open;
}

bool kx_tga_textures::LoadTGA(Texture* texture, const char* path) {
  return LoadTGA(texture, path, platform::nullwindowsystem());
}

bool kx_tga_textures::LoadTGA(Texture* texture, const char* path, platform::WindowSystem& boxes) {
  std::string bytes;
  std::string why;
  if (ReadTGAFile(path, bytes, why) != datafile::outcome::open) {
    // A FIFO or a device in the tree reads as a missing picture: the game must not wait on it.
    const std::string text = std::string("Could not open texture file: ") + path;
    kx_warnonce::say(std::string("the picture ") + path + " " + why + "; a placeholder stands in");
    return fallback(texture, boxes, text.c_str());
  }
  lastproblem = nullptr;
  std::istringstream file(std::move(bytes));
  const bool loaded = LoadTGA(texture, file, boxes);
  // The placeholder keeps the game going; the player learns which file is broken.
  if (lastproblem != nullptr) {
    kx_warnonce::say(std::string("the picture ") + path + " is broken (" + lastproblem + "); a placeholder stands in");
  }
  return loaded;
}

bool kx_tga_textures::LoadTGA(Texture* texture, std::istream& file) {
  return LoadTGA(texture, file, platform::nullwindowsystem());
}

bool kx_tga_textures::LoadTGA(Texture* texture, std::istream& file, platform::WindowSystem& boxes) {
  unsigned char header[12];
  file.read(reinterpret_cast<char*>(header), sizeof header);
  if (file.gcount() != static_cast<std::streamsize>(sizeof header))
    return fallback(texture, boxes, "Could not read file header");
  try {
    if (std::memcmp(header, uTGAcompare, sizeof header) == 0) return LoadUncompressedTGA(texture, file, boxes);
    if (std::memcmp(header, cTGAcompare, sizeof header) == 0) return LoadCompressedTGA(texture, file, boxes);
  } catch (const std::bad_alloc&) {
    return fallback(texture, boxes, "Could not allocate memory for image");
  }
  return fallback(texture, boxes, "TGA file be type 2 or type 10 ", "Invalid Image");
}

bool kx_tga_textures::LoadUncompressedTGA(Texture* texture, std::istream& file, platform::WindowSystem& boxes) {
  ImageData data(file);
  ImageInfo info;
  bool done = false;
  if (!readinfo(texture, boxes, data, info, false, done)) return done;
  // A file too short for its size is refused before anything is allocated.
  if (data.left() < info.imagesize) return fallback(texture, boxes, "Could not read image data");
  unsigned char* pixels = allocate(info.imagesize);
  if (pixels == nullptr) return fallback(texture, boxes, "Could not allocate memory for image");
  data.read(pixels, info.imagesize);
  for (std::size_t i = 0; i < info.imagesize; i += info.bytesperpixel) {
    const unsigned char blue = pixels[i];
    pixels[i] = pixels[i + 2];
    pixels[i + 2] = blue;
  }
  fill(texture, info, pixels);
  return true;
}

bool kx_tga_textures::LoadCompressedTGA(Texture* texture, std::istream& file, platform::WindowSystem& boxes) {
  ImageData data(file);
  ImageInfo info;
  bool done = false;
  if (!readinfo(texture, boxes, data, info, true, done)) return done;
  // Every packet takes a header byte and a pixel and gives at most 128 pixels: a stream too
  // short to cover the picture is refused before the picture's block is allocated.
  const std::size_t fewestpackets = (info.pixelcount + 127) / 128;
  if (data.left() / (1 + info.bytesperpixel) < fewestpackets)
    return fallback(texture, boxes, "Could not read image data");
  unsigned char* pixels = allocate(info.imagesize);
  if (pixels == nullptr) return fallback(texture, boxes, "Could not allocate memory for image");

  const char* failure = decodepackets(data, info, pixels);
  if (failure != nullptr) {
    std::free(pixels);
    return fallback(texture, boxes, failure);
  }
  fill(texture, info, pixels);
  return true;
}

bool kx_tga_textures::LoadNoDataImage(Texture* texture, platform::WindowSystem& boxes) {
  // Each row a white pixel, then a black one.
  static const unsigned char placeholder[12] = {255, 255, 255, 0, 0, 0, 255, 255, 255, 0, 0, 0};
  unsigned char* block = allocate(sizeof placeholder);
  if (block == nullptr) {
    errorbox(boxes, "Could not allocate memory for image");
    return false;
  }
  std::memcpy(block, placeholder, sizeof placeholder);
  texture->pixels = block;
  texture->width = 2;
  texture->height = 2;
  texture->bitsperpixel = 24;
  texture->format = GL_RGB;
  return true;
}

void kx_tga_textures::ReleasePixels(Texture* texture) {
  std::free(texture->pixels);
  texture->pixels = nullptr;
}
