// The bloom glow with nothing but a frame-buffer copy and additive full-screen quads.
#include "engine/kx_2d_effects.h"

#include <GL/gl.h>

#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/kx_2d_context.h"
#include "engine/kx_2d_quads.h"

kx_2d_effects::kx_2d_effects(kx_2d_contextlink context) : context(context) {
  buffertex();
  if (hastexture()) warmup();
}

kx_2d_effects::~kx_2d_effects() {
  if (hastexture()) deletetextures();
}

void kx_2d_effects::deletetextures() {
  for (const unsigned name : {buffer, blurred}) {
    queue().deleting(name);
    const GLuint old = name;
    glDeleteTextures(1, &old);
  }
}

namespace {

unsigned blacktexture(kx_2d_quads& queue, int width, int height) {
  const std::vector<unsigned char> black(static_cast<std::size_t>(width) * height * 4, 0);
  GLuint name = 0;
  glGenTextures(1, &name);
  queue.bind(name);
  glTexImage2D(GL_TEXTURE_2D, 0, 4, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, black.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  return name;
}

}  // namespace

void kx_2d_effects::buffertex() {
  if (!context.get().hascontext()) return;
  if (hastexture()) deletetextures();
  buffer = blacktexture(queue(), width, height);
  blurred = blacktexture(queue(), width, height);
  buffercontext = context.get().contextid();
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
  context.get().clearscreen();
  glClearColor(colour[0], colour[1], colour[2], colour[3]);
  startbloomdraw();
  context.get().drawrectangle(0, 0, 1, 1, 1.0f, 1.0f, 1.0f, 1.0f);
  applybloom(1.0f);
  stopbloomdraw();
  drawbloom2(1.0f, 0.1f);
  queue().flush();
  bloom = on;
}

kx_2d_quads& kx_2d_effects::queue() const { return context.get().quads(); }

const kx_2d_glcontext::Viewport& kx_2d_effects::picture() const { return context.get().viewport(); }

bool kx_2d_effects::hastexture() const { return buffer != 0 && buffercontext == context.get().contextid(); }

bool kx_2d_effects::live() const { return bloom && hastexture(); }

void kx_2d_effects::startbloomdraw() {
  if (!bloom || !context.get().hascontext()) return;
  startedblack = queue().endsinblackclear();
  // Drawn aside, the copy leaves the rest of the back buffer as it was, and the frame can still
  // be drawn only where it changed; the corner must lie inside the game picture for that.
  aside = fitscorner() && queue().beginaside();
  if (!aside) queue().flush();
  cornerviewport();
}

void kx_2d_effects::applybloom(const float& /*speedfactor*/) {
  if (!live()) return;
  // Without an alpha channel in the frame, adding black changes no stored value at all.
  GLint alphabits = 0;
  glGetIntegerv(GL_ALPHA_BITS, &alphabits);
  noalpha = alphabits == 0;
  litknown = startedblack && noalpha;
  if (litknown) queue().queuedarea(lit);
  ++copies;
  if (aside) {
    queue().sendaside(corner());
    queue().bindcopy(buffer);
  } else {
    queue().bind(buffer);
  }
  // Frame-buffer rows count from the bottom, so the copy's row 0 is the picture's bottom row.
  glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture().x, picture().y, width, height, 0);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

kx_2d_damage::Rect kx_2d_effects::corner() const {
  // In game coordinates, and a pixel more for rounding.
  const float right = static_cast<float>(width * context.get().gamewidth()) / static_cast<float>(picture().w);
  const float top = static_cast<float>(kx_2d_context::GAMEHEIGHT) -
                    static_cast<float>(height * kx_2d_context::GAMEHEIGHT) / static_cast<float>(picture().h);
  return {0.0f, top - 2.0f, right + 2.0f, static_cast<float>(kx_2d_context::GAMEHEIGHT)};
}

void kx_2d_effects::stopbloomdraw() {
  if (!bloom) return;
  if (!aside) {
    context.get().gameviewport();
    return;
  }
  // What is queued now is the frame's, and keeps its place in the queue.
  queue().sendaside(corner());
  aside = false;
  pictureviewport();
}

bool kx_2d_effects::fitscorner() const { return picture().w >= width && picture().h >= height; }

void kx_2d_effects::cornerviewport() const {
  // Inside the game picture, so the copy is the same in a window, scaled or in full screen.
  glViewport(picture().x, picture().y, width, height);
}

void kx_2d_effects::pictureviewport() const {
  const kx_2d_glcontext::Viewport& view = picture();
  glViewport(view.x, view.y, view.w, view.h);
}

void kx_2d_effects::addglow(unsigned texname, int x, int y, float opacity, std::uint64_t version) {
  const auto left = static_cast<float>(x);
  const auto top = static_cast<float>(y);
  const auto w = static_cast<float>(context.get().gamewidth());
  const auto h = static_cast<float>(kx_2d_context::GAMEHEIGHT);
  // The copy's bottom row is row 0: the whole texture, upside up.
  if (!litknown) {
    queue().rect(texname, kx_2d_quads::Blend::additive, left, top, w, h, 0.0f, 1.0f, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f,
                 opacity);
    return;
  }
  // Only where it adds light.
  queue().confinedrect(texname, kx_2d_quads::Blend::additive, left, top, w, h, 0.0f, 1.0f, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f,
                       opacity, reach, version);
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
          const float sx = dx * static_cast<float>(context.get().gamewidth()) + static_cast<float>(x);
          const float sy = dy * kx_2d_context::GAMEHEIGHT + static_cast<float>(y);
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
  if (!(noalpha && fitscorner() && queue().beginblackaside())) {
    passes();
    return;
  }
  cornerviewport();
  passes();
  queue().sendaside(corner());
  ++sums;
  queue().bindcopy(blurred);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, picture().x, picture().y, width, height);
  pictureviewport();
  if (litknown) kx_2d_damage::covering(allreach, 0, reach);
  addglow(blurred, 0, 0, 1.0f, sums);
}
