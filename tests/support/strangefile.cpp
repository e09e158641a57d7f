// Making FIFOs, links to /dev/zero and sparse oversized files for the readers' tests.
#include "support/strangefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

void StrangeFile::make(const std::string& path, const std::string& text, std::uint64_t size) const {
  // Whatever is already at path is removed first, since mkfifo and symlink fail when the name
  // exists.
  unlink(path.c_str());
  bool made = false;
  switch (kind) {
    case Kind::fifo: made = mkfifo(path.c_str(), 0644) == 0; break;
    case Kind::endless: made = symlink("/dev/zero", path.c_str()) == 0; break;
    case Kind::oversized: {
      const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
      if (fd < 0) break;
      // ftruncate past the text pads with zeros without writing them, e.g. a 10-byte text with
      // size 1 << 20 reports 1 MiB.
      made = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
             ftruncate(fd, static_cast<off_t>(size)) == 0;
      // Closed even when writing failed, and a failed close also counts as failure.
      made = close(fd) == 0 && made;
      break;
    }
  }
  // Any failure throws, so a test never goes on with the wrong thing in place.
  if (!made) throw std::runtime_error("cannot make " + path);
}

// Both kinds that are not regular files share one message.
const char* StrangeFile::why() const { return kind == Kind::oversized ? "is larger than" : "is not a regular file"; }

std::vector<StrangeFile> strangefiles() {
  return {{"Fifo", StrangeFile::Kind::fifo},
          {"LinkToDevZero", StrangeFile::Kind::endless},
          {"Oversized", StrangeFile::Kind::oversized}};
}
