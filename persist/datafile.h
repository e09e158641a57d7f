// Opens a data file for reading only when it is a regular file, and reads it within a size fitting its kind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A FIFO in the data tree would block the game in open() or read() for ever, and a device such
// as /dev/zero never ends: such a file, or one larger than its kind can be, is refused and
// treated as missing. The file is opened without blocking and checked on the open descriptor,
// so nothing can be swapped in between the check and the read.
class datafile {
 public:
  // Settings, score, preset and key files: anything larger is not one of ours.
  static constexpr std::size_t TEXTLIMIT = 1 << 20;  // bytes

  enum class outcome {
    open,        // a regular file, ready to read
    missing,     // no such file
    unreadable,  // there, but it cannot be opened (permissions) or read
    notregular,  // a FIFO, a device, a folder, a socket
    toolarge,    // more bytes than its kind can have
    nomemory,    // the bytes could not be held
  };

  explicit datafile(const std::string& path);
  ~datafile();
  datafile(const datafile&) = delete;
  datafile& operator=(const datafile&) = delete;

  outcome state() const { return result; }
  // The file's size in bytes when it was opened; 0 unless open.
  std::uint64_t size() const { return bytes; }
  // Up to count more bytes; fewer at the end of the file, none after a failed read.
  std::string read(std::size_t count);
  // The rest of the file when it holds at most limit bytes; otherwise nothing, and the state
  // says why.
  std::string readall(std::size_t limit);
  // Why a file that is there was refused, for a message: "is not a regular file", ...
  std::string why() const;

  // The whole file (outcome::open), or nothing and why not; a file that is there but refused is
  // named once on standard error.
  static outcome load(const std::string& path, std::size_t limit, std::string& text);

 private:
  std::string path;
  int fd = -1;
  std::uint64_t bytes = 0;
  std::size_t limit = 0;  // the limit of the last readall, for why()
  outcome result = outcome::missing;
};
