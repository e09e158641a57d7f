// The share table of loaded pictures: decode, upload, count users, delete with the last one.
#include "engine/kx_2d_texturecache.h"

#include <GL/gl.h>

#include <string>

#include "engine/kx_2d_glcontext.h"
#include "engine/kx_2d_quads.h"
#include "engine/kx_tga_textures.h"
#include "platform/windowsystem.h"

// Returns false only when the file cannot be decoded, after a message box; without a GL context
// the texture still counts as loaded, with texname 0.
bool kx_2d_texturecache::load(Texture* texture, const char* path, bool linear) {
  // Drops any picture this texture held before, so reloading into it lowers the old entry's user
  // count instead of leaking it.
  release(texture);
  // Filtering is part of the key because it is set on the GL texture itself: the same file loaded
  // linear and nearest gets two textures.
  const std::string key = std::string(linear ? "linear:" : "nearest:") + path;
  if (context.hascontext()) {
    const auto found = shared.find(key);
    if (found != shared.end()) {
      SharedTexture& known = found->second;
      ++known.users;
      texture->texname = known.texname;
      texture->width = known.width;
      texture->height = known.height;
      texture->bitsperpixel = known.bitsperpixel;
      texture->format = known.format;
      texture->context = context.id();
      return true;
    }
  }

  platform::WindowSystem& boxes = context.windowsystem();
  if (!kx_tga_textures::LoadTGA(texture, path, boxes)) {
    const std::string text = std::string("Error loading texture: ") + path;
    boxes.messagebox(text.c_str(), "load-texture", platform::BoxButtons::ok, platform::BoxIcon::none,
                     platform::BoxAnswer::ok);
    return false;
  }
  if (!context.hascontext()) {
    kx_tga_textures::ReleasePixels(texture);
    return true;
  }

  GLuint name = 0;
  glGenTextures(1, &name);
  // Binding through the queue keeps its record of the bound texture right, so later quads rebind
  // rather than assume an older picture.
  queue.bind(name);
  // Rows are read unpadded, so an odd-width picture with three-byte pixels is not sheared.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const GLint format = static_cast<GLint>(texture->format);
  glTexImage2D(GL_TEXTURE_2D, 0, format, texture->width, texture->height, 0, texture->format, GL_UNSIGNED_BYTE,
               texture->pixels);
  const GLint filter = linear ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  kx_tga_textures::ReleasePixels(texture);
  texture->texname = name;
  texture->context = context.id();
  shared[key] = {name, texture->width, texture->height, texture->bitsperpixel, texture->format, 1};
  return true;
}

void kx_2d_texturecache::release(Texture* texture) {
  // Only textures named in this context are counted; others are just cleared below.
  if (texture->texname != 0 && texture->context != 0 && texture->context == context.id()) {
    for (auto it = shared.begin(); it != shared.end(); ++it) {
      if (it->second.texname != texture->texname) continue;
      if (--it->second.users == 0) {
        // Quads still queued may show this picture.
        queue.deleting(it->second.texname);
        const GLuint name = it->second.texname;
        glDeleteTextures(1, &name);
        shared.erase(it);
      }
      break;
    }
  }
  // Cleared in every case, so a second release changes nothing.
  texture->texname = 0;
  texture->context = 0;
}
