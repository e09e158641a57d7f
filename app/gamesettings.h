// The player's settings: their values, the limits a file's values must keep, and the settings file.
#pragma once

#include <array>
#include <string>

#include "app/controlbindings.h"
#include "app/heldrepeat.h"

struct gamesettings {
  // The volumes go in ten steps, 0 (silent) to 10 (full).
  static constexpr int MAXVOLUME = 10;
  // The effects levels: 0 (few), 1 (normal) and 2 (every effect).
  static constexpr int EFFECTLEVELS = 3;
  static constexpr int DEFAULTEFFECTS = 1;
  // The name offered at the first entry, and whenever the file's cannot be offered.
  static constexpr const char* DEFAULTNAME = "player";
  // The versus opponent: the computer at a strength from 1 to MAXSTRENGTH, or PLAYER2 (a second
  // player at the same keyboard); the rounds a side must win to take the match, 1 to MAXROUNDS.
  static constexpr int PLAYER2 = 0;
  static constexpr int MAXSTRENGTH = 4;
  static constexpr int DEFAULTOPPONENT = 2;
  static constexpr int MAXROUNDS = 3;
  static constexpr int DEFAULTROUNDS = 2;
  // The record against the computer stops counting here: five digits in the file.
  static constexpr int MAXRECORD = 99999;

  bool music = true;
  bool sound = true;
  bool fullscreen = false;
  int eyecandy = DEFAULTEFFECTS;
  bool symbols = false;  // red, yellow and blue blobs carry symbols (colour-blind aid)
  int musicvolume = MAXVOLUME;
  int soundvolume = MAXVOLUME;
  heldrepeat::timing repeat = heldrepeat::DEFAULTS;
  std::string playername = DEFAULTNAME;
  // The play keys and the controller's buttons by name, in the order of controlbindings::all();
  // "" where the file names none. Names become codes where the window system can read them.
  controlbindings::names keys;
  controlbindings::names buttons;
  // The two versus players' keys, the same way.
  controlbindings::names player1keys;
  controlbindings::names player2keys;
  int versusopponent = DEFAULTOPPONENT;
  int versusrounds = DEFAULTROUNDS;
  // Matches won and lost against the computer, by strength (index 0 is strength 1).
  std::array<int, MAXSTRENGTH> versuswon{};
  std::array<int, MAXSTRENGTH> versuslost{};

  bool operator==(const gamesettings&) const = default;

  // The opponent after (or, with forward false, before) opponent in the versus page's order:
  // Computer 1 to Computer MAXSTRENGTH, then Player 2, round again.
  static int stepopponent(int opponent, bool forward);
  // The rounds to win, one more or one fewer, round again.
  static int steprounds(int rounds, bool forward);
  // A match against the computer at strength (1 to MAXSTRENGTH) ended; others are not counted.
  void recordmatch(int strength, bool won);

  // The settings in the file at path, which is left as it is. A value missing or out of its
  // limits (a volume, the effects level, the repeat's delay and rate, the name, the versus
  // opponent and rounds) has its default; a record's count out of 0..MAXRECORD is 0;
  // a missing or unreadable file gives the defaults.
  static gamesettings read(const std::string& path);
  // Writes these settings into the file at path, keeping its other entries (a comment does not
  // survive); a key's empty name leaves the file's entry for it as it was, and a versus choice or
  // count at its default is written only over an entry the file has. False when the file
  // cannot be written: it then keeps its old contents.
  bool write(const std::string& path) const;
  // Writes the file at path back in tidy form with the values it holds; false when it needed
  // tidying and could not be written.
  static bool tidy(const std::string& path);
};
