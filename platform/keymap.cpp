// SDL key codes to virtual-key codes: letters, digits, arrows, function keys, keypad and the rest.
#include "platform/keymap.h"

#include <SDL_gamecontroller.h>
#include <SDL_keycode.h>
#include <SDL_stdinc.h>

namespace platform {

// Letters map to their uppercase ASCII, so SDLK_c gives 'A' + 2 = 'C'; digits map to '0'..'9'.
// Both SDL runs are contiguous, which the subtraction relies on.
int virtualkey(std::int32_t sdlkey) {
  if (sdlkey >= SDLK_a && sdlkey <= SDLK_z) return 'A' + (sdlkey - SDLK_a);
  if (sdlkey >= SDLK_0 && sdlkey <= SDLK_9) return '0' + (sdlkey - SDLK_0);
  // SDL's F1..F12 and F13..F24 are two separate runs, hence two tests; they land on 112..123 and
  // 124..135, so F13 follows F12 with no gap.
  if (sdlkey >= SDLK_F1 && sdlkey <= SDLK_F12) return 112 + (sdlkey - SDLK_F1);
  if (sdlkey >= SDLK_F13 && sdlkey <= SDLK_F24) return 124 + (sdlkey - SDLK_F13);
  // SDL numbers the keypad 1..9 then 0; the virtual keys run 0..9.
  if (sdlkey >= SDLK_KP_1 && sdlkey <= SDLK_KP_9) return 97 + (sdlkey - SDLK_KP_1);
  // Only keys outside every range above reach here. Keypad 0 gives 96, just below keypad 1's 97,
  // which closes the 96..105 run.
  switch (sdlkey) {
    case SDLK_BACKSPACE: return 8;
    case SDLK_TAB: return 9;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return 13;
    // The right Shift and Ctrl have codes of their own (as VK_RSHIFT and VK_RCONTROL), so
    // that two players on one keyboard can hold one each.
    case SDLK_LSHIFT: return 16;
    case SDLK_RSHIFT: return 161;
    case SDLK_LCTRL: return 17;
    case SDLK_RCTRL: return 163;
    case SDLK_PAUSE: return 19;
    case SDLK_CAPSLOCK: return 20;
    case SDLK_ESCAPE: return 27;
    case SDLK_SPACE: return 32;
    case SDLK_PAGEUP: return 33;
    case SDLK_PAGEDOWN: return 34;
    case SDLK_END: return 35;
    case SDLK_HOME: return 36;
    case SDLK_LEFT: return 37;
    case SDLK_UP: return 38;
    case SDLK_RIGHT: return 39;
    case SDLK_DOWN: return 40;
    case SDLK_PRINTSCREEN: return 44;
    case SDLK_INSERT: return 45;
    case SDLK_DELETE: return 46;
    case SDLK_LGUI: return 91;
    case SDLK_RGUI: return 92;
    case SDLK_APPLICATION: return 93;
    case SDLK_KP_0: return 96;
    case SDLK_KP_MULTIPLY: return 106;
    case SDLK_KP_PLUS: return 107;
    case SDLK_KP_MINUS: return 109;
    case SDLK_KP_PERIOD: return 110;
    case SDLK_KP_DIVIDE: return 111;
    case SDLK_NUMLOCKCLEAR: return 144;
    case SDLK_SCROLLLOCK: return 145;
    case SDLK_SEMICOLON: return 186;
    case SDLK_EQUALS: return 187;
    case SDLK_COMMA: return 188;
    case SDLK_MINUS: return 189;
    case SDLK_PERIOD: return 190;
    case SDLK_SLASH: return 191;
    case SDLK_BACKQUOTE: return 192;
    case SDLK_LEFTBRACKET: return 219;
    case SDLK_BACKSLASH: return 220;
    case SDLK_RIGHTBRACKET: return 221;
    case SDLK_QUOTE: return 222;
    default: return -1;
  }
}

// The numbers are those Windows gives a gamepad's buttons and left stick.
int padbutton(int sdlbutton) {
  // Codes 201 and 202 are skipped here because SDL reports the triggers as axes, which padtrigger
  // maps.
  switch (sdlbutton) {
    case SDL_CONTROLLER_BUTTON_A: return 195;
    case SDL_CONTROLLER_BUTTON_B: return 196;
    case SDL_CONTROLLER_BUTTON_X: return 197;
    case SDL_CONTROLLER_BUTTON_Y: return 198;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return 199;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return 200;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return 203;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return 204;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return 205;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return 206;
    case SDL_CONTROLLER_BUTTON_START: return 207;
    case SDL_CONTROLLER_BUTTON_BACK: return 208;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return 209;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return 210;
    default: return -1;
  }
}

int padtrigger(int sdlaxis) {
  switch (sdlaxis) {
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return 201;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return 202;
    default: return -1;
  }
}

// Searches every SDL button index, then every axis index, for the one that maps to code, and
// returns SDL's name for it. The stick codes 211..214 match neither, so they give "".
std::string padbuttonname(int code) {
  if (code < 0) return "";
  for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button) {
    if (padbutton(button) != code) continue;
    const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(button));
    return name != nullptr ? name : "";
  }
  for (int axis = 0; axis < SDL_CONTROLLER_AXIS_MAX; ++axis) {
    if (padtrigger(axis) != code) continue;
    const char* name = SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(axis));
    return name != nullptr ? name : "";
  }
  return "";
}

// Tries the name as a button first, then as an axis; an axis that is no trigger still yields -1
// from padtrigger.
int padbuttoncode(const std::string& name) {
  if (name.empty()) return -1;
  const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
  int code = button != SDL_CONTROLLER_BUTTON_INVALID ? padbutton(button) : -1;
  if (code < 0) {
    const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(name.c_str());
    if (axis != SDL_CONTROLLER_AXIS_INVALID) code = padtrigger(axis);
  }
  // SDL also reads "+lefttrigger" and the like, which a settings file should not hold: only
  // the name itself, in any case, counts.
  if (code < 0 || SDL_strcasecmp(padbuttonname(code).c_str(), name.c_str()) != 0) return -1;
  // Reached only after the round trip: "A" gives 195, and padbuttonname(195) gives "a", which
  // matches case-insensitively.
  return code;
}

// Any negative direction counts as up or left and any positive one as down or right. Horizontal
// codes run the other way from vertical ones: left is 214 and right is 213.
int stickkey(bool vertical, int direction) {
  if (direction == 0) return -1;
  if (vertical) return direction < 0 ? 211 : 212;
  return direction < 0 ? 214 : 213;
}

}  // namespace platform
