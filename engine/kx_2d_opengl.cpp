// Window and GL context life, the window procedure and viewport; input and drawing are handed on.
#include "engine/kx_2d_opengl.h"

#include <GL/gl.h>

#include <sstream>
#include <string>

#include "engine/kx_2d_quads.h"
#include "engine/kx_tga_textures.h"
#include "platform/nullwindowsystem.h"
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
kx_2d_opengl* kx_2d_opengl::live = nullptr;
platform::WindowSystem* kx_2d_opengl::chosen = nullptr;
unsigned kx_2d_opengl::contextsmade = 0;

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

// The render context while no window object is alive: it never gets a GL context.
kx_2d_context& headless() {
  static kx_2d_context context;
  return context;
}

}  // namespace

kx_2d_context& kx_2d_opengl::current() { return live != nullptr ? live->rendercontext : headless(); }

void kx_2d_opengl::setwindowsystem(platform::WindowSystem* system) {
  chosen = system;
  headless().setwindowsystem(system);
  if (live != nullptr) live->rendercontext.setwindowsystem(system);
}

platform::WindowSystem& kx_2d_opengl::windowsystem() {
  return chosen != nullptr ? *chosen : platform::nullwindowsystem();
}

kx_2d_opengl::kx_2d_opengl() : rendercontext(chosen) {
  live = this;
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
  rendercontext.begin(++contextsmade);
  vsync = system.syncswaps();

  system.showwindow();
  int clientwidth = width;
  int clientheight = height;
  system.clientsize(clientwidth, clientheight);
  resize(rendercontext, clientwidth, clientheight);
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
    rendercontext.end();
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
  if (live == this) live = nullptr;
}

void kx_2d_opengl::resize(kx_2d_context& context, int width, int height) {
  if (height == 0) height = 1;
  w_width = width;
  w_height = height;
  // The largest picture of the view that fits, centred; the rest stays black.
  context.setclientsize(width, height);
}

void kx_2d_opengl::WndProc(const platform::Message& message) {
  const kx_2d_context::Viewport& view = current().viewport();
  if (view.w > 0 && view.h > 0) {
    const int top = w_height - view.y - view.h;
    mxpos = (message.mousex - view.x) * current().gamewidth() / view.w;
    mypos = (message.mousey - top) * GAMEHEIGHT / view.h;
  }
  switch (message.kind) {
    case platform::MessageKind::activate:
      active = !message.minimised;
      focused = message.focused && active;
      break;
    case platform::MessageKind::close: windowsystem().postquit(0); break;
    case platform::MessageKind::keydown: input.keydown(message.key, message.repeat, message.pad); break;
    case platform::MessageKind::keyup: input.keyup(message.key, message.pad); break;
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
  if (!rendercontext.hascontext()) return;
  // The window's size is asked only where a kept picture could be drawn over.
  const kx_2d_context::Viewport& view = rendercontext.viewport();
  rendercontext.quads().finishframe(partialredraw && keptage > 0 && !resizedunseen() ? keptage : 0,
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
  kx_2d_context& context = current();
  const auto [vpx, vpy, vpw, vph] = context.viewport();
  if (!context.hascontext() || (vpx == 0 && vpy == 0 && vpw >= w_width && vph >= w_height)) return;
  context.flush();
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
