// Sprite sheets: frame timing, line selection and drawing of the current frame.
#include "engine/kx_2d_sprite.h"

#include "engine/kx_2d_context.h"
#include "engine/kx_2d_quads.h"

kx_2d_sprite::kx_2d_sprite(kx_2d_contextlink context, const char* file, int width, int height, int frames, int delay,
                           bool animation)
    : context(context), frames(frames), delay(delay), animation(animation) {
  loaded = context.get().loadlineartexture(&texture, file);
  const int sheetwidth = loaded ? texture.width : 2;
  const int sheetheight = loaded ? texture.height : 2;
  this->width = width == -1 ? sheetwidth : width;
  this->height = height == -1 ? sheetheight : height;
}

kx_2d_sprite::kx_2d_sprite(kx_2d_contextlink context) : context(context) {
  // The file does not exist: the sprite shows the placeholder.
  context.get().loadlineartexture(&texture, "DEFAULTCONSTRUCTOR");
  loaded = true;
}

kx_2d_sprite::~kx_2d_sprite() { context.get().releasetexture(&texture); }

void kx_2d_sprite::updateAnimation(const float& speedfactor) {
  elapsed += speedfactor;
  if (elapsed < static_cast<float>(delay)) return;
  // The excess is dropped: a long frame never skips a step.
  elapsed = 0.0f;
  ++anistep;
  if (anistep >= frames) anistep = repeat ? 0 : frames;
}

void kx_2d_sprite::setLine(int newline) {
  if (newline != line) line = newline;
}

void kx_2d_sprite::setLineRestart(int newline) {
  if (newline == line) return;
  line = newline;
  anistep = 0;
}

void kx_2d_sprite::draw(int x, int y, int w, int h, float speedfactor, float a, float r, float g, float b) {
  if (!loaded) return;
  if (animation) updateAnimation(speedfactor);
  kx_2d_context& target = context.get();
  if (!target.drawable(texture)) return;

  // Picture rows are stored bottom first, so the top of the sheet is at t = 1.
  const float sheetwidth = static_cast<float>(texture.width);
  const float sheetheight = static_cast<float>(texture.height);
  const float s0 = static_cast<float>(anistep * width) / sheetwidth;
  const float s1 = static_cast<float>(anistep * width + width) / sheetwidth;
  const float t0 = 1.0f - static_cast<float>(line * height) / sheetheight;
  const float t1 = 1.0f - static_cast<float>((line + 1) * height) / sheetheight;
  target.quads().rect(texture.texname, kx_2d_quads::Blend::alpha, static_cast<float>(x), static_cast<float>(y),
                      static_cast<float>(w), static_cast<float>(h), s0, t0, s1, t1, r, g, b, a);
}
