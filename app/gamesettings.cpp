// Reading the settings file within the settings' limits, and writing it back.
#include "app/gamesettings.h"

#include <algorithm>
#include <cstddef>

#include "app/nameentry.h"
#include "persist/configfile.h"

namespace {

// The settings file's markers: key = value, comments from a '#', and the word after which
// nothing is read.
constexpr const char* DELIMITER = "=";
constexpr const char* COMMENT = "#";
constexpr const char* SENTRY = "EndConfigFile";

// On only when the file says 1; a missing entry has the default.
bool onoff(const ConfigFile& cf, const char* key, bool fallback) {
  return cf.read<std::string>(key, fallback ? "1" : "0") == "1";
}

// A whole number written in at most digits digits, or -1.
int wholenumber(const ConfigFile& cf, const char* key, std::size_t digits) {
  const std::string text = cf.read<std::string>(key, "");
  const bool number = !text.empty() && text.size() <= digits &&
                      std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  return number ? std::stoi(text) : -1;
}

// A volume is a whole number from 0 to MAXVOLUME; anything else is the default.
int volume(const ConfigFile& cf, const char* key) {
  const int v = wholenumber(cf, key, 2);
  return v >= 0 && v <= gamesettings::MAXVOLUME ? v : gamesettings::MAXVOLUME;
}

// The columns whose setting keys name the keys and the buttons.
const controlbindings& keyboardcolumn() {
  static const controlbindings column(controlbindings::device::keyboard);
  return column;
}

const controlbindings& padcolumn() {
  static const controlbindings column(controlbindings::device::pad);
  return column;
}

const controlbindings& player1column() {
  static const controlbindings column(controlbindings::device::player1);
  return column;
}

const controlbindings& player2column() {
  static const controlbindings column(controlbindings::device::player2);
  return column;
}

// A value from first to last; anything else is the fallback.
int within(int value, int first, int last, int fallback) { return value >= first && value <= last ? value : fallback; }

// The record's keys: versuswon1..versuswon4 and versuslost1..versuslost4.
std::string recordkey(const char* what, int strength) { return std::string(what) + std::to_string(strength); }

// Five digits at most: a longer number is no count the game wrote.
constexpr std::size_t RECORDDIGITS = 5;

}  // namespace

gamesettings gamesettings::read(const std::string& path) {
  gamesettings s;
  try {
    ConfigFile cf(path, DELIMITER, COMMENT, SENTRY);
    // Reading never writes: the file is tidied once the window is open (tidy).
    cf.setReadOnly();
    s.music = onoff(cf, "music", true);
    s.sound = onoff(cf, "sound", true);
    s.fullscreen = onoff(cf, "fullscreen", false);
    s.symbols = onoff(cf, "symbols", false);
    const int e = cf.read<int>("eyecandy", DEFAULTEFFECTS);
    s.eyecandy = (e >= 0 && e < EFFECTLEVELS) ? e : DEFAULTEFFECTS;
    s.musicvolume = volume(cf, "musicvolume");
    s.soundvolume = volume(cf, "soundvolume");
    s.repeat = {heldrepeat::validdelay(wholenumber(cf, "repeatdelay", 4)),
                heldrepeat::validrate(wholenumber(cf, "repeatrate", 2))};
    const std::string offered = cf.read<std::string>("playername", DEFAULTNAME);
    if (nameentry::offerable(offered)) s.playername = offered;
    for (controlbindings::control c : controlbindings::all()) {
      s.keys[static_cast<int>(c)] = cf.read<std::string>(keyboardcolumn().settingkey(c), "");
      s.buttons[static_cast<int>(c)] = cf.read<std::string>(padcolumn().settingkey(c), "");
      s.player1keys[static_cast<int>(c)] = cf.read<std::string>(player1column().settingkey(c), "");
      s.player2keys[static_cast<int>(c)] = cf.read<std::string>(player2column().settingkey(c), "");
    }
    s.versusopponent = within(wholenumber(cf, "versusopponent", 1), PLAYER2, MAXSTRENGTH, DEFAULTOPPONENT);
    s.versusrounds = within(wholenumber(cf, "versusrounds", 1), 1, MAXROUNDS, DEFAULTROUNDS);
    for (int strength = 1; strength <= MAXSTRENGTH; ++strength) {
      const std::size_t i = strength - 1;
      s.versuswon.at(i) = std::max(0, wholenumber(cf, recordkey("versuswon", strength).c_str(), RECORDDIGITS));
      s.versuslost.at(i) = std::max(0, wholenumber(cf, recordkey("versuslost", strength).c_str(), RECORDDIGITS));
    }
  } catch (...) {
    // An unreadable settings file leaves the defaults.
  }
  return s;
}

