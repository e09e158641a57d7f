// The quad queue: grouping with the overlap rule, and sending batches with as few state changes as possible.
#include "engine/kx_2d_quads.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/kx_2d_damage.h"
#include "engine/kx_2d_glcontext.h"

namespace {

constexpr int GAMEHEIGHT = kx_2d_glcontext::GAMEHEIGHT;

struct Box {
  float left, top, right, bottom;
  // Shared interior only: quads that merely touch (a grid of blobs) cover no pixel twice.
  bool overlaps(const Box& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
  void grow(const Box& other) {
    left = std::fmin(left, other.left);
    top = std::fmin(top, other.top);
    right = std::fmax(right, other.right);
    bottom = std::fmax(bottom, other.bottom);
  }
};

struct Quad {
  kx_2d_quads::Corner corners[4];
  float r, g, b, a;
  Box box;
};

struct Batch {
  bool clear = false;  // a clear of the whole frame, not quads
  float clearcolour[4] = {0, 0, 0, 0};
  unsigned texname = 0;
  kx_2d_quads::Blend blend = kx_2d_quads::Blend::keep;
  Box box{};
  std::vector<Quad> quads;  // kept between frames, so a steady frame allocates nothing
  // When not empty, the quads are drawn only inside these rectangles.
  std::vector<kx_2d_damage::Rect> within;
  std::uint64_t version = 0;  // of the picture's contents
};

// No picture drawn aside is queued.
constexpr std::size_t NOASIDE = static_cast<std::size_t>(-1);

// Also outside the picture; a clear covers it all.
constexpr Box EVERYWHERE{-1e9f, -1e9f, 1e9f, 1e9f};

kx_2d_damage::Rect rectof(const Box& box) { return {box.left, box.top, box.right, box.bottom}; }

kx_2d_damage::Rect overlap(const kx_2d_damage::Rect& a, const kx_2d_damage::Rect& b) {
  return {std::fmax(a.left, b.left), std::fmax(a.top, b.top), std::fmin(a.right, b.right),
          std::fmin(a.bottom, b.bottom)};
}

bool empty(const kx_2d_damage::Rect& r) { return r.right <= r.left || r.bottom <= r.top; }

// A w x h rectangle's corners with its top-left at x, y, in the order add takes them.
void cornersof(float x, float y, float w, float h, float s0, float t0, float s1, float t1,
               kx_2d_quads::Corner (&corners)[4]) {
  const float right = x + w;
  const float bottom = y + h;
  corners[0] = {x, y, s0, t0};
  corners[1] = {right, y, s1, t0};
  corners[2] = {x, bottom, s0, t1};
  corners[3] = {right, bottom, s1, t1};
}

Quad quadof(const kx_2d_quads::Corner (&corners)[4], float r, float g, float b, float a) {
  Quad quad{{corners[0], corners[1], corners[2], corners[3]}, r, g, b, a, {}};
  quad.box = {corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const kx_2d_quads::Corner& c : corners) quad.box.grow({c.x, c.y, c.x, c.y});
  return quad;
}

void sendclear(const Batch& batch) {
  GLfloat found[4];
  glGetFloatv(GL_COLOR_CLEAR_VALUE, found);
  glClearColor(batch.clearcolour[0], batch.clearcolour[1], batch.clearcolour[2], batch.clearcolour[3]);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glClearColor(found[0], found[1], found[2], found[3]);
}

bool blendingnow() { return glIsEnabled(GL_BLEND) == GL_TRUE; }

// What sending needs set and then put back: the blending found, what the batches switch it to,
// and an identity model-view, since the corners are already in game coordinates.
struct Blending {
  bool found = blendingnow();
  bool on = found;
  GLenum foundfunction = GL_ONE_MINUS_SRC_ALPHA;
  GLenum function = GL_ONE_MINUS_SRC_ALPHA;
  Blending() {
    GLint source = GL_SRC_ALPHA;
    GLint destination = GL_ONE_MINUS_SRC_ALPHA;
    glGetIntegerv(GL_BLEND_SRC, &source);
    glGetIntegerv(GL_BLEND_DST, &destination);
    // Only the two functions with the source's alpha are known; any other is replaced when needed.
    if (source != GL_SRC_ALPHA) destination = GL_ZERO;
    foundfunction = function = static_cast<GLenum>(destination);
    glPushMatrix();
    glLoadIdentity();
  }
  // Opaque drawing outside the queue expects blending as it left it, and the usual function.
  void restore() const {
    glPopMatrix();
    if (on != found) {
      if (found)
        glEnable(GL_BLEND);
      else
        glDisable(GL_BLEND);
    }
    if (function != foundfunction) glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  }
};

// A rectangle of the picture as pixels: the scissor, and a box that every quad covering one of
// those pixels overlaps.
struct Cut {
  int x, y, w, h;
  Box reach;
  kx_2d_damage::Rect area;  // game coordinates
};
// Rectangles that share an edge share no pixel: each edge goes to the pixel boundary nearest to
// it, the same for both. A pixel thus lies in the rectangle of its centre, give or take the
// rounding, which the tiles allow for (kx_2d_damage counts a quad for every tile it nearly touches).
// False when the rectangle holds no pixel.
bool cutof(const kx_2d_damage::Rect& r, const kx_2d_quads::View& view, int gamewidth, Cut& cut) {
  const float sx = static_cast<float>(view.w) / static_cast<float>(gamewidth);
  const float sy = static_cast<float>(view.h) / static_cast<float>(GAMEHEIGHT);
  auto column = [&](float x) { return view.x + static_cast<int>(std::lround(x * sx)); };
  auto row = [&](float y) { return view.y + static_cast<int>(std::lround((GAMEHEIGHT - y) * sy)); };
  // A pixel's footprint in game coordinates, and then some.
  const float margin = 2.0f / std::fmin(sx, sy) + 1.0f;
  const float right = std::fmin(r.right, static_cast<float>(gamewidth));
  const float bottom = std::fmin(r.bottom, GAMEHEIGHT);
  cut = {column(r.left),
         row(bottom),
         column(right) - column(r.left),
         row(r.top) - row(bottom),
         {r.left - margin, r.top - margin, right + margin, bottom + margin},
         r};
  return cut.w > 0 && cut.h > 0;
}

// The whole game picture, gamewidth wide.
kx_2d_damage::Rect pictureof(int gamewidth) { return {0, 0, static_cast<float>(gamewidth), GAMEHEIGHT}; }

// Game pixels of the picture (gamewidth wide) inside the rectangles.
long drawnagain(const std::vector<kx_2d_damage::Rect>& rects, int gamewidth) {
  long sum = 0;
  for (const kx_2d_damage::Rect& r : rects) {
    const float right = std::fmin(r.right, static_cast<float>(gamewidth));
    if (right > r.left) sum += static_cast<long>((right - r.left) * (r.bottom - r.top));
  }
  return sum;
}

// Past half of the picture, drawing the frame in pieces (each batch sent once per rectangle it
// reaches) costs more than drawing it whole.
long mostpartial(int gamewidth) { return static_cast<long>(gamewidth) * GAMEHEIGHT / 2; }

}  // namespace

// Everything the queue keeps: the batches, what it knows of the GL state, the kept frames'
// fingerprints and the counts. The operations are the queue's own, as it offers them.
struct kx_2d_quads::State {
  explicit State(const kx_2d_glcontext& owner) : context(owner) {}

