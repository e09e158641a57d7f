// Locking a file's neighbour with flock, so that whole read-merge-write rounds never interleave.
#include "persist/filelock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

// The lock file is never a link and never a FIFO: either could block or reach elsewhere.
// Made with the guarded file's permissions, so that whoever may write that may take this;
// without a guarded file yet, as a new file is made.
int openlock(const std::string& name, const struct stat* guarded) {
  constexpr int flags = O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
  int fd = open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | flags, 0666);
  if (fd >= 0) {
    if (guarded != nullptr) fchmod(fd, guarded->st_mode & 0666);
    return fd;
  }
  // flock needs no write access, so another user's lock file does too.
  if (errno == EEXIST) fd = open(name.c_str(), O_RDONLY | flags);
  if (fd < 0) return -1;
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

std::string filelock::lockname(const std::string& path) {
  // The ".lock" ending is never taken for a writer's temporary file (".<name>.XXXXXX").
  const auto slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  return folder + "." + name + ".lock";
}

filelock::filelock(const std::string& path) {
  if (path.empty()) return;
  struct stat st {};
  fd = openlock(lockname(path), stat(path.c_str(), &st) == 0 ? &st : nullptr);
  if (fd < 0) return;
  while (flock(fd, LOCK_EX) != 0) {
    if (errno != EINTR) {
      close(fd);
      fd = -1;
      return;
    }
  }
}

filelock::~filelock() {
  // Closing lets go of the lock.
  if (fd >= 0) close(fd);
}
