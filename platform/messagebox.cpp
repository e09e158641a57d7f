// Message boxes on SDL, or on standard error for automated runs.
#include "platform/messagebox.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

BoxAnswer toerror(const char* text, const char* caption, BoxAnswer fallback) {
  std::fprintf(stderr, "%s: %s\n", caption, text);
  return fallback;
}

Uint32 iconflags(BoxIcon icon) {
  switch (icon) {
    case BoxIcon::stop: return SDL_MESSAGEBOX_ERROR;
    case BoxIcon::exclamation: return SDL_MESSAGEBOX_WARNING;
    case BoxIcon::information: return SDL_MESSAGEBOX_INFORMATION;
    case BoxIcon::none: break;
  }
  return 0;
}

}  // namespace

BoxAnswer messagebox(const char* text, const char* caption, BoxButtons buttons, BoxIcon icon, BoxAnswer fallback) {
  // Every box also leaves its line on standard error, where a terminal or a
  // log keeps it after the box is gone.
  toerror(text, caption, fallback);
  const char* off = std::getenv("WOBBLIX_NO_MSGBOX");
  if (off != nullptr && std::strcmp(off, "1") == 0) return fallback;

  const Uint32 enter = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
  const Uint32 escape = SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
  SDL_MessageBoxButtonData choices[2];
  int count = 0;
  if (buttons == BoxButtons::yesno) {
    // Escape always says No; Return takes the default answer.
    const bool no = fallback == BoxAnswer::no;
    choices[count++] = {escape | (no ? enter : 0u), static_cast<int>(BoxAnswer::no), "No"};
    choices[count++] = {no ? 0u : enter, static_cast<int>(BoxAnswer::yes), "Yes"};
  } else {
    choices[count++] = {enter | escape, static_cast<int>(BoxAnswer::ok), "OK"};
  }
  const SDL_MessageBoxData box{iconflags(icon), nullptr, caption, text, count, choices, nullptr};
  int chosen = -1;
  // Without X fonts the box fails at once; a box closed without a button gives the default.
  if (SDL_ShowMessageBox(&box, &chosen) != 0 || chosen < 0) return fallback;
  return static_cast<BoxAnswer>(chosen);
}

}  // namespace platform
