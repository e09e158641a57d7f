// The contact sheet tool: a PNG of every picture and a listing of every sound of the data tree.
#include <cstdio>
#include <string>

#include "effectsheet.h"
#include "picturesheet.h"
#include "soundlist.h"
#include "wellshots.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s pictures|sounds|effects|wells <runtime-dir> <output-file>\n", argv[0]);
    return 2;
  }
  const std::string what = argv[1], root = argv[2], out = argv[3];
  bool ok = false;
  if (what == "pictures")
    ok = picturesheet::write(root, out);
  else if (what == "sounds")
    ok = soundlist::write(root, out);
  else if (what == "effects")
    ok = effectsheet::write(root, out);
  else if (what == "wells")
    ok = wellshots::write(root, out);
  else
    std::fprintf(stderr, "unknown part: %s\n", what.c_str());
  return ok ? 0 : 1;
}