  void add(unsigned texname, Blend blend, const Corner (&corners)[4], float r, float g, float b, float a);
  void rect(unsigned texname, Blend blend, float x, float y, float w, float h, float s0, float t0, float s1, float t1,
            float r, float g, float b, float a);
  void turned(unsigned texname, Blend blend, float x, float y, float hw, float hh, float rot, float s0, float t0,
              float s1, float t1, float r, float g, float b, float a);
  void confinedrect(unsigned texname, Blend blend, float x, float y, float w, float h, float s0, float t0, float s1,
                    float t1, float r, float g, float b, float a, const std::vector<kx_2d_damage::Rect>& area,
                    std::uint64_t version);
  void flush();
  void clear();
  void finishframe(int age, const View& view);
  bool endsinblackclear();
  bool beginaside();
  bool beginblackaside();
  void queuedarea(std::vector<kx_2d_damage::Rect>& area);
  void sendaside(const kx_2d_damage::Rect& spoiled);
  void bindcopy(unsigned texname);
  void forgetframes();
  void setdrawing(bool on);
  void discard();
  void forgetstate();
  void bind(unsigned texname);
  void texturing(bool on);
  void deleting(unsigned texname);
  Stats stats();
  void resetstats();

  // The steps they are made of.
  Batch& newbatch();
  void flushifdrawing(unsigned texname);
  void distrust();
  void settexturing(bool on);
  void setbound(unsigned texname);
  Batch* joinable(unsigned texname, Blend blend, const Box& box);
  void send(const Batch& batch, bool blendfound, bool& blendon, GLenum& destination, const Box* within);
  View currentview();
  void cutsfor(const std::vector<kx_2d_damage::Rect>& rects, const View& view);
  void sendconfined(const Batch& batch, const kx_2d_damage::Rect& area, const View& view, Blending& blending);
  void sendqueue(std::size_t first, std::size_t last);
  void sendinside(const std::vector<kx_2d_damage::Rect>& rects, const View& view, std::size_t first, std::size_t last);
  void sendasidepart();
  void sendbothparts();
  void fingerprint();
  void openaside(const float (&colour)[4]);
  bool asidepossible();

