// The picture record shared by everything that draws: size, pixel format and GL texture name.
#pragma once

// Filled by the TGA loader (pixels, size, format) and the texture loaders of kx_2d_opengl
// (texname, context); owned by value by whatever draws the picture. The default is "no picture".
struct Texture {
  unsigned char* pixels = nullptr;  // decoded R, G, B (, A) bytes; held only while loading
  int bitsperpixel = 0;             // 24 or 32
  int width = 0;                    // pixels
  int height = 0;                   // pixels
  unsigned texname = 0;             // the GL texture name; 0 when there is none (e.g. no GL context)
  unsigned format = 0;              // GL_RGB (24 bits) or GL_RGBA (32 bits)
  // The rendering context texname belongs to. Texture names restart at 1 in a new context,
  // so a name from a destroyed context must never be deleted or drawn: this tells them apart.
  unsigned context = 0;
};
