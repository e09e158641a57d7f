// Window and context life, the window procedure and viewport; input, textures and quads are handed on.
#include "engine/kx_2d_opengl.h"

#include <GL/gl.h>

#include <sstream>
#include <string>

#include "engine/kx_2d_quads.h"
#include "engine/kx_2d_texturecache.h"
#include "engine/kx_tga_textures.h"
#include "platform/windowsystem.h"
#include "services/kx_warnonce.h"

bool kx_2d_opengl::active = true;
bool kx_2d_opengl::focused = true;
bool kx_2d_opengl::fullscreen = true;
kx_2d_input kx_2d_opengl::input;
int kx_2d_opengl::mxpos = 0;
int kx_2d_opengl::mypos = 0;
int kx_2d_opengl::w_width = 0;
int kx_2d_opengl::w_height = 0;
bool kx_2d_opengl::vsync = false;
bool kx_2d_opengl::partialredraw = true;
int kx_2d_opengl::keptage = 0;

namespace {

using platform::BoxAnswer;
using platform::BoxButtons;
using platform::BoxIcon;

void errorbox(const char* text) {
  kx_2d_opengl::windowsystem().messagebox(text, "ERROR", BoxButtons::ok, BoxIcon::exclamation, BoxAnswer::ok);
}

// Whether the back buffer still holds what was presented, and from how many frames back: two
// frames are cleared to two near-black shades and presented, then the back buffer is read. Only
// the software renderers on X11 are asked: their back buffer is plain memory copied out at every
// swap, while a graphics card's, or one handed to a Wayland compositor, may be traded among
// several in ways that change while the game runs (and on a card filling pixels costs little).
int measurekeptage(platform::WindowSystem& system) {
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const std::string name = renderer != nullptr ? renderer : "";
  const bool software = name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos;
  if (!software || !system.swapcopies()) return 0;
  GLfloat clearcolour[4];
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clearcolour);
  for (const float shade : {1.0f, 2.0f}) {
    glClearColor(shade / 255.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    system.swap();
  }
  unsigned char found[4] = {0, 0, 0, 0};
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, found);
  glClearColor(clearcolour[0], clearcolour[1], clearcolour[2], clearcolour[3]);
  if (found[0] == 2) return 1;
  if (found[0] == 1) return 2;
  return 0;
}

void shutdownbox(const char* text) {
  kx_2d_opengl::windowsystem().messagebox(text, "SHUTDOWN ERROR", BoxButtons::ok, BoxIcon::information, BoxAnswer::ok);
}

// One picture quad: placed by its corner, or by its centre when turned.
void placed(unsigned texname, kx_2d_quads::Blend mode, int x, int y, int w, int h, float s0, float t0, float s1,
            float t1, float r, float g, float b, float a, float rot) {
  if (rot != 0.0f) {
    // Integer halves: an odd size loses one pixel, as it always has.
    // NOLINTBEGIN(bugprone-integer-division)
    kx_2d_quads::turned(texname, mode, static_cast<float>(x), static_cast<float>(y), static_cast<float>(w / 2),
                        static_cast<float>(h / 2), rot, s0, t0, s1, t1, r, g, b, a);
    // NOLINTEND(bugprone-integer-division)
  } else {
    kx_2d_quads::rect(texname, mode, static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                      static_cast<float>(h), s0, t0, s1, t1, r, g, b, a);
  }
}

}  // namespace

kx_2d_opengl::kx_2d_opengl() {
  active = true;
  focused = true;
  fullscreen = true;
  mxpos = 0;
  mypos = 0;
  input.clear();
}

