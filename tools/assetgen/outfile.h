// Writes one generated file whole: to a temporary name first, then renamed into place.
#pragma once

#include <string>
#include <vector>

namespace outfile {
// Creates the file's folder when needed; throws std::runtime_error when the file cannot be made.
void write(const std::string& path, const std::vector<unsigned char>& bytes);
}  // namespace outfile
