// The asset generator: paints the pictures, synthesises the sounds and composes the music of the tree.
#include <cstdio>
#include <exception>
#include <string>

#include "icon.h"
#include "music.h"
#include "pictures.h"
#include "sounds.h"

int main(int argc, char** argv) {
  // The icons go to the tree (the window's icon) and to a folder of their own (the desktop's).
  const bool icons = argc == 4 && std::string(argv[1]) == "icons";
  if (argc != 3 && !icons) {
    std::fprintf(stderr, "usage: %s pictures|sounds|music <runtime-dir>\n       %s icons <runtime-dir> <icon-dir>\n",
                 argv[0], argv[0]);
    return 2;
  }
  const std::string what = argv[1], root = argv[2];
  try {
    if (what == "pictures") {
      pictures::write_all(root);
    } else if (icons) {
      icon::write_all(root, argv[3]);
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