bool kx_2d_opengl::CreateGLWindow(const char* title, int width, int height, int bits) {
  platform::WindowSystem& system = windowsystem();
  w_width = width;
  w_height = height;

  if (!videostarted) {
    if (!system.startvideo()) {
      errorbox(("No display could be opened: " + system.videoerror() + ".").c_str());
      return false;
    }
    videostarted = true;
  }

  if (fullscreen && !system.fullscreenavailable()) {
    // With no box to ask (automated runs) the answer is Yes: the game goes on in a window.
    const BoxAnswer answer = system.messagebox("The Fullscreen doesnt work. Window instead?", "Question",
                                               BoxButtons::yesno, BoxIcon::exclamation, BoxAnswer::yes);
    if (answer != BoxAnswer::yes) {
      system.messagebox("Programm will exit", "failed", BoxButtons::ok, BoxIcon::stop, BoxAnswer::ok);
      return false;
    }
    fullscreen = false;
  }

  if (!system.openwindow(title, width, height, bits, fullscreen)) {
    KillGLWindow();
    errorbox("Window Creation error");
    return false;
  }
  haswindow = true;
  if (!iconpixels.empty()) system.setwindowicon(iconpixels.data(), iconwidth, iconheight);
  if (fullscreen) system.showcursor(false);

  if (!system.createcontext()) {
    KillGLWindow();
    errorbox("Cant get rendering context");
    return false;
  }
  hascontextmade = true;
  if (!system.makecurrent()) {
    KillGLWindow();
    errorbox("Cant activate rendering context");
    return false;
  }
  kx_2d_context::begin();
  kx_2d_quads::forgetstate();
  vsync = system.syncswaps();

  system.showwindow();
  int clientwidth = width;
  int clientheight = height;
  system.clientsize(clientwidth, clientheight);
  ReSizeGLScene(clientwidth, clientheight);
  keptage = measurekeptage(system);
  return true;
}

bool kx_2d_opengl::seticon(const char* path) {
  iconpixels.clear();
  iconwidth = iconheight = 0;
  std::string filebytes;
  std::string why;
  const datafile::outcome read = kx_tga_textures::ReadTGAFile(path, filebytes, why);
  // Without its file the window keeps the desktop's icon; anything but a file is worth a line.
  if (read != datafile::outcome::open && read != datafile::outcome::missing && read != datafile::outcome::unreadable) {
    kx_warnonce::say(std::string("the icon ") + path + " " + why + "; it is left unread");
  }
  if (read != datafile::outcome::open) return false;
  std::istringstream file(std::move(filebytes));
  Texture picture{};
  if (!kx_tga_textures::LoadTGA(&picture, file)) return false;
  // A picture the decoder refused comes back as its 2 x 2 placeholder: no icon is better.
  const bool placeholder = picture.width == 2 && picture.height == 2 && picture.bitsperpixel == 24;
  if (picture.pixels == nullptr || placeholder) {
    kx_tga_textures::ReleasePixels(&picture);
    return false;
  }
  const size_t bytes = static_cast<size_t>(picture.bitsperpixel) / 8;
  const size_t width = static_cast<size_t>(picture.width);
  const size_t height = static_cast<size_t>(picture.height);
  const unsigned char* source = picture.pixels;
  iconpixels.resize(width * height * 4);
  for (size_t y = 0; y < height; ++y) {
    // The file's rows run from the bottom up.
    const unsigned char* row = source + (height - 1 - y) * width * bytes;
    unsigned char* out = iconpixels.data() + y * width * 4;
    for (size_t x = 0; x < width; ++x) {
      out[4 * x] = row[bytes * x];
      out[4 * x + 1] = row[bytes * x + 1];
      out[4 * x + 2] = row[bytes * x + 2];
      out[4 * x + 3] = bytes == 4 ? row[bytes * x + 3] : 255;
    }
  }
  iconwidth = picture.width;
  iconheight = picture.height;
  kx_tga_textures::ReleasePixels(&picture);
  return true;
}

void kx_2d_opengl::KillGLWindow() {
  platform::WindowSystem& system = windowsystem();
  if (fullscreen) system.showcursor(true);
  if (hascontextmade) {
    // Every texture of the context goes with it, and what was queued to draw.
    kx_2d_quads::discard();
    kx_2d_texturecache::forgetall();
    kx_2d_context::end();
    if (!system.releasecurrent()) shutdownbox("Release Of DC and RC failed");
    if (!system.deletecontext()) shutdownbox("Release Rendering Context failed!");
    hascontextmade = false;
  }
  if (haswindow) {
    if (!system.closewindow()) shutdownbox("Could Not release hWnd.");
    haswindow = false;
  }
}

kx_2d_opengl::~kx_2d_opengl() {
  // The video connection outlives re-created windows: connecting to the display again at every
  // switch costs time and, in quick succession, now and then fails.
  if (videostarted && !windowsystem().stopvideo()) shutdownbox("Could not unregister Class");
}

