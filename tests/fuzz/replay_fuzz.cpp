// Fuzzes the driver's replay reader: any text is a replay or an error naming why, and a replay written out reads back
// the same.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "fuzzcheck.h"
#include "tools/driver/replayfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  replayfile replay;
  std::string error;
  // A refused text must still fill error with a reason; nothing more is checked for it.
  if (!replay.read(in, error)) {
    FUZZ_CHECK(!error.empty(), "a refused replay says why");
    return 0;
  }
  const auto& presses = replay.getpresses();
  // An accepted replay's presses must start at frame 0 or later and keep frame order without going
  // back; equal frames are allowed.
  for (std::size_t i = 0; i < presses.size(); ++i) {
    FUZZ_CHECK(presses[i].frame >= 0, "frames count from 0");
    FUZZ_CHECK(i == 0 || presses[i - 1].frame <= presses[i].frame, "frames never go back");
  }

  std::ostringstream out;
  // Whatever read accepted, write must produce text that read accepts again, with the same seed
  // and the same presses in the same places.
  replay.write(out);
  std::istringstream back(out.str());
  replayfile again;
  FUZZ_CHECK(again.read(back, error), "a written replay reads");
  FUZZ_CHECK(again.getseed() == replay.getseed(), "the seed reads back");
  const auto& pressesagain = again.getpresses();
  FUZZ_CHECK(pressesagain.size() == presses.size(), "every press reads back");
  for (std::size_t i = 0; i < presses.size(); ++i) {
    FUZZ_CHECK(pressesagain[i].frame == presses[i].frame && pressesagain[i].key == presses[i].key,
               "each press reads back in its place");
  }

  return 0;
}