  const kx_2d_glcontext& context;
  // Batches in use are batches[0 .. used - 1].
  std::vector<Batch> batches;
  std::size_t used = 0;
  // The first batch of the picture drawn aside, while one is queued.
  std::size_t aside = NOASIDE;
  // What the queue knows of the GL state; unknown after a new context or foreign changes.
  bool texturingknown = false;
  bool texturingon = false;
  bool boundknown = false;
  unsigned bound = 0;
  Stats counted;
  bool drawing = true;
  // Frames drawn so far, as tile fingerprints; whether this frame has gone to GL only at its end.
  kx_2d_damage damage;
  bool whole = true;
  View lastview{};
  // The changed rectangles of the frame being finished; kept so a steady frame allocates nothing.
  std::vector<kx_2d_damage::Rect> changed;
  // The pieces of the picture being drawn in, one per changed rectangle.
  std::vector<Cut> cuts;
};

// The next batch, empty.
Batch& kx_2d_quads::State::newbatch() {
  if (used == batches.size()) batches.emplace_back();
  Batch& batch = batches[used++];
  batch.clear = false;
  batch.texname = 0;
  batch.blend = kx_2d_quads::Blend::keep;
  batch.box = {};
  batch.quads.clear();
  batch.within.clear();
  batch.version = 0;
  return batch;
}

// Sends the queue if something in it draws the picture, before the picture changes.
void kx_2d_quads::State::flushifdrawing(unsigned texname) {
  for (std::size_t i = 0; i < used; ++i) {
    if (batches[i].texname == texname) {
      flush();
      return;
    }
  }
}

// The kept frames no longer tell what the back buffer holds, and this frame is drawn whole.
void kx_2d_quads::State::distrust() {
  damage.forget();
  whole = false;
}

void kx_2d_quads::State::settexturing(bool on) {
  if (texturingknown && texturingon == on) return;
  if (on)
    glEnable(GL_TEXTURE_2D);
  else
    glDisable(GL_TEXTURE_2D);
  texturingknown = true;
  texturingon = on;
  ++counted.switches;
}

void kx_2d_quads::State::setbound(unsigned texname) {
  if (boundknown && bound == texname) return;
  glBindTexture(GL_TEXTURE_2D, texname);
  boundknown = true;
  bound = texname;
  ++counted.switches;
}

// The batch a new quad of this kind may join, or nullptr for a new one.
Batch* kx_2d_quads::State::joinable(unsigned texname, kx_2d_quads::Blend blend, const Box& box) {
  const std::size_t first = aside == NOASIDE ? 0 : aside;
  for (std::size_t i = used; i-- > first;) {
    Batch& batch = batches[i];
    if (batch.clear || !batch.within.empty()) return nullptr;
    if (batch.texname == texname && batch.blend == blend) return &batch;
    // Drawn before a quad queued earlier that it covers would change the picture.
    if (!batch.box.overlaps(box)) continue;
    for (const Quad& quad : batch.quads) {
      if (quad.box.overlaps(box)) return nullptr;
    }
  }
  return nullptr;
}

// Sends a batch, or of it only the quads that reach within when it is given.
void kx_2d_quads::State::send(const Batch& batch, bool blendfound, bool& blendon, GLenum& destination,
                              const Box* within) {
  if (batch.clear) {
    sendclear(batch);
    return;
  }
  auto reaches = [within](const Quad& quad) { return within == nullptr || quad.box.overlaps(*within); };
  if (within != nullptr &&
      (!batch.box.overlaps(*within) || std::none_of(batch.quads.begin(), batch.quads.end(), reaches)))
    return;
  settexturing(batch.texname != 0);
  if (batch.texname != 0) setbound(batch.texname);
  const bool wantblend = batch.blend == kx_2d_quads::Blend::keep ? blendfound : true;
  if (wantblend != blendon) {
    if (wantblend)
      glEnable(GL_BLEND);
    else
      glDisable(GL_BLEND);
    blendon = wantblend;
    ++counted.switches;
  }
  if (batch.blend != kx_2d_quads::Blend::keep) {
    const GLenum wanted = batch.blend == kx_2d_quads::Blend::additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
    if (wanted != destination) {
      glBlendFunc(GL_SRC_ALPHA, wanted);
      destination = wanted;
      ++counted.switches;
    }
  }
  glBegin(GL_TRIANGLES);
  float colour[4] = {-1.0f, -1.0f, -1.0f, -1.0f};
  for (const Quad& quad : batch.quads) {
    if (!reaches(quad)) continue;
    if (quad.r != colour[0] || quad.g != colour[1] || quad.b != colour[2] || quad.a != colour[3]) {
      glColor4f(quad.r, quad.g, quad.b, quad.a);
      colour[0] = quad.r;
      colour[1] = quad.g;
      colour[2] = quad.b;
      colour[3] = quad.a;
    }
    // Top-left, top-right, bottom-left; bottom-left, top-right, bottom-right.
    for (const int corner : {0, 1, 2, 2, 1, 3}) {
      const kx_2d_quads::Corner& c = quad.corners[corner];
      glTexCoord2f(c.s, c.t);
      glVertex2f(c.x, c.y);
    }
  }
  glEnd();
  ++counted.batches;
  counted.quads += static_cast<int>(batch.quads.size());
}

kx_2d_quads::View kx_2d_quads::State::currentview() {
  const kx_2d_glcontext::Viewport& view = context.viewport();
  return {view.x, view.y, view.w, view.h};
}

void kx_2d_quads::State::cutsfor(const std::vector<kx_2d_damage::Rect>& rects, const kx_2d_quads::View& view) {
  cuts.clear();
  Cut cut{};
  for (const kx_2d_damage::Rect& r : rects)
    if (cutof(r, view, context.gamewidth(), cut)) cuts.push_back(cut);
}

// Sends a batch confined to its own rectangles, of them only what lies in area; the scissor
// test is on, and left cutting out something else.
void kx_2d_quads::State::sendconfined(const Batch& batch, const kx_2d_damage::Rect& area, const kx_2d_quads::View& view,
                                      Blending& blending) {
  Cut cut{};
  for (const kx_2d_damage::Rect& r : batch.within) {
    if (!cutof(overlap(r, area), view, context.gamewidth(), cut) || !batch.box.overlaps(cut.reach)) continue;
    glScissor(cut.x, cut.y, cut.w, cut.h);
    send(batch, blending.found, blending.on, blending.function, &cut.reach);
  }
}

// Sends batches [first, last) whole.
void kx_2d_quads::State::sendqueue(std::size_t first, std::size_t last) {
  Blending blending;
  for (std::size_t i = first; i < last; ++i) {
    const Batch& batch = batches[i];
    if (batch.within.empty()) {
      send(batch, blending.found, blending.on, blending.function, nullptr);
      continue;
    }
    glEnable(GL_SCISSOR_TEST);
    sendconfined(batch, pictureof(context.gamewidth()), currentview(), blending);
    glDisable(GL_SCISSOR_TEST);
  }
  blending.restore();
}

// Sends batches [first, last) inside the rectangles alone, batch by batch: a batch's state is
// set once for all of them, which the rectangles allow because they share no pixel.
void kx_2d_quads::State::sendinside(const std::vector<kx_2d_damage::Rect>& rects, const kx_2d_quads::View& view,
                                    std::size_t first, std::size_t last) {
  cutsfor(rects, view);
  Blending blending;
  glEnable(GL_SCISSOR_TEST);
  std::size_t scissored = cuts.size();
  for (std::size_t i = first; i < last; ++i) {
    const Batch& batch = batches[i];
    for (std::size_t c = 0; c < cuts.size(); ++c) {
      if (!batch.clear && !batch.box.overlaps(cuts[c].reach)) continue;
      if (!batch.within.empty()) {
        sendconfined(batch, cuts[c].area, view, blending);
        scissored = cuts.size();
        continue;
      }
      if (c != scissored) {
        glScissor(cuts[c].x, cuts[c].y, cuts[c].w, cuts[c].h);
        scissored = c;
      }
      send(batch, blending.found, blending.on, blending.function, &cuts[c].reach);
    }
  }
  glDisable(GL_SCISSOR_TEST);
  blending.restore();
}

// Sends what is queued of the picture aside inside the current viewport alone (the one set for
// the picture aside, not the game's) and takes it off the queue; the picture aside stays open.
void kx_2d_quads::State::sendasidepart() {
  GLint viewport[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_VIEWPORT, viewport);
  sendinside({pictureof(context.gamewidth())}, {viewport[0], viewport[1], viewport[2], viewport[3]}, aside, used);
  used = aside;
}

// Whatever asks for a flush may change or delete any picture queued. With a picture aside open,
// the frame's part goes in the game's viewport and the picture aside's in its own; the picture
// aside goes on, without a clear, at the head of the queue, and the frame, sent in part, is
// drawn whole.
void kx_2d_quads::State::sendbothparts() {
  if (aside > 0) {
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    const kx_2d_quads::View game = currentview();
    glViewport(game.x, game.y, game.w, game.h);
    sendqueue(0, aside);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    whole = false;
  }
  sendasidepart();
  used = 0;
  aside = 0;
}

// The frame's tile fingerprints: each quad with everything that decides its pixels.
void kx_2d_quads::State::fingerprint() {
  damage.beginframe();
  const bool blendfound = blendingnow();
  for (std::size_t i = 0; i < used; ++i) {
    const Batch& batch = batches[i];
    if (batch.clear) {
      const std::uint64_t f = kx_2d_damage::mix(1, batch.clearcolour, sizeof batch.clearcolour);
      damage.add(rectof(EVERYWHERE), f);
      continue;
    }
    // Whole words: no padding goes into the fingerprint.
    const std::uint32_t state[3] = {batch.texname, static_cast<std::uint32_t>(batch.blend),
                                    batch.blend != kx_2d_quads::Blend::keep || blendfound ? 1u : 0u};
    std::uint64_t base = kx_2d_damage::mix(2, &state, sizeof state);
    base = kx_2d_damage::mix(base, &batch.version, sizeof batch.version);
    for (const Quad& quad : batch.quads) {
      std::uint64_t f = kx_2d_damage::mix(base, quad.corners, sizeof quad.corners);
      const float colour[4] = {quad.r, quad.g, quad.b, quad.a};
      f = kx_2d_damage::mix(f, colour, sizeof colour);
      if (batch.within.empty()) {
        damage.add(rectof(quad.box), f);
        continue;
      }
      // Pulled in from the tile edges, so the neighbouring tiles are not counted.
      for (const kx_2d_damage::Rect& r : batch.within) {
        const kx_2d_damage::Rect in =
            overlap({r.left + 0.5f, r.top + 0.5f, r.right - 0.5f, r.bottom - 0.5f}, rectof(quad.box));
        if (!empty(in)) damage.add(in, f);
      }
    }
  }
}

// Opens the picture aside on a clear of its own, past everything queued.
void kx_2d_quads::State::openaside(const float (&colour)[4]) {
  const std::size_t first = used;
  Batch& batch = newbatch();
  batch.clear = true;
  std::copy(std::begin(colour), std::end(colour), batch.clearcolour);
  batch.box = EVERYWHERE;
  aside = first;
}

// The frame's clear leads the queue and nothing of the frame has been sent: whatever a picture
// aside leaves in the back buffer, the frame covers when it is drawn.
bool kx_2d_quads::State::asidepossible() {
  return context.hascontext() && aside == NOASIDE && used > 0 && batches[0].clear;
}

void kx_2d_quads::State::add(unsigned texname, Blend blend, const Corner (&corners)[4], float r, float g, float b,
                             float a) {
  if (!drawing || !context.hascontext()) return;
  const Quad quad = quadof(corners, r, g, b, a);
  Batch* batch = joinable(texname, blend, quad.box);
  if (batch == nullptr) {
    batch = &newbatch();
    batch->texname = texname;
    batch->blend = blend;
    batch->box = quad.box;
  }
  batch->box.grow(quad.box);
  batch->quads.push_back(quad);
}

void kx_2d_quads::State::rect(unsigned texname, Blend blend, float x, float y, float w, float h, float s0, float t0,
                              float s1, float t1, float r, float g, float b, float a) {
  Corner corners[4];
  cornersof(x, y, w, h, s0, t0, s1, t1, corners);
  add(texname, blend, corners, r, g, b, a);
}

void kx_2d_quads::State::confinedrect(unsigned texname, Blend blend, float x, float y, float w, float h, float s0,
                                      float t0, float s1, float t1, float r, float g, float b, float a,
                                      const std::vector<kx_2d_damage::Rect>& area, std::uint64_t version) {
  if (!drawing || !context.hascontext() || area.empty()) return;
  Corner corners[4];
  cornersof(x, y, w, h, s0, t0, s1, t1, corners);
  Batch& batch = newbatch();
  batch.texname = texname;
  batch.blend = blend;
  batch.quads.push_back(quadof(corners, r, g, b, a));
  batch.box = batch.quads.back().box;
  batch.within = area;
  batch.version = version;
}

void kx_2d_quads::State::turned(unsigned texname, Blend blend, float x, float y, float hw, float hh, float rot,
                                float s0, float t0, float s1, float t1, float r, float g, float b, float a) {
  // Sine and cosine as the GL library makes them for a turn about z, so that pictures land on
  // the same pixels as they did when GL turned them.
  const float s = std::sin(static_cast<float>(rot * M_PI / 180.0));
  const float c = std::cos(static_cast<float>(rot * M_PI / 180.0));
  auto at = [&](float u, float v, float tu, float tv) { return Corner{c * u - s * v + x, s * u + c * v + y, tu, tv}; };
  const Corner corners[4] = {at(-hw, -hh, s0, t0), at(hw, -hh, s1, t0), at(-hw, hh, s0, t1), at(hw, hh, s1, t1)};
  add(texname, blend, corners, r, g, b, a);
}

void kx_2d_quads::State::flush() {
  if (used == 0) return;
  if (!context.hascontext()) {
    used = 0;
    return;
  }
  if (aside != NOASIDE) {
    sendbothparts();
    return;
  }
  // Part of the frame is on its way already: it is drawn whole.
  whole = false;
  sendqueue(0, used);
  used = 0;
}

void kx_2d_quads::State::clear() {
  if (!context.hascontext()) return;
  Batch& batch = newbatch();
  batch.clear = true;
  glGetFloatv(GL_COLOR_CLEAR_VALUE, batch.clearcolour);
  batch.box = EVERYWHERE;
}

void kx_2d_quads::State::finishframe(int age, const View& view) {
  if (!context.hascontext()) {
    used = 0;
    return;
  }
  ++counted.frames;
  bool partial = false;
  // A picture aside never sent is drawn with the frame, at the frame's size.
  if (aside != NOASIDE) whole = false;
  aside = NOASIDE;
  // Fingerprints only where a kept back buffer can use them.
  if (whole && age > 0) {
    fingerprint();
    partial = view == lastview && damage.changedsince(age, changed) &&
              drawnagain(changed, context.gamewidth()) <= mostpartial(context.gamewidth());
    damage.endframe();
    lastview = view;
  } else {
    damage.forget();
  }
  if (partial) {
    ++counted.partial;
    sendinside(changed, view, 0, used);
    counted.redrawn += drawnagain(changed, context.gamewidth());
  } else {
    sendqueue(0, used);
  }
  used = 0;
  whole = true;
}

void kx_2d_quads::State::forgetframes() { damage.forget(); }

bool kx_2d_quads::State::endsinblackclear() {
  if (used == 0 || !batches[used - 1].clear) return false;
  const float* c = batches[used - 1].clearcolour;
  return c[0] == 0.0f && c[1] == 0.0f && c[2] == 0.0f;
}

bool kx_2d_quads::State::beginaside() {
  if (!asidepossible() || used != 1) return false;
  const float colour[4] = {batches[0].clearcolour[0], batches[0].clearcolour[1], batches[0].clearcolour[2],
                           batches[0].clearcolour[3]};
  openaside(colour);
  return true;
}

bool kx_2d_quads::State::beginblackaside() {
  if (!asidepossible()) return false;
  openaside({0.0f, 0.0f, 0.0f, 0.0f});
  return true;
}

void kx_2d_quads::State::queuedarea(std::vector<kx_2d_damage::Rect>& area) {
  // A picture aside that no longer begins on its clear went on past a flush: what it drew
  // before that is no longer in the queue.
  if (aside != NOASIDE && (aside == used || !batches[aside].clear)) {
    area.assign(1, pictureof(context.gamewidth()));
    return;
  }
  std::vector<kx_2d_damage::Rect> boxes;
  for (std::size_t i = aside == NOASIDE ? 0 : aside + 1; i < used; ++i) {
    if (batches[i].clear) {
      area.assign(1, pictureof(context.gamewidth()));
      return;
    }
    for (const Quad& quad : batches[i].quads) boxes.push_back(rectof(quad.box));
  }
  kx_2d_damage::covering(boxes, 0, area);
}

void kx_2d_quads::State::sendaside(const kx_2d_damage::Rect& spoiled) {
  if (aside == NOASIDE) return;
  if (context.hascontext()) {
    sendasidepart();
    damage.spoil(spoiled);
  }
  used = aside;
  aside = NOASIDE;
}

void kx_2d_quads::State::bindcopy(unsigned texname) {
  if (!context.hascontext()) return;
  flushifdrawing(texname);
  setbound(texname);
}

void kx_2d_quads::State::setdrawing(bool on) { drawing = on; }

void kx_2d_quads::State::discard() {
  used = 0;
  aside = NOASIDE;
  forgetstate();
}

void kx_2d_quads::State::forgetstate() {
  distrust();
  texturingknown = false;
  boundknown = false;
}

void kx_2d_quads::State::bind(unsigned texname) {
  if (!context.hascontext()) return;
  flush();
  // A picture may be about to change under its old name.
  distrust();
  setbound(texname);
}

void kx_2d_quads::State::texturing(bool on) {
  if (!context.hascontext()) return;
  flush();
  // Drawing outside the queue follows.
  whole = false;
  settexturing(on);
}

void kx_2d_quads::State::deleting(unsigned texname) {
  distrust();
  flushifdrawing(texname);
  // GL binds texture 0 when the bound one is deleted.
  if (boundknown && bound == texname) boundknown = false;
}

kx_2d_quads::Stats kx_2d_quads::State::stats() { return counted; }

void kx_2d_quads::State::resetstats() { counted = {}; }

kx_2d_quads::kx_2d_quads(const kx_2d_glcontext& context) : state(std::make_unique<State>(context)) {}

kx_2d_quads::~kx_2d_quads() = default;

void kx_2d_quads::add(unsigned texname, Blend blend, const Corner (&corners)[4], float r, float g, float b, float a) {
  state->add(texname, blend, corners, r, g, b, a);
}

void kx_2d_quads::rect(unsigned texname, Blend blend, float x, float y, float w, float h, float s0, float t0, float s1,
                       float t1, float r, float g, float b, float a) {
  state->rect(texname, blend, x, y, w, h, s0, t0, s1, t1, r, g, b, a);
}

void kx_2d_quads::turned(unsigned texname, Blend blend, float x, float y, float hw, float hh, float rot, float s0,
                         float t0, float s1, float t1, float r, float g, float b, float a) {
  state->turned(texname, blend, x, y, hw, hh, rot, s0, t0, s1, t1, r, g, b, a);
}

void kx_2d_quads::confinedrect(unsigned texname, Blend blend, float x, float y, float w, float h, float s0, float t0,
                               float s1, float t1, float r, float g, float b, float a,
                               const std::vector<kx_2d_damage::Rect>& area, std::uint64_t version) {
  state->confinedrect(texname, blend, x, y, w, h, s0, t0, s1, t1, r, g, b, a, area, version);
}

void kx_2d_quads::flush() { state->flush(); }
void kx_2d_quads::clear() { state->clear(); }
void kx_2d_quads::finishframe(int age, const View& view) { state->finishframe(age, view); }
bool kx_2d_quads::endsinblackclear() { return state->endsinblackclear(); }
bool kx_2d_quads::beginaside() { return state->beginaside(); }
bool kx_2d_quads::beginblackaside() { return state->beginblackaside(); }
void kx_2d_quads::queuedarea(std::vector<kx_2d_damage::Rect>& area) { state->queuedarea(area); }
void kx_2d_quads::sendaside(const kx_2d_damage::Rect& spoiled) { state->sendaside(spoiled); }
void kx_2d_quads::bindcopy(unsigned texname) { state->bindcopy(texname); }
void kx_2d_quads::forgetframes() { state->forgetframes(); }
void kx_2d_quads::setdrawing(bool on) { state->setdrawing(on); }
void kx_2d_quads::discard() { state->discard(); }
void kx_2d_quads::forgetstate() { state->forgetstate(); }
void kx_2d_quads::bind(unsigned texname) { state->bind(texname); }
void kx_2d_quads::texturing(bool on) { state->texturing(on); }
void kx_2d_quads::deleting(unsigned texname) { state->deleting(texname); }
kx_2d_quads::Stats kx_2d_quads::stats() { return state->stats(); }
void kx_2d_quads::resetstats() { state->resetstats(); }
