// The frame log and the move log, written only when a test build asked for them.
#include "app/testlogs.h"

// Frame times are kept in memory and written only here, one per line in ms with three decimals. If
// the file cannot be opened, they are dropped with no report.
testlogs::~testlogs() {
  if (!framelog.empty()) {
    if (std::FILE* out = std::fopen(framelog.c_str(), "w")) {
      for (float ms : frametimes) std::fprintf(out, "%.3f\n", ms);
      std::fclose(out);
    }
  }
  if (movelog != nullptr) std::fclose(movelog);
}

void testlogs::logmoves(const std::string& path) {
  // If fopen fails, movelog stays null and every later moved call does nothing.
  movelog = std::fopen(path.c_str(), "w");
  movelogstart = std::chrono::steady_clock::now();
}

void testlogs::framebegins() {
  if (!framelog.empty()) framestart = std::chrono::steady_clock::now();
}

void testlogs::frameends() {
  if (framelog.empty()) return;
  // The length runs from the last framebegins call. Nothing is recorded unless logframes set a
  // path.
  const std::chrono::duration<float, std::milli> spent = std::chrono::steady_clock::now() - framestart;
  frametimes.push_back(spent.count());
}

void testlogs::moved(const char* name, int column) {
  if (movelog == nullptr) return;
  const std::chrono::duration<double, std::milli> since = std::chrono::steady_clock::now() - movelogstart;
  std::fprintf(movelog, "%.1f %s %d\n", since.count(), name, column);
  // The flush after each line puts it in the file at once rather than waiting for the destructor's
  // fclose.
  std::fflush(movelog);
}
