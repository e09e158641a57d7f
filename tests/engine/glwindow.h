// A real window with a GL context for render tests, and pixel reads in game coordinates.
#pragma once

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>
#include <ostream>

#include "app/gamedefs.h"
#include "engine/kx_2d_opengl.h"

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Rgb& c) {
  return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

inline Rgb black() { return {0, 0, 0}; }

// Within a few steps of 255 on each channel: filtering and blending round.
inline bool near(const Rgb& a, const Rgb& b, int tolerance = 3) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// The back buffer's pixel in client coordinates from the top-left.
inline Rgb clientpixel(int x, int y, int clientheight) {
  std::array<unsigned char, 3> rgb{};
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, clientheight - 1 - y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
  return {rgb[0], rgb[1], rgb[2]};
}

// The pixel at game coordinates in an unscaled 800 x 600 window.
inline Rgb pixel(int x, int y) { return clientpixel(x, y, 600); }

// What the X screen shows, through a screenshot (ImageMagick's import, as a binary PPM).
struct Screen {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;

  bool read(const std::string& path) {
    const std::string command = "/usr/bin/import -window root -depth 8 '" + path + "'";
    if (std::system(command.c_str()) != 0) return false;
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maximum = 0;
    in >> magic >> width >> height >> maximum;
    in.get();
    if (magic != "P6" || maximum != 255 || width <= 0 || height <= 0) return false;
    rgb.assign(static_cast<size_t>(width) * height * 3, 0);
    in.read(reinterpret_cast<char*>(rgb.data()), static_cast<std::streamsize>(rgb.size()));
    return in.gcount() == static_cast<std::streamsize>(rgb.size());
  }
  Rgb at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height || rgb.empty()) return {-1, -1, -1};
    const size_t i = (static_cast<size_t>(y) * width + x) * 3;
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
  }
};

inline void pumpmessages() {
  platform::Message message;
  while (kx_2d_opengl::peekmessage(message)) {
  }
}

// The game's own GL set-up: blending as the drawing expects it, no depth test.
inline void initgl() {
  glEnable(GL_ALPHA_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_DITHER);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// One 800 x 600 window for all tests of a suite; every test starts on a black picture.
class GLWindow : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    gl = new kx_2d_opengl;
    gl->setfullscreen(false);
    ASSERT_TRUE(gl->CreateGLWindow(VERSIONTITLE, 800, 600, 16));
    pumpmessages();
    initgl();
  }
  static void TearDownTestSuite() {
    gl->KillGLWindow();
    delete gl;
    gl = nullptr;
  }
  void SetUp() override {
    ASSERT_TRUE(kx_2d_opengl::hascontext());
    pumpmessages();
    glClearColor(0, 0, 0, 0);
    kx_2d_opengl::clearscreen();
  }

  static inline kx_2d_opengl* gl = nullptr;
};
