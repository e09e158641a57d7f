// Loading presets and their key files through ConfigFile, expiry of timed throwers, the 63-thrower limit.
#include "particles/kx_2d_particlemanager.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>

#include "engine/kx_2d_opengl.h"
#include "persist/configfile.h"
#include "platform/windowsystem.h"
#include "services/kx_warnonce.h"

namespace {

const char* const kDelimiter = "=";
const char* const kComment = "#";
const char* const kSentry = "EndConfigFile";
// What a preset names when it lacks the key of its n-th key file: a file no
// installation has, so that the omission is reported.
const char* const kMissingKeyFile = "data6\\gfx\\pe\\dummy.pe";
constexpr int kMaxInUse = kx_2d_particlemanager::MAXENGINES - 1;

void report(const char* format, const std::string& name, const char* caption) {
  const std::string text = format + name;
  kx_2d_opengl::windowsystem().messagebox(text.c_str(), caption, platform::BoxButtons::ok,
                                          platform::BoxIcon::none, platform::BoxAnswer::ok);
}

// Whether path is a file that was read but cannot be written; says so once.
bool readonly(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return false;
  kx_warnonce::say(path + " was read but cannot be written back in its tidy form");
  return true;
}

// The data files were written with either slash.
std::string pathof(std::string name) {
  std::replace(name.begin(), name.end(), '\\', '/');
  return name;
}

// A key file is rewritten when loaded, so a preset may only name files inside
// the game's folder: no absolute path, no way up and out of it.
bool insidegamefolder(const std::string& path) {
  if (path.empty() || path.front() == '/') return false;
  std::string::size_type start = 0;
  while (start <= path.size()) {
    std::string::size_type end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    if (path.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}

float colour(const ConfigFile& keys, const char* key, const float& override) {
  if (override < 0 || override > 1) return static_cast<float>(keys.read<double>(key, 1.0));
  return override;
}

float number(const ConfigFile& keys, const char* key, double fallback) {
  return static_cast<float>(keys.read<double>(key, fallback));
}

}  // namespace

int kx_2d_particlemanager::load(const char* file, const int& x, const int& y,
                                const float& duration, const float& r, const float& g,
                                const float& b, const float& a, const int& delay,
                                const int& amount) {
  if (enginecount > kMaxInUse) return -1;
  const std::string presetname = file ? file : "";
  try {
    ConfigFile preset(pathof(presetname), kDelimiter, kComment, kSentry);
    const int files = preset.read<int>("files", 0);
    for (int n = 1; n <= files && enginecount < kMaxInUse; ++n) {
      const std::string keyname =
          preset.read<std::string>("file" + std::to_string(n), kMissingKeyFile);
      const std::string keypath = pathof(keyname);
      if (!insidegamefolder(keypath)) {
        report("Error loading Particle-Preset: ", keyname, "load file");
        return -1;
      }
      try {
        ConfigFile keys(keypath, kDelimiter, kComment, kSentry);
        const float speed = number(keys, "speed", 1.0);
        const float degrees = number(keys, "degrees", 0);
        const float cr = colour(keys, "r", r);
        const float cg = colour(keys, "g", g);
        const float cb = colour(keys, "b", b);
        const float ca = colour(keys, "a", a);
        const float grav_degrees = number(keys, "grav_degrees", 0);
        const float vari_dir = number(keys, "vari_dir", 0);
        const float vari_start = number(keys, "vari_start", 0);
        const float faderate = number(keys, "faderate", 0);
        const float growrate = number(keys, "growrate", 0);
        const float rotatingspeed = number(keys, "rotatingspeed", 0);
        const float startsize = number(keys, "startsize", 2.0);
        const int spawnrate = keys.read<int>("spawnrate", 200);
        const int startlife = keys.read<int>("startlife", 500);
        const int numparticles = keys.read<int>("numparticles", 0);
        const std::string tex = pathof(keys.read<std::string>("tex", "notex"));

        auto thrower = std::make_unique<kx_2d_particlethrower>();
        if (!thrower->init(tex.c_str(), x, y, startlife, speed, degrees, grav_degrees, spawnrate,
                           faderate, growrate, rotatingspeed, startsize, cr, cg, cb, ca,
                           vari_start, vari_dir, delay, numparticles, amount)) {
          report("Error loading Particle-Preset: ", presetname, "load preset");
          return -1;
        }
        engines[enginecount] = std::move(thrower);
        endless[enginecount] = (duration == 0);
        lifetimes[enginecount] = duration;
        engines[enginecount]->start();
        ++enginecount;
      } catch (const ConfigFile::file_not_found&) {
        // Its thrower stays either way. A file that was there and read but
        // cannot be tidied (an installed, read-only game) is no reason for a
        // box at every burst.
        if (!readonly(keypath)) {
          report("Error loading Particle-Preset: ", keyname, "load file");
          return -1;
        }
      }
    }
  } catch (const ConfigFile::file_not_found&) {
    if (!readonly(pathof(presetname))) {
      report("Error loading Particle-Preset: ", presetname, "load preset");
      return -1;
    }
  } catch (const ConfigFile::key_not_found& missing) {
    report("Error loading Particle-Key: ", missing.key, "load key");
    return -1;
  }
  return enginecount - 1;
}

void kx_2d_particlemanager::remove(int slot) {
  engines[slot]->stop();
  // Later throwers move down together with their time and flag.
  std::move(engines + slot + 1, engines + enginecount, engines + slot);
  std::move(lifetimes + slot + 1, lifetimes + enginecount, lifetimes + slot);
  std::move(endless + slot + 1, endless + enginecount, endless + slot);
  --enginecount;
  engines[enginecount].reset();
}

void kx_2d_particlemanager::draw(const int& ox, const int& oy, const float& sf) {
  int slot = 0;
  while (slot < enginecount) {
    engines[slot]->tick(ox, oy, sf);
    if (!endless[slot]) {
      lifetimes[slot] -= sf;
      if (lifetimes[slot] <= 0) {
        remove(slot);
        continue;  // the next thrower has moved into this slot
      }
    }
    ++slot;
  }
}

void kx_2d_particlemanager::rotate(int slot, const float& angle) {
  if (slot >= 0 && slot < enginecount) engines[slot]->rotate(angle);
}

void kx_2d_particlemanager::unloadall() {
  for (int slot = 0; slot < enginecount; ++slot) engines[slot].reset();
  enginecount = 0;
}

void kx_2d_particlemanager::reloadtextures() {
  for (int slot = 0; slot < enginecount; ++slot) engines[slot]->reloadtexture();
}
