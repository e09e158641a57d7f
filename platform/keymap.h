// Translation of SDL key codes and controller buttons into the key codes the game speaks.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// The virtual-key code (0..255) for an SDL key code, or -1 for a key the game never sees.
int virtualkey(std::int32_t sdlkey);

// A game controller's button (SDL_GameControllerButton) as the code the game
// reads for it (195..210), or -1 for a button the game does not use.
int padbutton(int sdlbutton);
// A trigger (SDL_GameControllerAxis) as the code the game reads for it (201, 202), or -1
// for an axis that is no trigger.
int padtrigger(int sdlaxis);
// SDL's name of a controller code ("a", "dpleft", "leftshoulder", "lefttrigger"), "" for
// none (the stick's directions have none: they are never bound); and back, -1 for a name
// no code has.
std::string padbuttonname(int code);
int padbuttoncode(const std::string& name);
// The left stick pushed along one axis: direction -1 is left or up, +1 right or down.
int stickkey(bool vertical, int direction);

}  // namespace platform
