// The bloom glow with nothing but a frame-buffer copy and additive full-screen quads.
#include "engine/kx_2d_effects.h"

#include <GL/gl.h>

#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/kx_2d_opengl.h"
#include "engine/kx_2d_quads.h"

kx_2d_effects::kx_2d_effects() { buffertex(); }

kx_2d_effects::~kx_2d_effects() {
  if (buffer != 0 && buffercontext == kx_2d_opengl::contextid()) {
    kx_2d_quads::deleting(buffer);
    const GLuint name = buffer;
    glDeleteTextures(1, &name);
  }
}

void kx_2d_effects::buffertex() {
  if (!kx_2d_opengl::hascontext()) return;
  if (buffer != 0 && buffercontext == kx_2d_opengl::contextid()) {
    kx_2d_quads::deleting(buffer);
    const GLuint old = buffer;
    glDeleteTextures(1, &old);
  }
  const std::vector<unsigned char> black(static_cast<std::size_t>(width) * height * 4, 0);
  GLuint name = 0;
  glGenTextures(1, &name);
  kx_2d_quads::bind(name);
  glTexImage2D(GL_TEXTURE_2D, 0, 4, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, black.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  buffer = name;
  buffercontext = kx_2d_opengl::contextid();
}

bool kx_2d_effects::live() const { return bloom && buffer != 0 && buffercontext == kx_2d_opengl::contextid(); }

void kx_2d_effects::startbloomdraw() {
  if (!bloom || !kx_2d_opengl::hascontext()) return;
  // Inside the game picture, so the copy is the same in a window, scaled or in full screen.
  startedblack = kx_2d_quads::endsinblackclear();
  kx_2d_quads::flush();
  glViewport(kx_2d_opengl::viewportx(), kx_2d_opengl::viewporty(), width, height);
}

void kx_2d_effects::applybloom(const float& /*speedfactor*/) {
  if (!live()) return;
  // Without an alpha channel in the frame, adding black changes no stored value at all.
  GLint alphabits = 0;
  glGetIntegerv(GL_ALPHA_BITS, &alphabits);
  litknown = startedblack && alphabits == 0;
  if (litknown) kx_2d_quads::queuedarea(lit);
  kx_2d_quads::bind(buffer);
  // Frame-buffer rows count from the bottom, so the copy's row 0 is the picture's bottom row.
  glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kx_2d_opengl::viewportx(), kx_2d_opengl::viewporty(), width, height, 0);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void kx_2d_effects::stopbloomdraw() {
  if (bloom) kx_2d_opengl::gameviewport();
}

void kx_2d_effects::drawpass(int x, int y, float opacity) {
  // Added at opacity 0 (or less) a pass changes no pixel, yet would cost a full-screen fill.
  if (opacity <= 0.0f) return;
  // What is queued before it goes as it is; the pass only where it adds light.
  if (litknown) kx_2d_quads::flush();
  // The copy's bottom row is row 0: the whole texture, upside up.
  kx_2d_quads::rect(buffer, kx_2d_quads::Blend::additive, static_cast<float>(x), static_cast<float>(y),
                    static_cast<float>(kx_2d_opengl::GAMEWIDTH), static_cast<float>(kx_2d_opengl::GAMEHEIGHT), 0.0f,
                    1.0f, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f, opacity);
  if (!litknown) return;
  // The lit tiles moved with the pass, and repeated at the opposite edges: the copy wraps, so
  // there the filter mixes in the texels of the other side. Each copy texel covers about three
  // game pixels, which the linear filter spreads by as much again: less than a tile.
  wrapped.clear();
  for (const kx_2d_damage::Rect& r : lit)
    for (const float dx : {-1.0f, 0.0f, 1.0f})
      for (const float dy : {-1.0f, 0.0f, 1.0f}) {
        const float sx = dx * kx_2d_opengl::GAMEWIDTH + static_cast<float>(x);
        const float sy = dy * kx_2d_opengl::GAMEHEIGHT + static_cast<float>(y);
        wrapped.push_back({r.left + sx, r.top + sy, r.right + sx, r.bottom + sy});
      }
  kx_2d_damage::covering(wrapped, 1, reach);
  kx_2d_quads::flushwithin(reach);
}

void kx_2d_effects::drawbloom() {
  if (!live()) return;
  drawpass(0, 0, 0.25f);
}

void kx_2d_effects::drawbloom2(float spread, float alpha) {
  if (!live()) return;
  const int near = static_cast<int>(spread * 3.0f);
  const int far = static_cast<int>(spread * 6.0f);
  const int nearback = static_cast<int>(spread * -3.0f);
  const int farback = static_cast<int>(spread * -6.0f);
  drawpass(near, 0, alpha);
  drawpass(far, 0, alpha * 0.5f);
  drawpass(nearback, 0, alpha);
  drawpass(farback, 0, alpha * 0.5f);
  drawpass(0, near, alpha);
  drawpass(0, far, alpha * 0.5f);
  drawpass(0, nearback, alpha);
  drawpass(0, farback, alpha * 0.5f);
}
