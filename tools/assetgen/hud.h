// The instruments drawn by the field: the speed pointer, the panic lamp and the special-weapon badge.
#pragma once

#include "canvas.h"

namespace hud {
// tex/kxm.tga: 128 x 128, a pointer straight up about the centre; drawn tinted red and turned.
canvas speeddial();
// tex/panik.tga: 64 x 64; line 0 lit (two blink frames), line 1 dark (two equal frames).
canvas panik();
// tex/sweapon.tga: 32 x 64; line 0 the level-2 badge, line 1 the level-1 badge.
canvas sweapon();
}  // namespace hud
