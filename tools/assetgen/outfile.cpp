// Whole-file writes for the generator, so an interrupted build never leaves a half-written asset.
#include "outfile.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace outfile {

void write(const std::string& path, const std::vector<unsigned char>& bytes) {
  namespace fs = std::filesystem;
  fs::path target(path);
  if (target.has_parent_path()) fs::create_directories(target.parent_path());
  fs::path temp = target;
  temp += ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + temp.string());
  }
  fs::rename(temp, target);
}

}  // namespace outfile
