// Fuzzes the key = value reader: any text reads, its normalised form reads back to the same entries, and numbers
// survive a round trip.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "fuzzcheck.h"
#include "persist/configfile.h"

namespace {

// As every owner in the game opens its files; no file name, so nothing is written anywhere.
struct Entries {
  ConfigFile file{"", "=", "#", "EndConfigFile"};

  explicit Entries(const std::string& text) {
    std::istringstream in(text);
    in >> file;
  }
  std::string written() const {
    std::ostringstream out;
    out << file;
    return out.str();
  }
};

// The keys of a normalised text: each entry's line starts with the key, " = ".
std::vector<std::string> keysof(const std::string& normalised) {
  std::vector<std::string> keys;
  std::istringstream lines(normalised);
  std::string line;
  while (std::getline(lines, line)) {
    const std::size_t at = line.find(" = ");
    if (at != std::string::npos) keys.push_back(line.substr(0, at));
  }
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  Entries first(text);
  const std::string normalised = first.written();

  // Written back, the entries read back equal: reading the normalised text
  // gives it again, byte for byte.
  Entries second(normalised);
  FUZZ_CHECK(second.written() == normalised, "the written form reads back to the same entries");

  int checked = 0;
  for (const std::string& key : keysof(normalised)) {
    if (++checked > 16) break;
    if (!first.file.keyExists(key)) continue;  // a key line split by a value's own " = "
    const std::string value = first.file.read<std::string>(key, "");
    FUZZ_CHECK(second.file.read<std::string>(key, "-") == value, "each value survives");
    // Numbers never fail and an integer written by add reads back the same.
    const int number = first.file.read<int>(key, 0);
    (void)first.file.read<double>(key, 0.0);
    first.file.add(key, number);
    FUZZ_CHECK(first.file.read<int>(key, ~number) == number, "an integer reads back");
    first.file.remove(key);
    FUZZ_CHECK(!first.file.keyExists(key), "a removed key is gone");
  }
  return 0;
}
