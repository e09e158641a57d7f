// The game's shared constants and the game-state codes.
#pragma once

// Game states of the application's state machine.
inline constexpr int RUNNING = 1;
inline constexpr int PAUSED = 2;
inline constexpr int TITLE = 3;
inline constexpr int SCORE = 4;
inline constexpr int GAMEOVER = 5;
inline constexpr int SHUTDOWN = 6;
inline constexpr int CREDITS = 7;
inline constexpr int TUTORIAL = 8;
inline constexpr int OPTIONS = 9;
inline constexpr int CONTROLS = 10;  // the options' page of the play keys

inline constexpr float GAMESPEED = 60.0f;  // nominal frames per second
inline constexpr float glPI = 3.14159f;
inline constexpr int MAXPARTICLES = 128;  // particles per thrower
inline constexpr int FW = 18;             // columns of the field
inline constexpr int FH = 17;             // rows of the field
inline constexpr int FIELDX = 21;         // screen position of the grid's top-left corner
inline constexpr int FIELDY = 28;
inline constexpr int PREVIEWX = 277;  // screen position of the preview pair
inline constexpr int PREVIEWY = 0;
inline constexpr int ANIMATION = 6;  // frames per blob animation step
inline constexpr int PLIFE = 100;    // frames of a small particle effect
inline constexpr int EPLIFE = 250;   // frames of a big particle effect
inline constexpr int VARWAITL = 70;  // bound of a fireball explosion's random start delay
inline constexpr const char* VERSION = "Ver. 1.1.2";
inline constexpr const char* VERSIONTITLE = "Wobblix 1.1.2";