void kx_2d_opengl::ReSizeGLScene(int width, int height) {
  if (height == 0) height = 1;
  w_width = width;
  w_height = height;
  // The largest 4:3 picture that fits, centred; the rest stays black.
  kx_2d_context::Viewport view{};
  if (static_cast<long>(width) * GAMEHEIGHT <= static_cast<long>(height) * GAMEWIDTH) {
    view.w = width;
    view.h = static_cast<int>(static_cast<long>(width) * GAMEHEIGHT / GAMEWIDTH);
  } else {
    view.h = height;
    view.w = static_cast<int>(static_cast<long>(height) * GAMEWIDTH / GAMEHEIGHT);
  }
  view.x = (width - view.w) / 2;
  view.y = (height - view.h) / 2;
  kx_2d_context::setviewport(view);
  if (!hascontext()) return;
  kx_2d_quads::flush();
  // A new size brings new buffers, whose pixels are not the last frame's.
  kx_2d_quads::forgetframes();
  glViewport(view.x, view.y, view.w, view.h);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0.0, GAMEWIDTH, GAMEHEIGHT, 0.0, -1.0, 1.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

void kx_2d_opengl::gameviewport() {
  if (!hascontext()) return;
  kx_2d_quads::flush();
  const kx_2d_context::Viewport& view = kx_2d_context::viewport();
  glViewport(view.x, view.y, view.w, view.h);
}

void kx_2d_opengl::WndProc(const platform::Message& message) {
  const kx_2d_context::Viewport& view = kx_2d_context::viewport();
  if (view.w > 0 && view.h > 0) {
    const int top = w_height - view.y - view.h;
    mxpos = (message.mousex - view.x) * GAMEWIDTH / view.w;
    mypos = (message.mousey - top) * GAMEHEIGHT / view.h;
  }
  switch (message.kind) {
    case platform::MessageKind::activate:
      active = !message.minimised;
      focused = message.focused && active;
      break;
    case platform::MessageKind::close: windowsystem().postquit(0); break;
    case platform::MessageKind::keydown: input.keydown(message.key, message.repeat); break;
    case platform::MessageKind::keyup: input.keyup(message.key); break;
    case platform::MessageKind::buttondown: input.buttondown(message.button); break;
    case platform::MessageKind::buttonup: input.buttonup(message.button); break;
    case platform::MessageKind::size: ReSizeGLScene(message.width, message.height); break;
    default: break;
  }
}

void kx_2d_opengl::endkeyframe() { input.endframe(); }

std::vector<kx_2d_input::keyevent> kx_2d_opengl::takekeyevents() { return input.takeevents(); }

bool kx_2d_opengl::peekmessage(platform::Message& message) {
  if (!windowsystem().peekmessage(message)) {
    message = platform::Message{};
    return false;
  }
  if (message.kind != platform::MessageKind::quit) WndProc(message);
  return true;
}

void kx_2d_opengl::waitmessage(int timeoutms) { windowsystem().waitmessage(timeoutms); }

void kx_2d_opengl::swapbuffer() {
  if (!hascontext()) return;
  // The window's size is asked only where a kept picture could be drawn over.
  const kx_2d_context::Viewport& view = kx_2d_context::viewport();
  kx_2d_quads::finishframe(partialredraw && keptage > 0 && !resizedunseen() ? keptage : 0,
                           {view.x, view.y, view.w, view.h});
  clearbars();
  windowsystem().swap();
}

bool kx_2d_opengl::resizedunseen() {
  // Resized by hand, the window may take its new size, and the renderer new buffers without the
  // last frame in them, before the size message comes: the window system is asked each frame.
  int width = 0;
  int height = 0;
  windowsystem().clientsize(width, height);
  return width != w_width || height != w_height;
}

void kx_2d_opengl::clearbars() {
  const auto [vpx, vpy, vpw, vph] = kx_2d_context::viewport();
  if (!hascontext() || (vpx == 0 && vpy == 0 && vpw >= w_width && vph >= w_height)) return;
  kx_2d_quads::flush();
  GLfloat clearcolor[4];
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clearcolor);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glEnable(GL_SCISSOR_TEST);
  const int right = vpx + vpw;
  const int top = vpy + vph;
  const int bars[4][4] = {{0, 0, vpx, w_height},
                          {right, 0, w_width - right, w_height},
                          {0, 0, w_width, vpy},
                          {0, top, w_width, w_height - top}};
  for (const auto& bar : bars) {
    if (bar[2] <= 0 || bar[3] <= 0) continue;
    glScissor(bar[0], bar[1], bar[2], bar[3]);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glDisable(GL_SCISSOR_TEST);
  glClearColor(clearcolor[0], clearcolor[1], clearcolor[2], clearcolor[3]);
}

bool kx_2d_opengl::getkey(const int& key) { return input.takekey(key); }

bool kx_2d_opengl::getkeyhold(const int& key) const { return input.keyheld(key); }

bool kx_2d_opengl::getmbutton(const int& button) { return input.takebutton(button); }

bool kx_2d_opengl::getmbuttonhold(const int& button) const { return input.buttonheld(button); }

bool kx_2d_opengl::loadlineartexture(Texture* texture, const char* path) {
  return kx_2d_texturecache::load(texture, path, true);
}

bool kx_2d_opengl::loadnearesttexture(Texture* texture, const char* path) {
  return kx_2d_texturecache::load(texture, path, false);
}

void kx_2d_opengl::releasetexture(Texture* texture) { kx_2d_texturecache::release(texture); }

int kx_2d_opengl::livetextures() { return kx_2d_texturecache::live(); }

void kx_2d_opengl::drawimage2d(const Texture* texture, int x, int y, int w, int h, int sx, int sy, int sw, int sh,
                               float r, float g, float b, float a, float rot) {
  // A name from another context would point at someone else's picture.
  if (texture == nullptr || !drawable(*texture)) return;
  const float width = static_cast<float>(texture->width);
  const float height = static_cast<float>(texture->height);
  const float s0 = static_cast<float>(sx) / width;
  const float s1 = static_cast<float>(sx + sw) / width;
  const float t0 = (height - static_cast<float>(sy)) / height;
  const float t1 = (height - static_cast<float>(sy) - static_cast<float>(sh)) / height;
  const auto blend = a < 1.0f ? kx_2d_quads::Blend::alpha : kx_2d_quads::Blend::keep;
  placed(texture->texname, blend, x, y, w, h, s0, t0, s1, t1, r, g, b, a, rot);
}

void kx_2d_opengl::drawimage2d(unsigned texname, int x, int y, int w, int h, int sx, int sy, int tw, int th, float r,
                               float g, float b, float a, float rot) {
  if (!hascontext() || texname == 0 || tw <= 0 || th <= 0) return;
  const float width = static_cast<float>(tw);
  const float height = static_cast<float>(th);
  const float s0 = static_cast<float>(sx) / width;
  const float s1 = static_cast<float>(sx + tw) / width;
  const float t0 = (height - static_cast<float>(sy)) / height;
  const float t1 = -static_cast<float>(sy) / height;
  placed(texname, kx_2d_quads::Blend::alpha, x, y, w, h, s0, t0, s1, t1, r, g, b, a, rot);
}

void kx_2d_opengl::drawrectangle(int x, int y, int w, int h, float r, float g, float b, float a) {
  if (!hascontext()) return;
  const auto blend = a < 1.0f ? kx_2d_quads::Blend::alpha : kx_2d_quads::Blend::keep;
  kx_2d_quads::rect(0, blend, static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                    static_cast<float>(h), 0.0f, 0.0f, 0.0f, 0.0f, r, g, b, a);
}

void kx_2d_opengl::drawbox(int x, int y, int w, int h, float r, float g, float b, float a) {
  if (!hascontext()) return;
  const bool blend = a < 1.0f;
  kx_2d_quads::texturing(false);
  glColor4f(r, g, b, a);
  glPushMatrix();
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

void kx_2d_opengl::texturing(bool on) { kx_2d_quads::texturing(on); }

void kx_2d_opengl::flush() { kx_2d_quads::flush(); }

void kx_2d_opengl::setdrawing(bool on) { kx_2d_quads::setdrawing(on); }

void kx_2d_opengl::initstate() {
  if (!hascontext()) return;
  kx_2d_quads::flush();
  glEnable(GL_ALPHA_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_DITHER);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  kx_2d_quads::forgetstate();
}

void kx_2d_opengl::clearscreen() { kx_2d_quads::clear(); }
