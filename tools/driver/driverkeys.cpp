// Key names, shared by the bot, replays and recordings.
#include "driverkeys.h"

#include <iterator>

namespace {

struct namedkey {
  driverkey key;
  const char* name;
};

// The seven play keys with their replay names; both lookups below search this table from the top.
const namedkey keys[] = {
    {driverkey::left, "left"},     {driverkey::right, "right"},           {driverkey::down, "down"},
    {driverkey::rotate, "rotate"}, {driverkey::rotateback, "rotateback"}, {driverkey::drop, "drop"},
    {driverkey::panic, "panic"}};

}  // namespace

const char* keyname(driverkey key) {
  for (const namedkey& k : keys) {
    if (k.key == key) return k.name;
  }
  // An unknown key gets "?", which no entry has as its name, so keyfromname never accepts it.
  return "?";
}

bool keyfromname(std::string_view name, driverkey& key) {
  for (const namedkey& k : keys) {
    if (name == k.name) {
      key = k.key;
      return true;
    }
  }
  // key is left as it was when no name matches.
  return false;
}
