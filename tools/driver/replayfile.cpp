// Parsing, writing and playing back replay files.
#include "replayfile.h"

#include <istream>
#include <limits>
#include <ostream>
#include <sstream>

namespace {

// The whole word as a non-negative number no larger than limit.
bool readnumber(const std::string& word, unsigned long long limit, unsigned long long& value) {
  // The 19-digit cap keeps value * 10 + digit inside unsigned long long, so the loop cannot
  // overflow before the limit is checked.
  if (word.empty() || word.size() > 19) return false;
  value = 0;
  for (char c : word) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  return value <= limit;
}

// Indexed by keypress::side: 0 is p1 and 1 is p2, both when reading a key line and when writing
// one.
const char* const sidenames[] = {"p1", "p2"};

}  // namespace

bool replayfile::read(std::istream& in, std::string& error) {
  // Everything is reset first, including the playback cursors, so a second read starts clean and
  // no state from an earlier file remains.
  presses.clear();
  rewind();
  seeded = false;
  version = 1;
  versusrounds = 0;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    // Drops the carriage return of CRLF files, which would otherwise stick to the last word.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream text(line);
    std::vector<std::string> words;
    for (std::string word; text >> word;) words.push_back(word);
    // Words from >> are never empty, so words[0][0] exists. Any line whose first word begins with
    // '#' is skipped.
    if (words.empty() || words[0][0] == '#') continue;
    if (!readline(words, "line " + std::to_string(number) + ": ", error)) return false;
  }
  // A seed line may come anywhere in the file. If there are several, the last one wins.
  if (!seeded) {
    error = "no \"seed N\" line";
    return false;
  }
  return true;
}

bool replayfile::readline(const std::vector<std::string>& words, const std::string& where, std::string& error) {
  unsigned long long value = 0;
  const std::string& first = words[0];
  if (first == "seed" && words.size() == 2) {
    if (!readnumber(words[1], std::numeric_limits<std::uint32_t>::max(), value)) {
      error = where + "the seed is not a number from 0 to 4294967295";
      return false;
    }
    seed = static_cast<std::uint32_t>(value);
    seeded = true;
    return true;
  }
  if (first == "version" && words.size() == 2) {
    // Only 1 to latestversion is accepted; value < 1 rejects "version 0".
    if (!readnumber(words[1], latestversion, value) || value < 1) {
      error = where + "this driver reads versions 1 to " + std::to_string(latestversion);
      return false;
    }
    // The version decides how the later lines parse, so it must come before any key or versus
    // line.
    if (!presses.empty() || versusrounds > 0) {
      error = where + "the version comes before the keys";
      return false;
    }
    version = static_cast<int>(value);
    return true;
  }
  if (first == "versus") {
    if (version < 2) {
      error = where + "versus needs \"version 2\" before it";
      return false;
    }
    if (words.size() != 3 || words[1] != "rounds" || !readnumber(words[2], 3, value) || value < 1) {
      error = where + "expected \"versus rounds N\", N from 1 to 3";
      return false;
    }
    // Until the first key, a repeated versus line simply replaces the round count.
    if (!presses.empty()) {
      error = where + "the versus line comes before the keys";
      return false;
    }
    versusrounds = static_cast<int>(value);
    return true;
  }
  // Every other line, including a malformed seed or version line, is parsed as a key line and
  // fails there.
  return readkey(words, where, error);
}

bool replayfile::readkey(const std::vector<std::string>& words, const std::string& where, std::string& error) {
  const bool versus = versusrounds > 0;
  // The mode in force when the line is read decides the word count: 3 words for versus, 2 for one
  // player.
  if (words.size() != (versus ? 3u : 2u)) {
    error = where + (versus ? "expected \"frame p1|p2 key\"" : "expected \"seed N\" or \"frame key\"");
    return false;
  }
  unsigned long long value = 0;
  // The int limit makes the cast to int below exact.
  if (!readnumber(words[0], std::numeric_limits<int>::max(), value)) {
    error = where + "the frame is not a number";
    return false;
  }
  int side = 0;
  if (versus) {
    if (words[1] != sidenames[0] && words[1] != sidenames[1]) {
      error = where + "unknown side \"" + words[1] + "\"";
      return false;
    }
    side = words[1] == sidenames[1] ? 1 : 0;
  }
  driverkey key;
  if (!keyfromname(words.back(), key)) {
    error = where + "unknown key \"" + words.back() + "\"";
    return false;
  }
  const int frame = static_cast<int>(value);
  // Frames may repeat but never decrease, counted across both sides together.
  if (!presses.empty() && frame < presses.back().frame) {
    error = where + "frame " + std::to_string(frame) + " comes after frame " + std::to_string(presses.back().frame);
    return false;
  }
  presses.push_back({frame, key, side});
  return true;
}

void replayfile::write(std::ostream& out) const {
  // With no version line, the output parses as version 1.
  if (versusrounds == 0) {
    // One-player replays stay as they always were, readable by older drivers.
    out << "# Wobblix replay: the seed, then one line per key press, \"frame key\"\n";
    out << "seed " << seed << '\n';
    for (const keypress& p : presses) out << p.frame << ' ' << keyname(p.key) << '\n';
    return;
  }
  out << "# Wobblix versus replay: the seed, the rounds to win, then one line per key press, \"frame side key\"\n";
  out << "version " << latestversion << '\n';
  out << "seed " << seed << '\n';
  out << "versus rounds " << versusrounds << '\n';
  for (const keypress& p : presses) out << p.frame << ' ' << sidenames[p.side] << ' ' << keyname(p.key) << '\n';
}

// One-player playback uses p1's cursor.
void replayfile::keys(int frame, const fieldrules& field, std::vector<driverkey>& out) { keys(0, frame, field, out); }

// Each side keeps its own cursor into the shared list. Frames must be asked for in nondecreasing
// order, because only rewind moves a cursor back.
void replayfile::keys(int side, int frame, const fieldrules&, std::vector<driverkey>& out) {
  // Presses for frames already gone by cannot happen any more: skip them, and the other side's.
  std::size_t& i = next[side];
  while (i < presses.size() && (presses[i].side != side || presses[i].frame < frame)) ++i;
  // Example: with (120 p1 left) and (120 p2 drop), keys(1, 120, ...) skips index 0 in the loop
  // above, then yields drop.
  while (i < presses.size() && presses[i].frame == frame) {
    if (presses[i].side == side) out.push_back(presses[i].key);
    ++i;
  }
}
