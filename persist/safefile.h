// Replaces a file's contents so that a crash mid-write never leaves it truncated.
#pragma once

#include <string>
#include <string_view>

class safefile {
 public:
  // Writes text to a temporary file beside path, then renames it over path;
  // a writable file that already holds exactly text is left as it is.
  // False, with path untouched, when path cannot be written.
  static bool replace(const std::string& path, std::string_view text);
};
