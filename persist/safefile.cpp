// Write to a temporary file in the same folder, then rename it over the old one.
#include "persist/safefile.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <vector>

namespace {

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

// Whether path names a regular file (a link's, too) that holds exactly text. Anything else
// is not waited on: a FIFO or a device is never read.
bool holds(const std::string& path, std::string_view text) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<size_t>(st.st_size) != text.size()) {
    close(fd);
    return false;
  }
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

// Temporary files are ".<name>.XXXXXX" beside <name>, as mkstemp fills them in.
constexpr std::string_view kTempSuffix = ".XXXXXX";

// The file that a temporary file's name stands beside; empty for other names.
std::string targetoftemp(std::string_view entry) {
  const size_t random = kTempSuffix.size() - 1;
  if (entry.size() < 2 + kTempSuffix.size() || entry.front() != '.') return {};
  const std::string_view tail = entry.substr(entry.size() - kTempSuffix.size());
  if (tail.front() != '.') return {};
  for (char c : tail.substr(1, random)) {
    if (!std::isalnum(static_cast<unsigned char>(c))) return {};
  }
  return std::string(entry.substr(1, entry.size() - 1 - kTempSuffix.size()));
}

// A folder's entries reach the disk only when the folder itself is synced.
void syncfolder(const std::string& folder) {
  int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// One attempt: the temporary file is locked while it is written, so that
// removestale can tell a live writer's file from a dead one's.
bool writeandrename(const std::string& path, const std::string& folder, std::string_view text, mode_t mode,
                    int& renameerror) {
  const std::string name = path.substr(path.find_last_of('/') + 1);
  std::string pattern = folder + "/." + name + std::string(kTempSuffix);
  std::vector<char> temp(pattern.begin(), pattern.end());
  temp.push_back('\0');
  int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  flock(fd, LOCK_EX);

  bool ok = writeall(fd, text) && fchmod(fd, mode) == 0 && fsync(fd) == 0;
  renameerror = 0;
  if (ok && rename(temp.data(), path.c_str()) != 0) {
    renameerror = errno;
    ok = false;
  }
  if (!ok) unlink(temp.data());
  ok = (close(fd) == 0) && ok;
  if (ok) syncfolder(folder);
  return ok;
}

}  // namespace

bool safefile::replace(const std::string& path, std::string_view text) {
  if (path.empty()) return false;

  mode_t mode = newfilemode();
  struct stat st {};
  if (lstat(path.c_str(), &st) == 0) {
    // Writing the same bytes again changes nothing but costs a rename, which
    // on ext4 waits for the disk; every particle effect rewrites its files,
    // and in an installed game they cannot be written at all.
    if (holds(path, text)) return true;
    // A link's target is someone else's file, wherever it lies: read, never written. The
    // rename below replaces only this folder's entry, so a link slipped in after this check
    // is itself replaced, never written through.
    if (!S_ISREG(st.st_mode)) return false;
    mode = st.st_mode & 07777;
    // Only a file we could open for writing may be replaced.
    if (access(path.c_str(), W_OK) != 0) return false;
  }

  const std::string folder = folderof(path);
  int renameerror = 0;
  if (writeandrename(path, folder, text, mode, renameerror)) return true;
  // A start-up clean-up may take our temporary file in the instant before
  // we lock it; one more try is then enough.
  return renameerror == ENOENT && writeandrename(path, folder, text, mode, renameerror);
}

int safefile::removestale(const std::string& folder, const std::string& pattern) {
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return 0;
  const int dirfd = ::dirfd(dir);
  int removed = 0;
  while (const dirent* entry = readdir(dir)) {
    const std::string target = targetoftemp(entry->d_name);
    if (target.empty() || fnmatch(pattern.c_str(), target.c_str(), FNM_PERIOD) != 0) continue;
    int fd = openat(dirfd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) continue;
    struct stat st {};
    // A writer holds the lock until its file is renamed; a killed one has let go.
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        unlinkat(dirfd, entry->d_name, 0) == 0) {
      ++removed;
    }
    close(fd);
  }
  closedir(dir);
  return removed;
}
