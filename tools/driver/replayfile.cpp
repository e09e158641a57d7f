// Parsing, writing and playing back replay files.
#include "replayfile.h"

#include <istream>
#include <limits>
#include <ostream>
#include <sstream>

namespace {

// The whole word as a non-negative number no larger than limit.
bool readnumber(const std::string& word, unsigned long long limit, unsigned long long& value) {
  if (word.empty() || word.size() > 19) return false;
  value = 0;
  for (char c : word) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  return value <= limit;
}

}  // namespace

bool replayfile::read(std::istream& in, std::string& error) {
  presses.clear();
  next = 0;
  bool seeded = false;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    std::string first, second, extra;
    words >> first >> second >> extra;
    if (first.empty() || first[0] == '#') continue;
    const std::string where = "line " + std::to_string(number) + ": ";
    if (!extra.empty() || second.empty()) {
      error = where + "expected \"seed N\" or \"frame key\"";
      return false;
    }
    unsigned long long value = 0;
    if (first == "seed") {
      if (!readnumber(second, std::numeric_limits<std::uint32_t>::max(), value)) {
        error = where + "the seed is not a number from 0 to 4294967295";
        return false;
      }
      seed = static_cast<std::uint32_t>(value);
      seeded = true;
      continue;
    }
    if (!readnumber(first, std::numeric_limits<int>::max(), value)) {
      error = where + "the frame is not a number";
      return false;
    }
    driverkey key;
    if (!keyfromname(second, key)) {
      error = where + "unknown key \"" + second + "\"";
      return false;
    }
    const int frame = static_cast<int>(value);
    if (!presses.empty() && frame < presses.back().frame) {
      error = where + "frame " + std::to_string(frame) + " comes after frame " + std::to_string(presses.back().frame);
      return false;
    }
    presses.push_back({frame, key});
  }
  if (!seeded) {
    error = "no \"seed N\" line";
    return false;
  }
  return true;
}

void replayfile::write(std::ostream& out) const {
  out << "# Wobblix replay: the seed, then one line per key press, \"frame key\"\n";
  out << "seed " << seed << '\n';
  for (const keypress& p : presses) out << p.frame << ' ' << keyname(p.key) << '\n';
}

void replayfile::keys(int frame, const fieldrules&, std::vector<driverkey>& out) {
  // Presses for frames already gone by cannot happen any more: skip them.
  while (next < presses.size() && presses[next].frame < frame) ++next;
  while (next < presses.size() && presses[next].frame == frame) out.push_back(presses[next++].key);
}
