// The field's shared constants: its size, where it stands on the screen, and how long its effects run.
#pragma once

inline constexpr int FW = 18;      // columns of the field
inline constexpr int FH = 17;      // rows of the field
inline constexpr int FIELDX = 21;  // screen position of the grid's top-left corner
inline constexpr int FIELDY = 28;
inline constexpr int PREVIEWX = 277;  // screen position of the preview pair
inline constexpr int PREVIEWY = 0;
// The side panel's special-combo card: its two-line label, then the badge and the panic lamp side
// by side; the background's card and cups are painted to fit them.
inline constexpr int COMBOLABELX = 615;
inline constexpr int COMBOLABELY = 303;  // the second line 13 below
inline constexpr int BADGEX = 641;
inline constexpr int BADGEY = 344;
inline constexpr int LAMPX = 738;
inline constexpr int LAMPY = 344;
inline constexpr int ANIMATION = 6;  // frames per blob animation step
inline constexpr int PLIFE = 100;    // frames of a small particle effect
inline constexpr int EPLIFE = 250;   // frames of a big particle effect
inline constexpr int VARWAITL = 70;  // bound of a fireball explosion's random start delay
