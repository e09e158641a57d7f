// Where the game finds its data tree and keeps the player's settings, scores and log.
#pragma once

#include <optional>
#include <string>
#include <vector>

class gamepaths {
 public:
  // What the choice depends on, gathered once from the running process.
  struct Environment {
    std::string executablefolder;  // ends in '/'; empty when unknown
    std::string installeddata;     // the data folder fixed when the game was configured
    std::string home;
    std::string xdgconfighome;
    std::string xdgdatahome;
  };
  static Environment fromprocess();

  // The first of these folders that holds a data tree wins: beside the
  // executable (a build or a portable copy, which keeps the player's files
  // beside it too), <executable>/../share/games/wobblix (an install under any
  // prefix), then the configured folder. Nothing when none does; looked
  // then lists the folders tried.
  static std::optional<gamepaths> find(const Environment& env, std::vector<std::string>& looked);
  // Whether folder holds the game's tex/, gfx/, snd/ and mus/.
  static bool hasdatatree(const std::string& folder);

  // Every folder ends in '/'.
  const std::string& datafolder() const { return data; }
  const std::string& configfolder() const { return config; }
  const std::string& scorefolder() const { return scores; }
  bool portable() const { return beside; }

  std::string settingsfile() const { return config + "qzconfig.ini"; }
  std::string scoresfile() const { return scores + "scores.fil"; }
  std::string logfile() const { return scores + "debug.txt"; }

  // Creates the settings and score folders where they are missing; false,
  // with the reason in error, when one cannot be made.
  bool makefolders(std::string& error) const;
  // Removes what writes killed mid-way left in the folders the game writes to.
  void removestale() const;

 private:
  std::string data;
  std::string config;
  std::string scores;
  bool beside = false;
};
