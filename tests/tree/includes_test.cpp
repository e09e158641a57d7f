// The source tree's layering: which folders may include SDL, GL or another folder, directly or through a header.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/tempdir.h"

namespace {

namespace fs = std::filesystem;

// The folders of the game's code from the bottom up: each may include its own headers and those
// of the folders below it, never one above (each is a library linking only those below it).
// Tests and tools may include anything.
const std::vector<std::string> folderorder = {"services", "persist", "platform", "engine", "particles", "game", "app"};

// "SDL", "GL", or a folder of the tree with its slash ("engine/").
using layer = std::string;

struct rule {
  layer what;
  std::set<std::string> allowed;  // folders that may include it
};

std::vector<rule> makerules() {
  std::vector<rule> out = {{"SDL", {"platform"}}, {"GL", {"engine", "platform"}}};
  for (auto folder = folderorder.begin(); folder != folderorder.end(); ++folder)
    out.push_back({*folder + "/", std::set<std::string>(folder, folderorder.end())});
  return out;
}

const std::vector<rule> rules = makerules();

// Files allowed one layer they should not have, each until the work that
// removes it lands. None at present.
const std::set<std::pair<std::string, layer>> exempt = {};

struct include {
  std::string target;
  bool quoted;
};

std::vector<include> includesof(const fs::path& file) {
  std::vector<include> out;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    const auto hash = line.find_first_not_of(" \t");
    if (hash == std::string::npos || line[hash] != '#') continue;
    const auto word = line.find("include", hash);
    if (word == std::string::npos || line.find_first_not_of(" \t", hash + 1) != word) continue;
    const auto open = line.find_first_of("<\"", word);
    if (open == std::string::npos) continue;
    const auto close = line.find(line[open] == '<' ? '>' : '"', open + 1);
    if (close == std::string::npos) continue;
    out.push_back({line.substr(open + 1, close - open - 1), line[open] == '"'});
  }
  return out;
}

// The layer a system header or a tree path itself belongs to, if any.
std::set<layer> layersof(const include& i) {
  std::set<layer> out;
  const std::string& t = i.target;
  if (t.rfind("SDL", 0) == 0 || t.rfind("SDL2/", 0) == 0) out.insert("SDL");
  if (t.rfind("GL/", 0) == 0 || t.rfind("EGL/", 0) == 0 || t.rfind("GLES", 0) == 0 || t == "SDL_opengl.h" ||
      t == "SDL2/SDL_opengl.h")
    out.insert("GL");
  if (!i.quoted) return out;
  for (const std::string& folder : folderorder) {
    if (t.rfind(folder + "/", 0) == 0) out.insert(folder + "/");
  }
  return out;
}

using sourcetree = std::map<std::string, std::vector<include>>;

