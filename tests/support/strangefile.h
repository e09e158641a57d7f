// Things in place of a data file that its reader must refuse: a FIFO, a link to an endless device, a file past its size
// limit.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

struct StrangeFile {
  enum class Kind {
    fifo,       // opening it for reading waits for a writer that never comes
    endless,    // a symbolic link to /dev/zero
    oversized,  // the text, then zeros up to the size (sparse: no disk is spent)
  };
  const char* name;
  Kind kind;

  // Puts the thing at path; text and size matter only for an oversized file.
  void make(const std::string& path, const std::string& text, std::uint64_t size) const;
  // What a reader names it on standard error.
  const char* why() const;
};

// Test names show the kind, not the bytes.
inline void PrintTo(const StrangeFile& file, std::ostream* out) { *out << file.name; }

// One of each kind, for tables of cases.
std::vector<StrangeFile> strangefiles();
