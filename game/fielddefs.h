// The field's shared constants: its size, its default place on the screen, its rules' numbers and its effects' times.
#pragma once

inline constexpr int FW = 18;        // columns of the field
inline constexpr int FH = 17;        // rows of the field
inline constexpr int CELLSIZE = 32;  // pixels a side of a cell, and a row a loose blob falls
// Screen position of the grid's top-left corner for a well at the default
// place; game/fieldplace.h maps cells to pixels for a well anywhere.
inline constexpr int FIELDX = 21;
inline constexpr int FIELDY = 28;

// ---------------------------------------------------------------------------
// The rules' numbers

// A new pair's first blob enters the top row in this column, the second one right of it.
inline constexpr int SPAWNX = 8;
inline constexpr int SPAWNROW = FH - 1;
inline constexpr float MINSPEED = 0.2f;  // the pair's fall, pixels per frame
inline constexpr float MAXSPEED = 6.5f;
inline constexpr float PAIRSPEEDUP = 0.05f;   // every new pair falls this much faster
inline constexpr float BLUESLOWDOWN = 0.2f;   // every blue group cleared slows the pair this much
inline constexpr float FROSTSLOWDOWN = 1.0f;  // an icing special slows it this much, down to MINSPEED at most
inline constexpr float SWITCHSPEEDUP = 1.0f;  // a speed switch makes it this much faster
inline constexpr int BURSTCHAIN = 4;          // a group's link count at which it bursts
inline constexpr int REDBONUS = 5;            // blobs a red group counts beyond its own
inline constexpr int MULTSTEP = 3;            // the multiplier's rise with each clearing step of a cascade
// Once more blobs than this are cleared, special combos fire at their second level.
inline constexpr int SPECIALBLOBS = 200;
inline constexpr int SPECIALBONUS = 20;    // blobs a special counts as cleared; a first-level fireball half
inline constexpr int PANICROWS = 3;        // the bottom rows panic clears
inline constexpr int PANICLEVELS = 5;      // panic is offered at every fifth level
inline constexpr float ZOMBIEWAIT = 1.5f;  // frames between two thrown zombies
// Random zombie columns are drawn while this many columns have two free rows; fewer, and the
// columns are searched from a drawn one.
inline constexpr int ZOMBIEDRAWCOLUMNS = 5;
// Once both spawn columns stand higher than this, zombies fall beside them instead.
inline constexpr int ZOMBIESPAREHEIGHT = 5;
inline constexpr int EXTRAZOMBIES = 5;  // added to every throw past ZOMBIELEVEL
// A jolt shifts the picture by up to this many pixels either way; a new pair's by half as many.
inline constexpr int JOLT = 10;

inline constexpr float GRAVITY = 0.274f;  // a loose blob's fall speeds up this many pixels a frame, every frame

// Levels come with blobs cleared: the first at FIRSTLEVELBLOBS, each next one that many more
// times the level reached; each brings that many zombies times the level and LEVELBONUS points
// times the level. The tutorial paces its own levels.
inline constexpr int FIRSTLEVELBLOBS = 9;
inline constexpr int LEVELBLOBS = 8;
inline constexpr int TUTORIALLEVELBLOBS = 7;
inline constexpr int LEVELZOMBIES = 4;
inline constexpr int TUTORIALLEVELZOMBIES = 5;
inline constexpr int LEVELBONUS = 10;

// Level gates: past each of these levels the game gets harder.
inline constexpr int BURSTJOLTLEVEL = 12;  // every cleared blob jolts the picture
inline constexpr int REDTINTLEVEL = 13;    // a jolt flashes the well red
inline constexpr int ZOMBIELEVEL = 15;     // zombies come EXTRAZOMBIES more at a time
inline constexpr int GREENTINTLEVEL = 15;  // and green
inline constexpr int PAIRJOLTLEVEL = 16;   // every new pair jolts the picture
// Reaching one of these levels speeds the game up and turns the zombies into colours.
inline constexpr int SWITCHLEVELS[] = {11, 16, 21};
// Past each of these levels every level-up raises the floor by one more row of zombies.
inline constexpr int FLOORLEVELS[] = {6, 8, 19};

// ---------------------------------------------------------------------------
// Where the rest stands on the screen

inline constexpr int PREVIEWX = 277;  // screen position of the preview pair
inline constexpr int PREVIEWY = 0;
inline constexpr int MARKERSIZE = 16;  // pixels a side of a landing marker in a CELLSIZE cell, centred in it
// The speed dial: its centre and size on the screen, and the size of its picture.
inline constexpr int DIALX = 699;
inline constexpr int DIALY = 75;
inline constexpr int DIALSIZE = 96;
inline constexpr int DIALPICTURE = 128;
// Its needle turns with the pair's speed, from DIALZERO degrees at no speed.
inline constexpr float DIALDEGREES = 25.0f;
inline constexpr float DIALZERO = -135.0f;
// The side panel's special-combo card: its two-line label, then the badge and the panic lamp side
// by side; the background's card and cups are painted to fit them.
inline constexpr int COMBOLABELX = 615;
inline constexpr int COMBOLABELY = 303;  // the second line 13 below
inline constexpr int BADGEX = 641;
inline constexpr int BADGEY = 344;
inline constexpr int LAMPX = 738;
inline constexpr int LAMPY = 344;
inline constexpr int BADGESIZE = 32;  // the badge and the lamp, pixels a side

inline constexpr int ANIMATION = 6;  // frames per blob animation step
inline constexpr int PLIFE = 100;    // frames of a small particle effect
inline constexpr int EPLIFE = 250;   // frames of a big particle effect