// The includes of every source file of the game's code, by path from the root.
sourcetree sourcesof(const fs::path& root) {
  sourcetree files;
  for (const std::string& folder : folderorder) {
    if (!fs::is_directory(root / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const std::string ext = entry.path().extension().string();
      if (ext == ".cpp" || ext == ".h")
        files[fs::relative(entry.path(), root).generic_string()] = includesof(entry.path());
    }
  }
  return files;
}

// The layers each file reaches, directly or through the tree's own headers,
// with the first chain of includes that reaches each.
class reaches {
 public:
  explicit reaches(const sourcetree& files) : files(files) {}

  const std::map<layer, std::string>& of(const std::string& file) {
    const auto known = reached.find(file);
    if (known != reached.end()) return known->second;
    if (!busy.insert(file).second) return none;  // an include cycle: its first visit collects the layers
    std::map<layer, std::string> out;
    for (const include& i : files.at(file)) {
      for (layer l : layersof(i)) out.emplace(l, i.target);
      if (!i.quoted || !files.count(i.target)) continue;
      for (const auto& [l, via] : of(i.target)) out.emplace(l, i.target + " -> " + via);
    }
    busy.erase(file);
    return reached[file] = out;
  }

 private:
  const sourcetree& files;
  std::map<std::string, std::map<layer, std::string>> reached;
  std::set<std::string> busy;
  const std::map<layer, std::string> none;
};

// Every include of the game's code that breaks a rule, directly or through
// the tree's own headers: "file: reaches what through chain".
std::vector<std::string> violations(const fs::path& root, bool withexemptions = true) {
  const sourcetree files = sourcesof(root);
  reaches reach(files);
  std::vector<std::string> out;
  for (const auto& entry : files) {
    const std::string& file = entry.first;
    const std::string folder = file.substr(0, file.find('/'));
    for (const auto& [l, chain] : reach.of(file)) {
      for (const rule& r : rules) {
        if (r.what != l || r.allowed.count(folder) || (withexemptions && exempt.count({file, l}))) continue;
        std::string line = file;
        line += ": reaches ";
        line += r.what;
        line += " through ";
        line += chain;
        out.push_back(line);
      }
    }
  }
  return out;
}

// A part of the code is a header with its source file, named by its path without the extension
// ("engine/kx_2d_quads"); each part's set holds the other parts it includes.
using partgraph = std::map<std::string, std::set<std::string>>;

std::string partof(const std::string& path) { return path.substr(0, path.rfind('.')); }

partgraph partsof(const sourcetree& files) {
  partgraph parts;
  for (const auto& [file, includes] : files) {
    std::set<std::string>& used = parts[partof(file)];
    for (const include& i : includes) {
      if (i.quoted && files.count(i.target) && partof(i.target) != partof(file)) used.insert(partof(i.target));
    }
  }
  return parts;
}

// Walks the parts depth first; an include back to a part still being walked closes a circle.
class circlefinder {
 public:
  explicit circlefinder(const partgraph& parts) : parts(parts) {}

  std::vector<std::string> all() {
    for (const auto& entry : parts) walk(entry.first);
    return found;
  }

 private:
  void walk(const std::string& part) {
    if (done.count(part)) return;
    path.push_back(part);
    for (const std::string& next : parts.at(part)) {
      const auto open = std::find(path.begin(), path.end(), next);
      if (open == path.end()) {
        walk(next);
        continue;
      }
      std::string line;
      for (auto step = open; step != path.end(); ++step) line += *step + " -> ";
      found.push_back(line + next);
    }
    path.pop_back();
    done.insert(part);
  }

  const partgraph& parts;
  std::vector<std::string> path;
  std::set<std::string> done;
  std::vector<std::string> found;
};

// Every circle of parts of the game's code that include each other, directly or through others.
std::vector<std::string> circles(const fs::path& root) { return circlefinder(partsof(sourcesof(root))).all(); }

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += '\n';
  }
  return text;
}

TEST(Includes, TheGamesCodeKeepsItsLayers) {
  const std::vector<std::string> found = violations(WOBBLIX_SOURCE_DIR);
  EXPECT_TRUE(found.empty()) << joined(found);
}

// An exemption whose file no longer needs it goes, so that it cannot hide a new fault.
TEST(Includes, EveryExemptionIsStillNeeded) {
  const std::vector<std::string> all = violations(WOBBLIX_SOURCE_DIR, false);
  for (const auto& [file, what] : exempt) {
    bool used = false;
    for (const std::string& line : all) used = used || line.rfind(file + ":", 0) == 0;
    EXPECT_TRUE(used) << file << " keeps its layers now: remove its exemption";
  }
}

// Parts that include each other can only be built, tested and understood together: the includes
// form a line, lower parts never including higher ones.
TEST(Includes, NoPartsIncludeEachOther) {
  const std::vector<std::string> found = circles(WOBBLIX_SOURCE_DIR);
  EXPECT_TRUE(found.empty()) << joined(found);
}

