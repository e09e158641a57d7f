// A scratch folder for one test, removed with everything in it afterwards.
#pragma once

#include <filesystem>
#include <string>

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return root; }
  std::string file(const std::string& name) const { return (root / name).string(); }

 private:
  std::filesystem::path root;
};

// Whole-file helpers for checking what landed on disk.
std::string readfile(const std::string& path);
void writefile(const std::string& path, const std::string& text);
