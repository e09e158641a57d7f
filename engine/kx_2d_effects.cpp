// The bloom glow with nothing but a frame-buffer copy and additive full-screen quads.
#include "engine/kx_2d_effects.h"

#include <GL/gl.h>

#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/kx_2d_opengl.h"
#include "engine/kx_2d_quads.h"

kx_2d_effects::kx_2d_effects() {
  buffertex();
  if (hastexture()) warmup();
}

kx_2d_effects::~kx_2d_effects() {
  if (hastexture()) deletetextures();
}

void kx_2d_effects::deletetextures() {
  for (const unsigned name : {buffer, blurred}) {
    kx_2d_quads::deleting(name);
    const GLuint old = name;
    glDeleteTextures(1, &old);
  }
}

namespace {

unsigned blacktexture(int width, int height) {
  const std::vector<unsigned char> black(static_cast<std::size_t>(width) * height * 4, 0);
  GLuint name = 0;
  glGenTextures(1, &name);
  kx_2d_quads::bind(name);
  glTexImage2D(GL_TEXTURE_2D, 0, 4, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, black.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  return name;
}

}  // namespace

void kx_2d_effects::buffertex() {
  if (!kx_2d_opengl::hascontext()) return;
  if (hastexture()) deletetextures();
  buffer = blacktexture(width, height);
  blurred = blacktexture(width, height);
  buffercontext = kx_2d_opengl::contextid();
}

void kx_2d_effects::warmup() {
  // The renderer compiles its pipeline for each new combination of state on first use, which
  // stalled the first glow frame of a game for several frames' time: one small glow frame now,
  // over a picture that is drawn whole next (the new texture made the kept frames untrusted).
  const bool on = bloom;
  bloom = true;
  GLfloat colour[4];
  glGetFloatv(GL_COLOR_CLEAR_VALUE, colour);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  kx_2d_opengl::clearscreen();
  glClearColor(colour[0], colour[1], colour[2], colour[3]);
  startbloomdraw();
  kx_2d_opengl::drawrectangle(0, 0, 1, 1, 1.0f, 1.0f, 1.0f, 1.0f);
  applybloom(1.0f);
  stopbloomdraw();
  drawbloom2(1.0f, 0.1f);
  kx_2d_quads::flush();
  bloom = on;
}

bool kx_2d_effects::hastexture() const { return buffer != 0 && buffercontext == kx_2d_opengl::contextid(); }

bool kx_2d_effects::live() const { return bloom && hastexture(); }

void kx_2d_effects::startbloomdraw() {
  if (!bloom || !kx_2d_opengl::hascontext()) return;
  startedblack = kx_2d_quads::endsinblackclear();
  // Drawn aside, the copy leaves the rest of the back buffer as it was, and the frame can still
  // be drawn only where it changed; the corner must lie inside the game picture for that.
  aside = fitscorner() && kx_2d_quads::beginaside();
  if (!aside) kx_2d_quads::flush();
  cornerviewport();
}

void kx_2d_effects::applybloom(const float& /*speedfactor*/) {
  if (!live()) return;
  // Without an alpha channel in the frame, adding black changes no stored value at all.
  GLint alphabits = 0;
  glGetIntegerv(GL_ALPHA_BITS, &alphabits);
  noalpha = alphabits == 0;
  litknown = startedblack && noalpha;
  if (litknown) kx_2d_quads::queuedarea(lit);
  ++copies;
  if (aside) {
    kx_2d_quads::sendaside(corner());
    kx_2d_quads::bindcopy(buffer);
  } else {
    kx_2d_quads::bind(buffer);
  }
  // Frame-buffer rows count from the bottom, so the copy's row 0 is the picture's bottom row.
  glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kx_2d_opengl::viewportx(), kx_2d_opengl::viewporty(), width, height, 0);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

kx_2d_damage::Rect kx_2d_effects::corner() const {
  // In game coordinates, and a pixel more for rounding.
  const float right =
      static_cast<float>(width * kx_2d_opengl::GAMEWIDTH) / static_cast<float>(kx_2d_opengl::viewportwidth());
  const float top =
      static_cast<float>(kx_2d_opengl::GAMEHEIGHT) -
      static_cast<float>(height * kx_2d_opengl::GAMEHEIGHT) / static_cast<float>(kx_2d_opengl::viewportheight());
  return {0.0f, top - 2.0f, right + 2.0f, static_cast<float>(kx_2d_opengl::GAMEHEIGHT)};
}

void kx_2d_effects::stopbloomdraw() {
  if (!bloom) return;
  if (!aside) {
    kx_2d_opengl::gameviewport();
    return;
  }
  // What is queued now is the frame's, and keeps its place in the queue.
  kx_2d_quads::sendaside(corner());
  aside = false;
  pictureviewport();
}

bool kx_2d_effects::fitscorner() const {
  return kx_2d_opengl::viewportwidth() >= width && kx_2d_opengl::viewportheight() >= height;
}

void kx_2d_effects::cornerviewport() const {
  // Inside the game picture, so the copy is the same in a window, scaled or in full screen.
  glViewport(kx_2d_opengl::viewportx(), kx_2d_opengl::viewporty(), width, height);
}

void kx_2d_effects::pictureviewport() {
  glViewport(kx_2d_opengl::viewportx(), kx_2d_opengl::viewporty(), kx_2d_opengl::viewportwidth(),
             kx_2d_opengl::viewportheight());
}

void kx_2d_effects::addglow(unsigned texname, int x, int y, float opacity, std::uint64_t version) {
  const auto left = static_cast<float>(x);
  const auto top = static_cast<float>(y);
  const auto w = static_cast<float>(kx_2d_opengl::GAMEWIDTH);
  const auto h = static_cast<float>(kx_2d_opengl::GAMEHEIGHT);
  // The copy's bottom row is row 0: the whole texture, upside up.
  if (!litknown) {
    kx_2d_quads::rect(texname, kx_2d_quads::Blend::additive, left, top, w, h, 0.0f, 1.0f, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f,
                      opacity);
    return;
  }
  // Only where it adds light.
  kx_2d_quads::confinedrect(texname, kx_2d_quads::Blend::additive, left, top, w, h, 0.0f, 1.0f, 1.0f, 0.0f, 1.0f, 1.0f,
                            1.0f, opacity, reach, version);
}

void kx_2d_effects::drawpass(int x, int y, float opacity) {
  // Added at opacity 0 (or less) a pass changes no pixel, yet would cost a full-screen fill.
  if (opacity <= 0.0f) return;
  if (litknown) {
    // The lit tiles moved with the pass, and repeated at the opposite edges: the copy wraps, so
    // there the filter mixes in the texels of the other side. Each copy texel covers about three
    // game pixels, which the linear filter spreads by as much again, and the sum drawn small (see
    // drawbloom2) by as much once more: less than a tile.
    wrapped.clear();
    for (const kx_2d_damage::Rect& r : lit)
      for (const float dx : {-1.0f, 0.0f, 1.0f})
        for (const float dy : {-1.0f, 0.0f, 1.0f}) {
          const float sx = dx * kx_2d_opengl::GAMEWIDTH + static_cast<float>(x);
          const float sy = dy * kx_2d_opengl::GAMEHEIGHT + static_cast<float>(y);
          wrapped.push_back({r.left + sx, r.top + sy, r.right + sx, r.bottom + sy});
        }
    kx_2d_damage::covering(wrapped, 1, reach);
    allreach.insert(allreach.end(), reach.begin(), reach.end());
  }
  addglow(buffer, x, y, opacity, copies);
}

void kx_2d_effects::drawbloom() {
  if (!live()) return;
  drawpass(0, 0, 0.25f);
}

void kx_2d_effects::drawbloom2(float spread, float alpha) {
  // Faded out, no pass adds light: nothing to sum either.
  if (!live() || alpha <= 0.0f) return;
  const int near = static_cast<int>(spread * 3.0f);
  const int far = static_cast<int>(spread * 6.0f);
  const int nearback = static_cast<int>(spread * -3.0f);
  const int farback = static_cast<int>(spread * -6.0f);
  auto passes = [&] {
    drawpass(near, 0, alpha);
    drawpass(far, 0, alpha * 0.5f);
    drawpass(nearback, 0, alpha);
    drawpass(farback, 0, alpha * 0.5f);
    drawpass(0, near, alpha);
    drawpass(0, far, alpha * 0.5f);
    drawpass(0, nearback, alpha);
    drawpass(0, farback, alpha * 0.5f);
  };
  // Added over the whole picture, the eight passes cost eight full-screen fills of the lit part.
  // Summed in the corner at the copy's own size instead, a ninth of the pixels each, they are
  // added back in one pass. The sum saturates there as it would in the picture (the light only
  // adds), and the copy's texels are drawn as large either way: the glow looks the same, its edges
  // a texel softer. Without an alpha channel only, which would weigh the sum again.
  allreach.clear();
  if (!(noalpha && fitscorner() && kx_2d_quads::beginblackaside())) {
    passes();
    return;
  }
  cornerviewport();
  passes();
  kx_2d_quads::sendaside(corner());
  ++sums;
  kx_2d_quads::bindcopy(blurred);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kx_2d_opengl::viewportx(), kx_2d_opengl::viewporty(), width, height);
  pictureviewport();
  if (litknown) kx_2d_damage::covering(allreach, 0, reach);
  addglow(blurred, 0, 0, 1.0f, sums);
}
