// Opening data files without blocking, refusing all but regular files, and reading them within a limit.
#include "persist/datafile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>

#include "services/kx_warnonce.h"

namespace {
// How much more is read at a time from a file that grew after it was opened.
constexpr std::size_t GROWTHSTEP = 1 << 16;  // bytes
}  // namespace

datafile::datafile(const std::string& name) : path(name) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer that never comes.
  fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    result = errno == ENOENT || errno == ENOTDIR ? outcome::missing : outcome::unreadable;
    return;
  }
  struct stat st {};
  if (fstat(fd, &st) != 0) {
    result = outcome::unreadable;
  } else if (!S_ISREG(st.st_mode)) {
    result = outcome::notregular;
  } else {
    // A regular file never blocks; the flag goes so that reads behave as usual.
    const int flags = fcntl(fd, F_GETFL);
    result = flags >= 0 && fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0 ? outcome::open : outcome::unreadable;
    bytes = static_cast<std::uint64_t>(st.st_size);
  }
  if (result != outcome::open) {
    ::close(fd);
    fd = -1;
    bytes = 0;
  }
}

datafile::~datafile() {
  if (fd >= 0) ::close(fd);
}

std::string datafile::read(std::size_t count) {
  std::string out;
  if (fd < 0) return out;
  try {
    out.resize(count);
  } catch (const std::bad_alloc&) {
    result = outcome::nomemory;
    return {};
  }
  std::size_t got = 0;
  while (got < count) {
    const ssize_t n = ::read(fd, out.data() + got, count - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      result = outcome::unreadable;
      return {};
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  out.resize(got);
  return out;
}

std::string datafile::readall(std::size_t most) {
  limit = most;
  if (fd < 0) return {};
  if (bytes > most) {
    result = outcome::toolarge;
    return {};
  }
  // Read past the size seen at opening: a file that grew since is still held to the limit.
  std::string out;
  std::size_t want = static_cast<std::size_t>(bytes) + 1;
  for (;;) {
    std::string more = read(want);
    if (result != outcome::open) return {};
    try {
      out += more;
    } catch (const std::bad_alloc&) {
      result = outcome::nomemory;
      return {};
    }
    if (out.size() > most) {
      result = outcome::toolarge;
      return {};
    }
    if (more.size() < want) return out;
    want = std::min(most + 1 - out.size(), GROWTHSTEP);
  }
}

std::string datafile::why() const {
  switch (result) {
    case outcome::notregular: return "is not a regular file";
    case outcome::toolarge: return "is larger than " + std::to_string(limit) + " bytes";
    case outcome::nomemory: return "is too large to hold in memory";
    case outcome::unreadable: return "cannot be read";
    case outcome::missing: return "is missing";
    case outcome::open: break;
  }
  return "is readable";
}

datafile::outcome datafile::load(const std::string& path, std::size_t limit, std::string& text) {
  datafile file(path);
  text = file.readall(limit);
  switch (file.state()) {
    case outcome::open: return outcome::open;
    case outcome::notregular:
    case outcome::toolarge:
    case outcome::nomemory: kx_warnonce::say(path + " " + file.why() + "; it is left unread"); break;
    case outcome::missing:
    case outcome::unreadable: break;
  }
  text.clear();
  return file.state();
}
