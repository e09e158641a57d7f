// An advisory lock beside a file, held while copies of the game read, merge and replace it.
#pragma once

#include <string>

class filelock {
 public:
  // Waits until no other holder has the lock of path. The lock lives in a file beside
  // path (".<name>.lock"), made with path's permissions; where that file can be neither
  // made nor opened (a read-only folder), nothing is locked and the owner goes on as
  // before.
  explicit filelock(const std::string& path);
  filelock(const filelock&) = delete;
  filelock& operator=(const filelock&) = delete;
  ~filelock();

  bool held() const { return fd >= 0; }
  static std::string lockname(const std::string& path);

 private:
  int fd = -1;
};
