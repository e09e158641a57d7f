// Key presses and holds, the early-release rule, and mouse buttons.
#include "engine/kx_2d_input.h"

void kx_2d_input::clear() { *this = kx_2d_input(); }

void kx_2d_input::keydown(int key, bool repeat, int pad) {
  if (!validkey(key)) return;
  events.push_back({key, true, repeat, pad});
  keys[key] = keyshold[key] = true;
  releasedearly[key] = false;
}

void kx_2d_input::keyup(int key, int pad) {
  // A quick tap is often let go before the next frame reads it: the press
  // stays for that frame, and is dropped after it if nobody took it.
  if (!validkey(key)) return;
  events.push_back({key, false, false, pad});
  keyshold[key] = false;
  releasedearly[key] = keys[key];
}

void kx_2d_input::buttondown(int button) {
  if (validbutton(button)) mousebuttons[button] = mousehold[button] = true;
}

void kx_2d_input::buttonup(int button) {
  if (validbutton(button)) mousebuttons[button] = mousehold[button] = false;
}

bool kx_2d_input::takekey(int key) {
  if (!validkey(key) || !keys[key]) return false;
  keys[key] = false;
  return true;
}

bool kx_2d_input::keyheld(int key) const { return validkey(key) && keyshold[key]; }

bool kx_2d_input::takebutton(int button) {
  if (!validbutton(button) || !mousebuttons[button]) return false;
  mousebuttons[button] = false;
  return true;
}

bool kx_2d_input::buttonheld(int button) const { return validbutton(button) && mousehold[button]; }

std::vector<kx_2d_input::keyevent> kx_2d_input::takeevents() {
  std::vector<keyevent> taken;
  taken.swap(events);
  return taken;
}

void kx_2d_input::endframe() {
  events.clear();
  for (int key = 0; key < KEYS; ++key) {
    if (releasedearly[key]) keys[key] = false;
    releasedearly[key] = false;
  }
}
