// Reading preset and key files through ConfigFile once, with the outcome of their write-back.
#include "particles/kx_2d_presetfiles.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "persist/configfile.h"
#include "services/kx_warnonce.h"

namespace {

const char* const kDelimiter = "=";
const char* const kComment = "#";
const char* const kSentry = "EndConfigFile";
// What a preset names when it lacks the key of its n-th key file: a file no
// installation has, so that the omission is reported.
const char* const kMissingKeyFile = "data6\\gfx\\pe\\dummy.pe";

// A file that was read but cannot be written is left as it is; says so once.
kx_2d_presetfiles::Writeback failure(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return kx_2d_presetfiles::Writeback::failed;
  kx_warnonce::say(path + " was read but cannot be written back in its tidy form");
  return kx_2d_presetfiles::Writeback::readonly;
}

// A file read without writing it back: there and read as it is, or missing.
kx_2d_presetfiles::Writeback leftasitis(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error) ? kx_2d_presetfiles::Writeback::readonly
                                                       : kx_2d_presetfiles::Writeback::failed;
}

kx_2d_presetfiles::Tidying processtidying = kx_2d_presetfiles::Tidying::rewrite;

float number(const ConfigFile& file, const char* key, double fallback) {
  return static_cast<float>(file.read<double>(key, fallback));
}

}  // namespace

void kx_2d_presetfiles::setdefaulttidying(Tidying tidying) { processtidying = tidying; }

kx_2d_presetfiles::Tidying kx_2d_presetfiles::defaulttidying() { return processtidying; }

const kx_2d_presetfiles::Preset& kx_2d_presetfiles::preset(const std::string& path) {
  const auto found = presets.find(path);
  if (found != presets.end()) return found->second;
  Preset preset;
  ++reads;
  try {
    // Written back in normal form when it goes out of scope, unless left as it is.
    ConfigFile file(path, kDelimiter, kComment, kSentry);
    if (tidying == Tidying::leave) {
      file.setReadOnly();
      preset.writeback = leftasitis(path);
    }
    preset.files = file.read<int>("files", 0);
    const int reachable = std::min(preset.files, MAXKEYFILES);
    for (int n = 1; n <= reachable; ++n) {
      preset.keyfiles.push_back(file.read<std::string>("file" + std::to_string(n), kMissingKeyFile));
    }
  } catch (const ConfigFile::file_not_found&) {
    preset.writeback = failure(path);
  }
  return presets[path] = std::move(preset);
}

const kx_2d_presetfiles::Keys& kx_2d_presetfiles::keys(const std::string& path) {
  const auto found = keysets.find(path);
  if (found != keysets.end()) return found->second;
  Keys keys;
  ++reads;
  try {
    ConfigFile file(path, kDelimiter, kComment, kSentry);
    if (tidying == Tidying::leave) {
      file.setReadOnly();
      keys.writeback = leftasitis(path);
    }
    keys.speed = number(file, "speed", 1.0);
    keys.degrees = number(file, "degrees", 0);
    keys.r = number(file, "r", 1.0);
    keys.g = number(file, "g", 1.0);
    keys.b = number(file, "b", 1.0);
    keys.a = number(file, "a", 1.0);
    keys.grav_degrees = number(file, "grav_degrees", 0);
    keys.vari_dir = number(file, "vari_dir", 0);
    keys.vari_start = number(file, "vari_start", 0);
    keys.faderate = number(file, "faderate", 0);
    keys.growrate = number(file, "growrate", 0);
    keys.rotatingspeed = number(file, "rotatingspeed", 0);
    keys.startsize = number(file, "startsize", 2.0);
    keys.spawnrate = file.read<int>("spawnrate", 200);
    keys.startlife = file.read<int>("startlife", 500);
    keys.numparticles = file.read<int>("numparticles", 0);
    keys.tex = file.read<std::string>("tex", "notex");
  } catch (const ConfigFile::file_not_found&) {
    keys.writeback = failure(path);
  }
  return keysets[path] = std::move(keys);
}

void kx_2d_presetfiles::forget() {
  presets.clear();
  keysets.clear();
}
