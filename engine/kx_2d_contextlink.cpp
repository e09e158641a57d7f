// The current window's render context for parts made without one.
#include "engine/kx_2d_contextlink.h"

#include "engine/kx_2d_opengl.h"

kx_2d_context& kx_2d_contextlink::get() const { return given != nullptr ? *given : kx_2d_opengl::current(); }
