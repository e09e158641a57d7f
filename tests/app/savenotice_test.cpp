// The failed-save line: raised by a failure, shown on its page, never again once the player has seen it.
#include "app/savenotice.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A run as a string of events: 'f' a failed save, 's' a save that worked, 'l' the page left.
// After each event, whether the line shows ('+') or not ('-').
std::string run(const std::string& events) {
  savenotice notice;
  std::string shown;
  for (char e : events) {
    if (e == 'l') {
      notice.left();
    } else {
      notice.saved(e == 's');
    }
    shown += notice.showing() ? '+' : '-';
  }
  return shown;
}

TEST(SaveNotice, ShowsOnceARun) {
  struct Case {
    const char* what;
    const char* events;
    const char* shown;
  };
  const Case cases[] = {
      {"saves that work raise nothing", "sslss", "-----"},
      {"a failure shows the line until the page is left", "fffl", "+++-"},
      {"after it was shown, later failures stay quiet", "flfflf", "+-----"},
      {"a save that works puts it away for good", "fsf", "+--"},
      {"leaving before any failure uses nothing up", "lslf", "---+"},
      {"a failure after good saves still shows", "ssf", "--+"},
  };
  for (const Case& c : cases) EXPECT_EQ(run(c.events), c.shown) << c.what;
}

}  // namespace
