// Translation of SDL key codes and controller buttons into the key codes the game speaks.
#pragma once

#include <cstdint>

namespace platform {

// The virtual-key code (0..255) for an SDL key code, or -1 for a key the game never sees.
int virtualkey(std::int32_t sdlkey);

// A game controller's button (SDL_GameControllerButton) as the code the game
// reads for it (195..208), or -1 for a button the game does not use.
int padbutton(int sdlbutton);
// The left stick pushed along one axis: direction -1 is left or up, +1 right or down.
int stickkey(bool vertical, int direction);

}  // namespace platform
