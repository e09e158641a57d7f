// The two bitmap fonts: 16 x 16 cells of printable ASCII, each glyph outlined and fitted to its advance.
#pragma once

#include "canvas.h"

namespace fonts {
// tex/font.tga: 256 x 256, 16 px cells, glyphs within 9 px.
canvas small();
// tex/fontbig.tga: 512 x 512, 32 px cells, glyphs within 17 px.
canvas big();
}  // namespace fonts
