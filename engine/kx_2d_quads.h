// The engine's one way to put quads on screen: queued, batched by picture and blending, sent at flush.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/kx_2d_damage.h"

class kx_2d_glcontext;

// Sprites, glyphs, particles, pictures, plain rectangles and the glow all end here. A quad joins
// the latest batch of the same picture and blending unless it overlaps a quad queued after that
// batch began, so the picture on screen is the same as drawing each quad in turn, while the
// software renderer sees few state changes (each one copies its whole pipeline state).
//
// The queue goes to GL at flush: before the viewport changes or the frame buffer is copied, and
// before anything reads pixels; code that uses GL directly after drawing calls its context's
// flush() first. A clear is queued in order with the quads.
//
// A frame that went to GL whole when it was finished (no flush in between) can be drawn only
// where it differs from the frame still in the back buffer: finishframe compares the two and
// draws inside the changed rectangles alone. The pixels are the same as drawing it all. The
// glow's copy of the field is drawn aside, in a corner, without sending the frame.
//
// Each render context owns one queue, which reads from the context's GL part whether a GL
// context is current and where the game picture lies.
class kx_2d_quads {
 public:
  // keep: blending as found at flush (opaque draws never switch it);
  // alpha: blended by opacity; additive: added by opacity (the glow).
  enum class Blend { keep, alpha, additive };
  struct Corner {
    float x, y;  // game coordinates
    float s, t;  // texture coordinates
  };
  // Batches sent and state switches made since the last resetstats.
  struct Stats {
    int batches = 0;
    int quads = 0;
    int switches = 0;  // texture bindings, texturing and blending changes
    int frames = 0;    // finished
    int partial = 0;   // of them, drawn only where they changed
    long redrawn = 0;  // game pixels inside the rectangles drawn again in partial frames
  };
  // Where the game picture lies in the window, in pixels from the bottom-left.
  struct View {
    int x, y, w, h;
    bool operator==(const View&) const = default;
  };

  explicit kx_2d_quads(const kx_2d_glcontext& context);
  ~kx_2d_quads();
  kx_2d_quads(const kx_2d_quads&) = delete;
  kx_2d_quads& operator=(const kx_2d_quads&) = delete;

  // Corners top-left, top-right, bottom-left, bottom-right; texname 0 draws plain colour.
  // Nothing is queued without a GL context.
  void add(unsigned texname, Blend blend, const Corner (&corners)[4], float r, float g, float b, float a);
  // w x h with its top-left corner at x, y.
  void rect(unsigned texname, Blend blend, float x, float y, float w, float h, float s0, float t0, float s1, float t1,
            float r, float g, float b, float a);
  // Centred on x, y, reaching hw and hh each way, turned by rot degrees clockwise on screen.
  void turned(unsigned texname, Blend blend, float x, float y, float hw, float hh, float rot, float s0, float t0,
              float s1, float t1, float r, float g, float b, float a);

  void flush();
  // Clears to the clear colour found now, in its place among the quads.
  void clear();
  // Sends the frame. age: how many frames back the back buffer's picture was finished, if it is
  // kept across presenting (1: the last one); 0 when unknown, and everything is drawn.
  void finishframe(int age, const View& view);
  // Whether the last thing queued is a clear to black.
  bool endsinblackclear();

  // A picture drawn aside, in a corner of the back buffer, to be copied into a texture (the
  // glow), while the frame stays queued. When the queue holds the frame's clear alone, it stays
  // queued for the frame, a copy of it begins the picture aside, and this returns true; else
  // nothing changes and it returns false.
  // While it is open, a flush sends the frame's part in the game's viewport and the picture
  // aside's in its own, and the picture aside goes on.
  bool beginaside();
  // A picture aside begun on a clear to black, later in the frame: while the frame's clear still
  // leads the queue (nothing of the frame sent yet), so the frame covers the corner when drawn.
  // Returns false, changing nothing, otherwise.
  bool beginblackaside();
  // Whole-tile rectangles (game coordinates) that do not overlap, around everything queued in the
  // picture aside past its clear, or in the queue when there is none; one for the whole picture
  // when a clear is among them, or when the picture aside went on past a flush.
  void queuedarea(std::vector<kx_2d_damage::Rect>& area);
  // Sends the picture aside, inside the current viewport alone. The frame can still be drawn
  // only where it changed: the tiles under spoiled (game coordinates) count as changed.
  void sendaside(const kx_2d_damage::Rect& spoiled);
  // Binds a picture about to be filled from the frame buffer, without sending the queue (unless
  // something queued draws it): the quads drawing it carry the copy's version (see confinedrect).
  void bindcopy(unsigned texname);
  // Like rect, drawn only inside rectangles that do not overlap (game coordinates, as
  // queuedarea makes them), in a batch of its own. version tells apart the contents the picture
  // had under the same name, when it is filled anew from the frame buffer.
  void confinedrect(unsigned texname, Blend blend, float x, float y, float w, float h, float s0, float t0, float s1,
                    float t1, float r, float g, float b, float a, const std::vector<kx_2d_damage::Rect>& area,
                    std::uint64_t version);
  // The back buffer's picture can no longer be trusted (a new size): the next frame is drawn whole.
  void forgetframes();
  // While off, quads are dropped: owners still advance their animations, nothing is drawn.
  void setdrawing(bool on);
  // The context is gone: the queue and everything known about the GL state go with it.
  void discard();
  // GL state was set behind the queue's back (a new context, the 2D set-up).
  void forgetstate();

  // Immediate state changes for the engine's own GL work, known to the queue.
  void bind(unsigned texname);
  void texturing(bool on);
  // The texture is about to be deleted: quads queued with it are sent first.
  void deleting(unsigned texname);

  Stats stats();
  void resetstats();

 private:
  // The batches, what is known of the GL state, the kept frames' fingerprints and the counts.
  struct State;
  std::unique_ptr<State> state;
};
