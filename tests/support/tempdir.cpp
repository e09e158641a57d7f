// Scratch folders and whole-file reads and writes for tests.
#include "support/tempdir.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

TempDir::TempDir() {
  // mkdtemp replaces the trailing XXXXXX in place, so the pattern is copied into a writable,
  // null-terminated buffer; the folder is created with owner-only access.
  std::string pattern = (std::filesystem::temp_directory_path() / "wobblix-test-XXXXXX").string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  root = name.data();
}

TempDir::~TempDir() {
  // Errors are swallowed so that the destructor never throws.
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);
}

std::string readfile(const std::string& path) {
  // A file that can't be opened reads as an empty string.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void writefile(const std::string& path, const std::string& text) {
  // Replaces any earlier contents; a failure to open or write is not reported.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}
