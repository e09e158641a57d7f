// The player's settings: their values, the limits a file's values must keep, and the settings file.
#pragma once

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

  bool operator==(const gamesettings&) const = default;

  // The settings in the file at path, which is left as it is. A value missing or out of its
  // limits (a volume, the effects level, the repeat's delay and rate, the name) has its default;
  // a missing or unreadable file gives the defaults.
  static gamesettings read(const std::string& path);
  // Writes these settings into the file at path, keeping its other entries (a comment does not
  // survive); a key's empty name leaves the file's entry for it as it was. False when the file
  // cannot be written: it then keeps its old contents.
  bool write(const std::string& path) const;
  // Writes the file at path back in tidy form with the values it holds; false when it needed
  // tidying and could not be written.
  static bool tidy(const std::string& path);
};
