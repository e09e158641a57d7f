// The asset generator: paints the pictures, synthesises the sounds and composes the music of the tree.
#include <cstdio>
#include <exception>
#include <string>

#include "music.h"
#include "pictures.h"
#include "sounds.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s pictures|sounds|music <runtime-dir>\n", argv[0]);
    return 2;
  }
  const std::string what = argv[1], root = argv[2];
  try {
    if (what == "pictures") {
      pictures::write_all(root);
    } else if (what == "music") {
      music::write(root);
    } else if (what == "sounds") {
      sounds::write_all(root);
    } else {
      std::fprintf(stderr, "unknown part: %s\n", what.c_str());
      return 2;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "wobblix_assetgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
