// The share table of loaded pictures: decode, upload, count users, delete with the last one.
#include "engine/kx_2d_texturecache.h"

#include <GL/gl.h>

#include <map>
#include <string>

#include "engine/kx_2d_context.h"
#include "engine/kx_2d_quads.h"
#include "engine/kx_tga_textures.h"
#include "platform/windowsystem.h"

namespace {

// One GL texture per picture file and filter, shared by every record loaded from it.
struct SharedTexture {
  unsigned texname = 0;
  int width = 0;
  int height = 0;
  int bitsperpixel = 0;
  unsigned format = 0;
  int users = 0;
};

std::map<std::string, SharedTexture>& sharedtextures() {
  static std::map<std::string, SharedTexture> textures;
  return textures;
}

}  // namespace

bool kx_2d_texturecache::load(Texture* texture, const char* path, bool linear) {
  release(texture);
  const std::string key = std::string(linear ? "linear:" : "nearest:") + path;
  if (kx_2d_context::hascontext()) {
    const auto found = sharedtextures().find(key);
    if (found != sharedtextures().end()) {
      SharedTexture& shared = found->second;
      ++shared.users;
      texture->texname = shared.texname;
      texture->width = shared.width;
      texture->height = shared.height;
      texture->bitsperpixel = shared.bitsperpixel;
      texture->format = shared.format;
      texture->context = kx_2d_context::id();
      return true;
    }
  }

  if (!kx_tga_textures::LoadTGA(texture, path)) {
    const std::string text = std::string("Error loading texture: ") + path;
    kx_2d_context::windowsystem().messagebox(text.c_str(), "load-texture", platform::BoxButtons::ok,
                                             platform::BoxIcon::none, platform::BoxAnswer::ok);
    return false;
  }
  if (!kx_2d_context::hascontext()) {
    kx_tga_textures::ReleasePixels(texture);
    return true;
  }

  GLuint name = 0;
  glGenTextures(1, &name);
  kx_2d_quads::bind(name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const GLint format = static_cast<GLint>(texture->format);
  glTexImage2D(GL_TEXTURE_2D, 0, format, texture->width, texture->height, 0, texture->format, GL_UNSIGNED_BYTE,
               texture->pixels);
  const GLint filter = linear ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  kx_tga_textures::ReleasePixels(texture);
  texture->texname = name;
  texture->context = kx_2d_context::id();
  sharedtextures()[key] = {name, texture->width, texture->height, texture->bitsperpixel, texture->format, 1};
  return true;
}

void kx_2d_texturecache::release(Texture* texture) {
  if (texture->texname != 0 && texture->context != 0 && texture->context == kx_2d_context::id()) {
    auto& textures = sharedtextures();
    for (auto it = textures.begin(); it != textures.end(); ++it) {
      if (it->second.texname != texture->texname) continue;
      if (--it->second.users == 0) {
        // Quads still queued may show this picture.
        kx_2d_quads::deleting(it->second.texname);
        const GLuint name = it->second.texname;
        glDeleteTextures(1, &name);
        textures.erase(it);
      }
      break;
    }
  }
  texture->texname = 0;
  texture->context = 0;
}

int kx_2d_texturecache::live() { return static_cast<int>(sharedtextures().size()); }

void kx_2d_texturecache::forgetall() { sharedtextures().clear(); }
