// The texts of the credits page and of the tutorial's end page.
#include "app/screenpages.h"

namespace screenpages {
namespace {

// Left entries end before the right column at x 300; the lines beside the big invitation at the
// bottom end before its x 380.
const Line creditslines[] = {
    {true, 5, 10, "Idea,Programming,Graphics,Voice:"},
    {false, 25, 42, "The Wobblix team"},
    {true, 5, 74, "Additional Voices:"},
    {false, 25, 106, "The Wobblix team"},
    {false, 25, 122, "and our own synthesizer, for every sound effect"},
    {true, 5, 154, "Music:"},
    {false, 25, 186, "The Wobblix team, played by our own synthesizer"},
    {true, 5, 218, "Special Thanks to:"},
    {false, 25, 250, "The SDL developers"},
    {false, 300, 250, "libsdl.org"},
    {false, 25, 266, "The Mesa developers"},
    {false, 300, 266, "mesa3d.org"},
    {false, 25, 282, "The Xiph.Org Foundation"},
    {false, 300, 282, "xiph.org"},
    {false, 25, 298, "The FreeType project"},
    {false, 300, 298, "freetype.org"},
    {false, 25, 314, "The DejaVu fonts team"},
    {false, 25, 330, "The GNU and Debian projects"},
    {true, 5, 362, "Stuff and Tools used:"},
    {false, 25, 394, "SDL2 for the window, keyboard and clock"},
    {false, 25, 410, "SDL2_mixer for the music and the sounds"},
    {false, 25, 426, "OpenGL, drawn by Mesa"},
    {false, 25, 442, "libogg and libvorbis for the Ogg files"},
    {false, 25, 458, "FreeType for the glyph pictures"},
    {false, 25, 474, "The DejaVu fonts"},
    {false, 25, 490, "GCC, the GNU C++ compiler"},
    {false, 25, 506, "CMake and Ninja for the build"},
    {false, 25, 522, "GoogleTest and Google Benchmark"},
    {false, 25, 538, "Xvfb, xdotool and ImageMagick"},
    {false, 25, 554, "Debian GNU/Linux"},
    {false, 25, 570, "Our own picture and sound maker"},
    {true, 380, 560, "Enjoy! See readme.txt"},
};

// The tutorial's end page names the play keys through templates, filled as the page is drawn
// (prompttext::fill) with the keys or buttons the player uses; F3 is the keyboard's alone. The
// controller's labels are longer ("D-pad right"), so its words are shorter and the left column
// stays clear of the right one at x 310.
const Line endlines[] = {
    {false, 310, 130, "> Bricks can be bombed away"},
    {false, 310, 170, "> Colorless balls get the"},
    {false, 310, 200, "  color of exploding neighbors"},
    {false, 310, 240, "> The higher the Level, the"},
    {false, 310, 270, "  higher the points"},
    {false, 310, 310, "> There are special combos..."},
    {false, 310, 340, "  Find them ! ! !"},
    {false, 310, 380, "> if the 'P' is blinking, hit"},
    {false, 310, 410, "  {panic:Return} to activate 'panic'..."},
    {false, 20, 130, "> {left:left}/{right:right} {device:for move|moves}"},
    {false, 20, 170, "  {turn:space} or '{turnback:b}' for rotate"},
    {false, 20, 210, "> {drop:up} to set the ball down"},
    {false, 20, 240, "  {down:down} {device:to move ball faster|moves ball faster}"},
    {false, 20, 280, "> F3 switches FPS"},
    {false, 20, 440, "--> Please have a look at readme.txt"},
};

}  // namespace

const Line tutorialheading = {false, 20, 80, "))-- END OF TUTORIAL --(("};

std::span<const Line> credits() { return creditslines; }
std::span<const Line> tutorialend() { return endlines; }

}  // namespace screenpages
