// The bloom glow: the field drawn small into a corner, copied to a texture, added back blurred.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/kx_2d_contextlink.h"
#include "engine/kx_2d_damage.h"
#include "engine/kx_2d_glcontext.h"

class kx_2d_quads;

class kx_2d_effects {
 public:
  // Draws through context; without one, through the current window's (see kx_2d_contextlink).
  explicit kx_2d_effects(kx_2d_contextlink context = {});
  ~kx_2d_effects();
  kx_2d_effects(const kx_2d_effects&) = delete;
  kx_2d_effects& operator=(const kx_2d_effects&) = delete;

  // Every operation below but buffertex does nothing until the bloom is switched on.
  void setBloom(bool on) { bloom = on; }
  bool getBloom() const { return bloom; }
  // Makes the (black) glow texture; without a GL context there is none.
  void buffertex();
  // Drawing goes to the width x height corner at the bottom-left of the game picture.
  void startbloomdraw();
  // Copies that corner into the glow texture.
  void applybloom(const float& speedfactor);
  // Back to the whole game picture.
  void stopbloomdraw();
  // One full-screen glow pass at opacity 0.25.
  void drawbloom();
  // Eight additive passes at offsets spread x 3 and x 6 each way; passes of opacity 0 are skipped.
  // Where the frame still allows a picture aside, they are summed in the corner at the copy's size
  // and added back in one pass.
  void drawbloom2(float spread, float alpha);
  unsigned getbuffer() const { return buffer; }

 private:
  // The context's queue, and where the game picture lies in the window.
  kx_2d_quads& queue() const;
  const kx_2d_glcontext::Viewport& picture() const;
  // A glow texture of the current context.
  bool hastexture() const;
  // On, with a glow texture of the current context.
  bool live() const;
  void drawpass(int x, int y, float opacity);
  // Adds a glow texture over the picture, its top-left at x, y: only inside reach when where the
  // copy is lit is known. version: of the texture's contents, filled anew under the same name.
  void addglow(unsigned texname, int x, int y, float opacity, std::uint64_t version);
  void warmup();
  void deletetextures();
  // Whether the copy's corner fits in the game picture, and viewports for the corner and the picture.
  bool fitscorner() const;
  void cornerviewport() const;
  void pictureviewport() const;
  // The part of the game picture the copy is drawn over.
  kx_2d_damage::Rect corner() const;

  kx_2d_contextlink context;
  bool bloom = false;
  int width = 256;
  int height = 256;
  unsigned buffer = 0;
  unsigned blurred = 0;        // the passes summed at the copy's size
  unsigned buffercontext = 0;  // the GL context the glow texture belongs to
  // Whether the copy began black, and then where it can be other than black: the glow adds
  // nothing anywhere else, so its passes are drawn only there.
  bool startedblack = false;
  bool litknown = false;
  bool noalpha = false;  // the frame buffer has no alpha channel
  // Whether this frame's copy is drawn aside (see kx_2d_quads::beginaside).
  bool aside = false;
  // Copies taken so far: the glow texture's contents change under the same name.
  std::uint64_t copies = 0;
  std::uint64_t sums = 0;  // and the sums of the passes
  std::vector<kx_2d_damage::Rect> lit;
  // Where one pass can add light; kept between frames so a glow frame allocates nothing.
  std::vector<kx_2d_damage::Rect> wrapped;
  std::vector<kx_2d_damage::Rect> reach;
  std::vector<kx_2d_damage::Rect> allreach;  // of the eight passes together
};
