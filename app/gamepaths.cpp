// Choosing the data tree and the per-user folders of an installed or a portable game.
#include "app/gamepaths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "persist/safefile.h"
#include "platform/paths.h"

namespace {

const char* const kGameFolder = "wobblix/";

std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

std::string withslash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

bool isfolder(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// An XDG base folder: the variable when it holds an absolute path (a
// relative one is invalid and ignored, as is an empty one), else the default
// under the home folder.
std::string basefolder(const std::string& value, const std::string& home, const char* fallback) {
  if (!value.empty() && value.front() == '/') return withslash(value);
  if (home.empty()) return {};
  return withslash(home) + fallback;
}

}  // namespace

gamepaths::Environment gamepaths::fromprocess() {
  Environment env;
  env.executablefolder = withslash(platform::executablefolder());
#ifdef WOBBLIX_INSTALLED_DATADIR
  env.installeddata = WOBBLIX_INSTALLED_DATADIR;
#endif
  env.home = variable("HOME");
  if (env.home.empty()) {
    if (const passwd* user = getpwuid(getuid())) env.home = user->pw_dir;
  }
  env.xdgconfighome = variable("XDG_CONFIG_HOME");
  env.xdgdatahome = variable("XDG_DATA_HOME");
  return env;
}

bool gamepaths::hasdatatree(const std::string& folder) {
  if (folder.empty()) return false;
  for (const char* part : {"tex", "gfx", "snd", "mus"}) {
    if (!isfolder(withslash(folder) + part)) return false;
  }
  return true;
}

std::optional<gamepaths> gamepaths::find(const Environment& env, std::vector<std::string>& looked) {
  looked.clear();
  gamepaths paths;
  const std::string exe = withslash(env.executablefolder);
  if (!exe.empty()) {
    looked.push_back(exe);
    if (hasdatatree(exe)) {
      paths.data = paths.config = paths.scores = exe;
      paths.beside = true;
      return paths;
    }
    looked.push_back(exe + "../share/games/" + kGameFolder);
  }
  if (!env.installeddata.empty()) looked.push_back(withslash(env.installeddata));
  for (size_t i = exe.empty() ? 0 : 1; i < looked.size(); ++i) {
    if (!hasdatatree(looked[i])) continue;
    paths.data = looked[i];
    const std::string config = basefolder(env.xdgconfighome, env.home, ".config/");
    const std::string data = basefolder(env.xdgdatahome, env.home, ".local/share/");
    paths.config = config.empty() ? std::string() : config + kGameFolder;
    paths.scores = data.empty() ? std::string() : data + kGameFolder;
    return paths;
  }
  return std::nullopt;
}

bool gamepaths::makefolders(std::string& error) const {
  for (const std::string& folder : {config, scores}) {
    if (folder.empty()) {
      error = "no home folder is known";
      return false;
    }
    // Each missing step of the path is made, private to the player.
    for (size_t slash = folder.find('/', 1); slash != std::string::npos; slash = folder.find('/', slash + 1)) {
      const std::string step = folder.substr(0, slash);
      if (mkdir(step.c_str(), 0700) != 0 && errno != EEXIST) {
        error = step + ": " + std::strerror(errno);
        return false;
      }
    }
    if (!isfolder(folder)) {
      error = folder + ": not a folder";
      return false;
    }
  }
  return true;
}

void gamepaths::removestale() const {
  safefile::removestale(config, "qzconfig.ini");
  safefile::removestale(scores, "scores.fil");
  // A portable copy's particle files are written back too; an installed game
  // never writes into its data folder, whoever owns it.
  if (!beside) return;
  safefile::removestale(data + "gfx", "*.prt");
  safefile::removestale(data + "gfx/pe", "*.pe");
}
