// A real window with a GL context for render tests, and pixel reads in game coordinates.
#pragma once

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <ostream>
#include <thread>

#include "app/gamedefs.h"
#include "engine/kx_2d_opengl.h"
#include "platform/windowsystem.h"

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
  kx_2d_opengl::flush();
  std::array<unsigned char, 3> rgb{};
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, clientheight - 1 - y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
  return {rgb[0], rgb[1], rgb[2]};
}

// The pixel at game coordinates in an unscaled 800 x 600 window.
inline Rgb pixel(int x, int y) { return clientpixel(x, y, 600); }

inline void pumpmessages() {
  platform::Message message;
  while (kx_2d_opengl::peekmessage(message)) {
  }
}

// The game's own GL set-up: blending as the drawing expects it, no depth test.
inline void initgl() { kx_2d_opengl::initstate(); }

// One 800 x 600 window for all tests of a suite; every test starts on a black picture.
class GLWindow : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    gl = new kx_2d_opengl;
    gl->setfullscreen(false);
    // Not asserted here: GoogleTest marks every test of a suite whose set-up failed as skipped,
    // and CTest counts a skipped test as passed. Each test fails in SetUp instead.
    windowopen = gl->CreateGLWindow(VERSIONTITLE, 800, 600, 16);
    if (!windowopen) return;
    pumpmessages();
    gl->context().initstate();
  }
  static void TearDownTestSuite() {
    gl->KillGLWindow();
    delete gl;
    gl = nullptr;
  }
  void SetUp() override {
    ASSERT_TRUE(windowopen) << "no window: " << kx_2d_opengl::windowsystem().videoerror();
    ASSERT_TRUE(context().hascontext());
    pumpmessages();
    glClearColor(0, 0, 0, 0);
    context().clearscreen();
  }

  // Resizes the real window and waits for its size message; the driver takes the new size at
  // the next frame, so one is presented, as the game would. False if the size never came.
  static bool resizeclient(int width, int height) {
    kx_2d_opengl::windowsystem().resizewindow(width, height);
    for (int i = 0; i < 200 && (gl->getWWidth() != width || gl->getWHeight() != height); ++i) {
      pumpmessages();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    gl->swapbuffer();
    return gl->getWWidth() == width && gl->getWHeight() == height;
  }

  // The window's render context, which the tests draw through.
  static kx_2d_context& context() { return gl->context(); }

  static inline kx_2d_opengl* gl = nullptr;
  static inline bool windowopen = false;
};
