// The logs a test build can ask for: every frame's length, and every move of the pair as it is made.
#pragma once

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

class testlogs {
 public:
  testlogs() = default;
  // Writes the frame log, if one was asked for, and closes the move log.
  ~testlogs();
  testlogs(const testlogs&) = delete;
  testlogs& operator=(const testlogs&) = delete;

  // Every frame's length in ms is written to path at exit.
  void logframes(std::string path) { framelog = std::move(path); }
  // Every move is written to path as it is made: the ms since the log opened, the move, and the
  // pair's column after it.
  void logmoves(const std::string& path);

  // A frame's own work, from its start up to the swap (before the pacer sleeps out the rest).
  void framebegins();
  void frameends();
  void moved(const char* name, int column);

 private:
  std::string framelog;
  std::vector<float> frametimes;
  std::chrono::steady_clock::time_point framestart;
  std::FILE* movelog = nullptr;
  std::chrono::steady_clock::time_point movelogstart;
};