bool gamesettings::write(const std::string& path) const {
  try {
    ConfigFile cf(path, DELIMITER, COMMENT, SENTRY);
    cf.add("music", music);
    cf.add("sound", sound);
    cf.add("eyecandy", eyecandy);
    cf.add("fullscreen", fullscreen);
    cf.add("musicvolume", musicvolume);
    cf.add("soundvolume", soundvolume);
    for (controlbindings::control c : controlbindings::all()) {
      const std::string& keyname = keys[static_cast<int>(c)];
      // A key with no name (no window system to ask) leaves the file's entry as it was.
      if (!keyname.empty()) cf.add(keyboardcolumn().settingkey(c), keyname);
      cf.add(padcolumn().settingkey(c), buttons[static_cast<int>(c)]);
      const std::string& first = player1keys[static_cast<int>(c)];
      if (!first.empty()) cf.add(player1column().settingkey(c), first);
      const std::string& second = player2keys[static_cast<int>(c)];
      if (!second.empty()) cf.add(player2column().settingkey(c), second);
    }
    // Versus entries appear once they hold something: the file of a player who never set up a
    // match stays as it was.
    const auto addversus = [&cf](const std::string& key, int value, int fallback) {
      if (value != fallback || cf.keyExists(key)) cf.add(key, value);
    };
    addversus("versusopponent", versusopponent, DEFAULTOPPONENT);
    addversus("versusrounds", versusrounds, DEFAULTROUNDS);
    for (int strength = 1; strength <= MAXSTRENGTH; ++strength) {
      const std::size_t i = strength - 1;
      addversus(recordkey("versuswon", strength), versuswon.at(i), 0);
      addversus(recordkey("versuslost", strength), versuslost.at(i), 0);
    }
    cf.add("repeatdelay", repeat.delayms);
    cf.add("repeatrate", repeat.rate);
    cf.add("playername", playername);
    cf.add("symbols", symbols);
  } catch (const ConfigFile::file_not_found&) {
    return false;
  }
  return true;
}

int gamesettings::stepopponent(int opponent, bool forward) {
  // Player 2 stands after the strongest computer.
  constexpr int CHOICES = MAXSTRENGTH + 1;
  const int place = opponent == PLAYER2 ? MAXSTRENGTH : opponent - 1;
  const int next = (place + (forward ? 1 : CHOICES - 1)) % CHOICES;
  return next == MAXSTRENGTH ? PLAYER2 : next + 1;
}

int gamesettings::steprounds(int rounds, bool forward) {
  return (rounds - 1 + (forward ? 1 : MAXROUNDS - 1)) % MAXROUNDS + 1;
}

void gamesettings::recordmatch(int strength, bool won) {
  if (strength < 1 || strength > MAXSTRENGTH) return;
  int& count = (won ? versuswon : versuslost).at(static_cast<std::size_t>(strength - 1));
  count = std::min(count + 1, MAXRECORD);
}

bool gamesettings::tidy(const std::string& path) {
  try {
    const ConfigFile cf(path, DELIMITER, COMMENT, SENTRY);
  } catch (const ConfigFile::file_not_found&) {
    return false;
  }
  return true;
}
