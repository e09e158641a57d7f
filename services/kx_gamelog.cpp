// The debug log: every call opens, writes and closes, so no line is ever lost.
#include "services/kx_gamelog.h"

#include <cstdio>

namespace {

// Texts go out as they stand, never as format strings.
void append(const char* path, const char* mode, const char* text) {
  if (!kx_gamelog::logging || path == nullptr) return;
  std::FILE* f = std::fopen(path, mode);
  if (f == nullptr) return;
  if (text != nullptr) std::fputs(text, f);
  std::fclose(f);
}

template <class T>
void appendformatted(const char* path, const char* format, T value, const char* suffix) {
  if (!kx_gamelog::logging) return;
  char buffer[512];  // room for any double in %1.2f
  std::snprintf(buffer, sizeof buffer, format, value);
  append(path, "a", buffer);
  if (suffix != nullptr) append(path, "a", suffix);
}

}  // namespace

void kx_gamelog::newfile(const char* path) {
  append(path, "w", "KX_LogFile: \n------------------------------------------------------\n");
}

void kx_gamelog::write(const char* path, const char* text) { append(path, "a", text); }

void kx_gamelog::write(const char* path, float value) {
  appendformatted(path, "%1.2f", static_cast<double>(value), nullptr);
}

void kx_gamelog::write(const char* path, double value) { appendformatted(path, "%1.2f", value, nullptr); }

void kx_gamelog::write(const char* path, int value) { appendformatted(path, "%d", value, nullptr); }

void kx_gamelog::writeline(const char* path, const char* text) {
  append(path, "a", text);
  append(path, "a", "\n");
}

void kx_gamelog::writeline(const char* path, int value) { appendformatted(path, "%d", value, "\n"); }

void kx_gamelog::endline(const char* path) { append(path, "a", "\n"); }
