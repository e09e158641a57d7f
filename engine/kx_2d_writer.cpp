// Glyph lists from the font picture, and printing of texts and numbers.
#include "engine/kx_2d_writer.h"

#include <GL/gl.h>

#include <cstdio>

#include "engine/kx_2d_opengl.h"

kx_2d_writer::kx_2d_writer(const char* file, const int& sep, const int& size) {
  int glyphcell = 0;
  if (size == 1) {
    this->sep = sep >= 4 && sep <= 19 ? sep : 10;
    glyphcell = 16;
  } else {
    this->sep = sep >= 9 && sep <= 24 ? sep : 20;
    glyphcell = 32;
  }
  // A missing picture leaves the placeholder: the font then shows blocks.
  kx_2d_opengl::loadlineartexture(&texture, file);
  preparetextures(glyphcell);
  cell = glyphcell;
}

kx_2d_writer::~kx_2d_writer() {
  deletelists();
  kx_2d_opengl::releasetexture(&texture);
}

void kx_2d_writer::deletelists() {
  // Lists of a destroyed context are gone already, and their names may be reused.
  if (listcontext != 0 && listcontext == kx_2d_opengl::contextid() && lists[0] != 0) glDeleteLists(lists[0], 256);
  for (unsigned& list : lists) list = 0;
  listcontext = 0;
}

void kx_2d_writer::preparetextures(int glyphcell) {
  deletelists();
  if (!kx_2d_opengl::hascontext()) return;
  const GLuint first = glGenLists(256);
  if (first == 0) return;
  const float one = 0.0625f;  // one cell: 1/16 of the picture
  const float size = static_cast<float>(glyphcell);
  for (int i = 0; i < 256; ++i) {
    // Glyph rows count from the top of the picture, whose top is at t = 1.
    const float u = static_cast<float>(i % 16) / 16.0f;
    const float v = (1.0f - one) - static_cast<float>(i / 16) / 16.0f;
    lists[i] = first + static_cast<unsigned>(i);
    glNewList(lists[i], GL_COMPILE);
    glBegin(GL_TRIANGLES);
    glTexCoord2f(u, v + one);
    glVertex2f(0.0f, 0.0f);
    glTexCoord2f(u + one, v + one);
    glVertex2f(size, 0.0f);
    glTexCoord2f(u, v);
    glVertex2f(0.0f, size);
    glTexCoord2f(u, v);
    glVertex2f(0.0f, size);
    glTexCoord2f(u + one, v + one);
    glVertex2f(size, 0.0f);
    glTexCoord2f(u + one, v);
    glVertex2f(size, size);
    glEnd();
    glEndList();
  }
  listcontext = kx_2d_opengl::contextid();
}

void kx_2d_writer::print(int x, int y, const char* text, float scale, float r, float g, float b, float a) {
  if (text == nullptr || listcontext == 0 || listcontext != kx_2d_opengl::contextid() ||
      !kx_2d_opengl::drawable(texture))
    return;
  const float advance = static_cast<float>(sep);
  glPushMatrix();
  kx_2d_opengl::texturing(true);
  glBindTexture(GL_TEXTURE_2D, texture.texname);
  glLoadIdentity();
  glTranslatef(static_cast<float>(x) - (scale - 1.0f) * advance * 3.0f, static_cast<float>(y), 0.0f);
  glScalef(scale, scale, 1.0f);
  glEnable(GL_BLEND);
  glColor4f(r, g, b, a);
  for (const char* c = text; *c != '\0'; ++c) {
    glCallList(lists[static_cast<unsigned char>(*c)]);
    glTranslatef(advance, 0.0f, 0.0f);
  }
  glDisable(GL_BLEND);
  glPopMatrix();
}

void kx_2d_writer::print(int x, int y, int value, float scale, float r, float g, float b, float a) {
  char text[16];  // "-2147483648" and the terminator
  std::snprintf(text, sizeof text, "%d", value);
  print(x, y, text, scale, r, g, b, a);
}

void kx_2d_writer::print(int x, int y, float value, float scale, float r, float g, float b, float a) {
  // The largest float has 39 digits before the point: sign, 39 digits, point, 4 decimals.
  char text[48];
  std::snprintf(text, sizeof text, "%.4f", static_cast<double>(value));
  print(x, y, text, scale, r, g, b, a);
}
