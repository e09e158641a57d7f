// The application's constants: game-state codes, the nominal frame rate and the version texts.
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
inline constexpr int CONTROLS = 10;      // the options' page of the play keys
inline constexpr int VERSUSSETUP = 11;   // the versus page: the opponent, the rounds, Start
inline constexpr int VERSUS = 12;        // a match being played
inline constexpr int VERSUSPAUSED = 13;  // ... and paused
inline constexpr int ROUNDOVER = 14;     // a round's result

inline constexpr float GAMESPEED = 60.0f;  // nominal frames per second
inline constexpr const char* VERSION = "Ver. 1.1.2";
inline constexpr const char* VERSIONTITLE = "Wobblix 1.1.2";
