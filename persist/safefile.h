// Replaces a file's contents so that a crash mid-write never leaves it truncated.
#pragma once

#include <string>
#include <string_view>

class safefile {
 public:
  // Writes text to a temporary file beside path, syncs it, then renames it
  // over path; a file that already holds exactly text is left as it is, even
  // when it could not be written. False, with path untouched, when path
  // cannot be written or is anything but a regular file: a symbolic link is
  // never written through nor replaced.
  static bool replace(const std::string& path, std::string_view text);

  // Removes the temporary files that writers killed mid-write left in
  // folder beside files whose names match pattern (a shell pattern such as
  // "scores.fil" or "*.pe"). A temporary file still being written is kept.
  // Returns how many were removed.
  static int removestale(const std::string& folder, const std::string& pattern);
};
