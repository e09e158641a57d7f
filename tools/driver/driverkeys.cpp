// Key names and their field calls, shared by the bot, replays and recordings.
#include "driverkeys.h"

#include <iterator>

#include "game/fieldrules.h"

namespace {

struct namedkey {
  driverkey key;
  const char* name;
};

const namedkey keys[] = {
    {driverkey::left, "left"},     {driverkey::right, "right"},           {driverkey::down, "down"},
    {driverkey::rotate, "rotate"}, {driverkey::rotateback, "rotateback"}, {driverkey::drop, "drop"},
    {driverkey::panic, "panic"}};

}  // namespace

const char* keyname(driverkey key) {
  for (const namedkey& k : keys) {
    if (k.key == key) return k.name;
  }
  return "?";
}

bool keyfromname(std::string_view name, driverkey& key) {
  for (const namedkey& k : keys) {
    if (name == k.name) {
      key = k.key;
      return true;
    }
  }
  return false;
}

void presskey(fieldrules& field, driverkey key) {
  switch (key) {
    case driverkey::left: field.move(2); break;
    case driverkey::right: field.move(1); break;
    case driverkey::down: field.move(0); break;
    case driverkey::rotate: field.rotate(); break;
    case driverkey::rotateback: field.rotateback(); break;
    case driverkey::drop: field.down(); break;
    case driverkey::panic: field.activatepanik(); break;
  }
}
