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

// Whether the file at path, whose size is text's, holds exactly text.
bool holds(const std::string& path, std::string_view text) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  std::vector<char> buffer(text.size());
  size_t got = 0;
  while (got < buffer.size()) {
    ssize_t n = ::read(fd, buffer.data() + got, buffer.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  close(fd);
  return got == text.size() && std::string_view(buffer.data(), got) == text;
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
    // Writing the same bytes again changes nothing but costs a rename, which
    // on ext4 waits for the disk; every particle effect rewrites its files.
    if (static_cast<size_t>(st.st_size) == text.size() && holds(path, text)) return true;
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
