// Floating texts in fixed slots: adding, moving, growing, printing and expiring.
#include "engine/kx_2d_floatingtext.h"

#include <cstring>

#include "engine/kx_2d_writer.h"

// Every slot array starts zeroed; count starts at 0, and draw reads only the first count slots.
kx_2d_floatingtext::kx_2d_floatingtext() {
  std::memset(texts, 0, sizeof texts);
  std::memset(scale, 0, sizeof scale);
  std::memset(grow, 0, sizeof grow);
  std::memset(color, 0, sizeof color);
  std::memset(life, 0, sizeof life);
  std::memset(motion, 0, sizeof motion);
}

kx_2d_floatingtext::~kx_2d_floatingtext() { count = 0; }

void kx_2d_floatingtext::loadtext(const char* text, float newscale, float newlife, float x, float y, float vx, float vy,
                                  float newgrow, float r, float g, float b, float a) {
  // When all slots are full the text is dropped; otherwise it takes slot count, so slots stay
  // packed in the order added.
  if (count >= SLOTS) return;
  const int slot = count;
  std::strncpy(texts[slot], text != nullptr ? text : "", TEXTLENGTH - 1);
  // strncpy writes no terminator when the text fills all 127 characters, so one is set here; a
  // null text is stored empty.
  texts[slot][TEXTLENGTH - 1] = '\0';
  scale[slot] = newscale;
  life[slot] = newlife;
  motion[slot][0] = x;
  motion[slot][1] = y;
  motion[slot][2] = vx;
  motion[slot][3] = vy;
  grow[slot] = newgrow;
  color[slot][0] = r;
  color[slot][1] = g;
  color[slot][2] = b;
  color[slot][3] = a;
  ++count;
}

void kx_2d_floatingtext::removeslot(int slot) {
  // Each later slot moves down one, its whole text buffer included, keeping the order added.
  for (int i = slot; i + 1 < count; ++i) {
    std::memcpy(texts[i], texts[i + 1], TEXTLENGTH);
    scale[i] = scale[i + 1];
    grow[i] = grow[i + 1];
    life[i] = life[i + 1];
    for (int k = 0; k < 4; ++k) {
      color[i][k] = color[i + 1][k];
      motion[i][k] = motion[i + 1][k];
    }
  }
  --count;
}

void kx_2d_floatingtext::draw(const float& speedfactor, kx_2d_writer& writer) {
  const float s = speedfactor;
  int i = 0;
  while (i < count) {
    life[i] -= s;
    // Moving up and left by the growth keeps a growing text roughly in place.
    motion[i][0] = (motion[i][2] * s - grow[i] * s) + motion[i][0];
    motion[i][1] = (motion[i][3] * s - grow[i] * s) + motion[i][1];
    // For example, grow 0.5 at speed factor 1 raises the scale by 0.5 and moves x and y back by
    // 0.5 beyond their velocities.
    scale[i] = grow[i] * s + scale[i];
    writer.print(static_cast<int>(motion[i][0]), static_cast<int>(motion[i][1]), texts[i], scale[i], color[i][0],
                 color[i][1], color[i][2], color[i][3]);
    if (life[i] <= 0.0f) {
      // The next text slides into slot i, so i is not advanced.
      removeslot(i);
      continue;
    }
    ++i;
  }
}
