// The render context's drawing operations, handed to its quad queue, and its GL context's life.
#include "engine/kx_2d_context.h"

#include <GL/gl.h>

#include "platform/windowsystem.h"

namespace {

// One picture quad: placed by its corner, or by its centre when turned.
void placed(kx_2d_quads& queue, unsigned texname, kx_2d_quads::Blend mode, int x, int y, int w, int h, float s0,
            float t0, float s1, float t1, float r, float g, float b, float a, float rot) {
  // A nonzero rot sends the quad through turned, which takes x, y as its centre and half the size;
  // rot 0 draws a plain rectangle from the corner.
  if (rot != 0.0f) {
    // Integer halves: an odd size loses one pixel, as it always has.
    // NOLINTBEGIN(bugprone-integer-division)
    queue.turned(texname, mode, static_cast<float>(x), static_cast<float>(y), static_cast<float>(w / 2),
                 static_cast<float>(h / 2), rot, s0, t0, s1, t1, r, g, b, a);
    // NOLINTEND(bugprone-integer-division)
  } else {
    queue.rect(texname, mode, static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
               static_cast<float>(h), s0, t0, s1, t1, r, g, b, a);
  }
}

}  // namespace

// Members are built in declaration order, gl before queue and queue before textures, and queue and
// textures are handed gl here.
kx_2d_context::kx_2d_context(platform::WindowSystem* system) : gl(system), queue(gl), textures(gl, queue) {}

void kx_2d_context::begin(unsigned id) {
  // The queue's record of GL state belongs to the previous context, so it is dropped before any
  // draw in the new one.
  gl.setid(id);
  queue.forgetstate();
}

void kx_2d_context::end() {
  // Every texture of the GL context goes with it, and what was queued to draw.
  queue.discard();
  textures.forgetall();
  // Id 0 is the number that contextid gives while there is no context.
  gl.setid(0);
}

void kx_2d_context::setclientsize(int width, int height) {
  clientwidth = width;
  clientheight = height;
  fitview();
}

void kx_2d_context::setwideview(bool on) {
  if (on == wide) return;
  wide = on;
  fitview();
}

void kx_2d_context::fitview() {
  // The fitted place and game width are stored even without a GL context; only the GL calls below
  // need one.
  const kx_2d_glcontext::Fit fitted = kx_2d_glcontext::fit(clientwidth, clientheight, wide);
  gl.setviewport(fitted.place);
  gl.setgamewidth(fitted.gamewidth);
  if (!hascontext()) return;
  // Pending quads were placed under the old projection, so they are sent before it changes.
  queue.flush();
  // A new size or view brings pixels that are not the last frame's.
  queue.forgetframes();
  const Viewport& view = fitted.place;
  glViewport(view.x, view.y, view.w, view.h);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // Top 0 and bottom GAMEHEIGHT put the origin at the top-left with y down; the width is the
  // fitted one, wider than GAMEWIDTH in the wide view.
  glOrtho(0.0, fitted.gamewidth, GAMEHEIGHT, 0.0, -1.0, 1.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

void kx_2d_context::gameviewport() {
  if (!hascontext()) return;
  // Queued quads are sent first so that they are drawn with the viewport they were placed for.
  queue.flush();
  const Viewport& view = gl.viewport();
  glViewport(view.x, view.y, view.w, view.h);
}

void kx_2d_context::drawimage2d(const Texture* texture, int x, int y, int w, int h, int sx, int sy, int sw, int sh,
                                float r, float g, float b, float a, float rot) {
  // A name from another GL context would point at someone else's picture.
  if (texture == nullptr || !drawable(*texture)) return;
  const float width = static_cast<float>(texture->width);
  const float height = static_cast<float>(texture->height);
  // s runs left to right; t is flipped because sy counts from the top: a 64-high texture with sy
  // 16 and sh 16 gives t0 0.75 and t1 0.5.
  const float s0 = static_cast<float>(sx) / width;
  const float s1 = static_cast<float>(sx + sw) / width;
  const float t0 = (height - static_cast<float>(sy)) / height;
  const float t1 = (height - static_cast<float>(sy) - static_cast<float>(sh)) / height;
  // Opaque draws leave blending off; any a below 1 uses alpha blending.
  const auto blend = a < 1.0f ? kx_2d_quads::Blend::alpha : kx_2d_quads::Blend::keep;
  placed(queue, texture->texname, blend, x, y, w, h, s0, t0, s1, t1, r, g, b, a, rot);
}

void kx_2d_context::drawimage2d(unsigned texname, int x, int y, int w, int h, int sx, int sy, int tw, int th, float r,
                                float g, float b, float a, float rot) {
  // tw and th divide below, so a zero or negative size draws nothing.
  if (!hascontext() || texname == 0 || tw <= 0 || th <= 0) return;
  const float width = static_cast<float>(tw);
  const float height = static_cast<float>(th);
  const float s0 = static_cast<float>(sx) / width;
  const float s1 = static_cast<float>(sx + tw) / width;
  const float t0 = (height - static_cast<float>(sy)) / height;
  // With sx 0 and sy 0 the copy spans s 0 to 1 and t 1 to 0, the whole texture flipped upright.
  const float t1 = -static_cast<float>(sy) / height;
  placed(queue, texname, kx_2d_quads::Blend::alpha, x, y, w, h, s0, t0, s1, t1, r, g, b, a, rot);
}

void kx_2d_context::drawrectangle(int x, int y, int w, int h, float r, float g, float b, float a) {
  if (!hascontext()) return;
  const auto blend = a < 1.0f ? kx_2d_quads::Blend::alpha : kx_2d_quads::Blend::keep;
  // Texture name 0 and zero coordinates make an untextured quad in the given colour.
  queue.rect(0, blend, static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h), 0.0f,
             0.0f, 0.0f, 0.0f, r, g, b, a);
}

void kx_2d_context::drawbox(int x, int y, int w, int h, float r, float g, float b, float a) {
  if (!hascontext()) return;
  const bool blend = a < 1.0f;
  // The lines go straight to GL, so texturing is switched off through the queue, which keeps its
  // record of that state.
  queue.texturing(false);
  glColor4f(r, g, b, a);
  glPushMatrix();
  // The identity and the translation put the outline's corner at x, y whatever the matrix was; the
  // push and pop restore that matrix.
  glLoadIdentity();
  if (blend) glEnable(GL_BLEND);
  glTranslatef(static_cast<float>(x), static_cast<float>(y), 0.0f);
  const GLshort right = static_cast<GLshort>(w);
  const GLshort bottom = static_cast<GLshort>(h);
  glBegin(GL_LINES);
  glVertex2s(0, 0);
  glVertex2s(right, 0);
  glVertex2s(right, 0);
  glVertex2s(right, bottom);
  glVertex2s(right, bottom);
  glVertex2s(0, bottom);
  glVertex2s(-1, bottom);
  glVertex2s(-1, 0);
  glEnd();
  if (blend) glDisable(GL_BLEND);
  glPopMatrix();
}

void kx_2d_context::initstate() {
  if (!hascontext()) return;
  // Pending draws are sent under the old state before it changes.
  queue.flush();
  glEnable(GL_ALPHA_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_DITHER);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // The queue's record of GL state is dropped because the calls above changed GL directly.
  queue.forgetstate();
}