// A small tree with circles through sources and through headers alone, beside a header and its
// own source file, which are one part.
TEST(Includes, CirclesAreFound) {
  TempDir tree;
  fs::create_directories(tree.path() / "engine");
  writefile(tree.file("engine/context.h"), "#pragma once\n");
  writefile(tree.file("engine/context.cpp"), "#include \"engine/context.h\"\n");
  writefile(tree.file("engine/window.h"), "#pragma once\n#include \"engine/context.h\"\n");
  writefile(tree.file("engine/window.cpp"), "#include \"engine/window.h\"\n#include \"engine/queue.h\"\n");
  writefile(tree.file("engine/queue.h"), "#pragma once\n");
  writefile(tree.file("engine/queue.cpp"), "#include \"engine/queue.h\"\n#include \"engine/window.h\"\n");
  writefile(tree.file("engine/a.h"), "#pragma once\n#include \"engine/b.h\"\n");
  writefile(tree.file("engine/b.h"), "#pragma once\n#include \"engine/c.h\"\n#include \"engine/context.h\"\n");
  writefile(tree.file("engine/c.h"), "#pragma once\n#include \"engine/a.h\"\n");
  EXPECT_EQ(joined(circles(tree.path())),
            "engine/a -> engine/b -> engine/c -> engine/a\n"
            "engine/queue -> engine/window -> engine/queue\n");
}

// A small tree with one wrong include of each kind, direct and through a header.
TEST(Includes, WrongIncludesAreFound) {
  TempDir tree;
  for (const std::string& folder : folderorder) {
    fs::create_directories(tree.path() / folder);
  }
  writefile(tree.file("platform/window.cpp"), "#include <SDL.h>\n#include <GL/gl.h>\n#include \"persist/files.h\"\n");
  writefile(tree.file("platform/input.cpp"), "#include \"app/keycodes.h\"\n");
  writefile(tree.file("engine/draw.cpp"), "#include <GL/gl.h>\n#include \"app/gamedefs.h\"\n");
  writefile(tree.file("engine/draw.h"), "#pragma once\n#include \"engine/opengl.h\"\n");
  writefile(tree.file("engine/opengl.h"), "#pragma once\n  #  include <GL/gl.h>\n");
  writefile(tree.file("app/gamedefs.h"), "#pragma once\n");
  writefile(
      tree.file("app/main.cpp"),
      "#include \"app/gamedefs.h\"\n#include <SDL2/SDL.h>\n#include \"game/rules.h\"\n#include \"services/log.h\"\n");
  writefile(tree.file("game/rules.cpp"), "#include \"app/gamedefs.h\"\n// #include <SDL.h>\n");
  writefile(tree.file("game/looks.cpp"), "#include \"engine/draw.h\"\n#include \"particles/spark.h\"\n");
  writefile(tree.file("particles/kx_2d_particle.cpp"), "#include <GL/gl.h>\n");
  writefile(tree.file("particles/spark.cpp"), "#include <GL/glext.h>\n#include \"engine/texture.h\"\n");
  writefile(tree.file("persist/files.h"), "#pragma once\n#include \"particles/spark.h\"\n");
  writefile(tree.file("persist/scores.cpp"), "#include \"engine/draw.h\"\n#include \"services/log.h\"\n");
  writefile(tree.file("services/sound.cpp"), "#include \"SDL_mixer.h\"\n#include \"platform/mixer.h\"\n");
  EXPECT_EQ(joined(violations(tree.path())),
            "app/main.cpp: reaches SDL through SDL2/SDL.h\n"
            "engine/draw.cpp: reaches app/ through app/gamedefs.h\n"
            "game/looks.cpp: reaches GL through engine/draw.h -> engine/opengl.h -> GL/gl.h\n"
            "game/rules.cpp: reaches app/ through app/gamedefs.h\n"
            "particles/kx_2d_particle.cpp: reaches GL through GL/gl.h\n"
            "particles/spark.cpp: reaches GL through GL/glext.h\n"
            "persist/files.h: reaches particles/ through particles/spark.h\n"
            "persist/scores.cpp: reaches GL through engine/draw.h -> engine/opengl.h -> GL/gl.h\n"
            "persist/scores.cpp: reaches engine/ through engine/draw.h\n"
            "platform/input.cpp: reaches app/ through app/keycodes.h\n"
            "platform/window.cpp: reaches particles/ through persist/files.h -> particles/spark.h\n"
            "services/sound.cpp: reaches SDL through SDL_mixer.h\n"
            "services/sound.cpp: reaches platform/ through platform/mixer.h\n");
}

}  // namespace
