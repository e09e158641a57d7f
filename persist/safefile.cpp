// Write to a temporary file in the same folder, then rename it over the old one.
#include "persist/safefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

namespace {

// A link is written through, so the link itself stays in place.
std::string resolvelink(const std::string& path) {
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  char resolved[PATH_MAX];
  if (realpath(path.c_str(), resolved) == nullptr) return path;
  return resolved;
}

std::string folderof(const std::string& path) {
  auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

mode_t newfilemode() {
  static const mode_t mode = [] {
    mode_t mask = umask(0);
    umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
  }();
  return mode;
}

bool writeall(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

bool safefile::replace(const std::string& requested, std::string_view text) {
  if (requested.empty()) return false;
  const std::string path = resolvelink(requested);

  mode_t mode = newfilemode();
  struct stat st {};
  if (stat(path.c_str(), &st) == 0) {
    // Only a file we could open for writing may be replaced.
    if (!S_ISREG(st.st_mode) || access(path.c_str(), W_OK) != 0) return false;
    mode = st.st_mode & 07777;
  }

  std::string name = path.substr(path.find_last_of('/') + 1);
  std::string pattern = folderof(path) + "/." + name + ".XXXXXX";
  std::vector<char> temp(pattern.begin(), pattern.end());
  temp.push_back('\0');
  int fd = mkstemp(temp.data());
  if (fd < 0) return false;

  bool ok = writeall(fd, text) && fchmod(fd, mode) == 0;
  ok = (close(fd) == 0) && ok;
  if (ok) ok = rename(temp.data(), path.c_str()) == 0;
  if (!ok) unlink(temp.data());
  return ok;
}
