// The context's class-wide state, and the null window system until the program hands in its own.
#include "engine/kx_2d_context.h"

#include "platform/nullwindowsystem.h"
#include "platform/windowsystem.h"

unsigned kx_2d_context::current = 0;
unsigned kx_2d_context::made = 0;
kx_2d_context::Viewport kx_2d_context::view{0, 0, kx_2d_context::GAMEWIDTH, kx_2d_context::GAMEHEIGHT};
platform::WindowSystem* kx_2d_context::chosen = nullptr;

platform::WindowSystem& kx_2d_context::windowsystem() {
  return chosen != nullptr ? *chosen : platform::nullwindowsystem();
}
