// Fuzzes the high-score reader: any score file loads twenty entries, an insertion lands where the rule says, and the
// saved file loads back equal.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzzcheck.h"
#include "persist/hscore.h"
#include "support/tempdir.h"

namespace {

struct Entry {
  std::string name;
  int score, level;
  bool operator==(const Entry&) const = default;
};

struct Table {
  Entry entries[hscore::ENTRIES];
  explicit Table(const hscore& h) {
    for (int i = 0; i < hscore::ENTRIES; ++i) entries[i] = Entry{h.getname(i), h.getscore(i), h.getlevel(i)};
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static TempDir dir;
  const std::string path = dir.file("scores.fil");
  const std::string text(reinterpret_cast<const char*>(data), size);
  writefile(path, text);

  // The result to insert comes from the input too, so that every place is tried.
  std::uint32_t hash = 0;
  for (std::size_t i = 0; i < size; ++i) hash = hash * 31 + data[i];
  const int newscore = static_cast<int>(hash % 2000000);

  Table saved = [&] {
    hscore table(path.c_str());
    const Table before(table);
    int lowest = before.entries[0].score;
    for (const Entry& e : before.entries) lowest = std::min(lowest, e.score);
    FUZZ_CHECK(table.getminscore() == lowest, "the lowest score is the smallest of the twenty");

    table.updatescores(newscore, "fuzz", 7);
    Table after(table);
    int place = 0;
    while (place < hscore::ENTRIES && before.entries[place].score >= newscore) ++place;
    for (int i = 0; i < hscore::ENTRIES; ++i) {
      const Entry& want = place == hscore::ENTRIES || i < place ? before.entries[i]
                          : i == place                          ? Entry{"fuzz", newscore, 7}
                                                                : before.entries[i - 1];
      FUZZ_CHECK(after.entries[i] == want, "an insertion goes below every entry not smaller");
    }
    return after;
  }();  // the table writes its file as it goes

  hscore again(path.c_str());
  const Table loaded(again);
  FUZZ_CHECK(std::equal(std::begin(saved.entries), std::end(saved.entries), std::begin(loaded.entries)),
             "the saved file loads back to the same table");
  return 0;
}
