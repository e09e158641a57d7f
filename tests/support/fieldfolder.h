// A scratch folder that game fields run in, with effect presets that make no particles.
#pragma once

#include <filesystem>

#include "support/tempdir.h"

// The working folder while the object lives: every preset a field loads
// exists and starts nothing, so no effect freezes a field built by hand.
class FieldFolder {
 public:
  FieldFolder();
  ~FieldFolder();
  FieldFolder(const FieldFolder&) = delete;
  FieldFolder& operator=(const FieldFolder&) = delete;

  const TempDir& dir() const { return folder; }

 private:
  TempDir folder;
  std::filesystem::path old;
};
