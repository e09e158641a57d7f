// The source tree's layering: which folders may include SDL, GL or the application, directly or through a header.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/tempdir.h"

namespace {

namespace fs = std::filesystem;

// The folders of the game's own code; tests and tools may include anything.
const char* const codefolders[] = {"game", "app", "persist", "engine", "particles", "services", "platform"};

enum class layer { sdl, gl, app };

struct rule {
  layer what;
  const char* name;
  std::set<std::string> allowed;  // folders that may include it
};

const rule rules[] = {
    {layer::sdl, "SDL", {"platform"}},
    {layer::gl, "GL", {"engine", "platform"}},
    {layer::app, "app/", {"app", "engine", "platform"}},
};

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
  if (t.rfind("SDL", 0) == 0 || t.rfind("SDL2/", 0) == 0) out.insert(layer::sdl);
  if (t.rfind("GL/", 0) == 0 || t.rfind("EGL/", 0) == 0 || t.rfind("GLES", 0) == 0 || t == "SDL_opengl.h" ||
      t == "SDL2/SDL_opengl.h")
    out.insert(layer::gl);
  if (i.quoted && t.rfind("app/", 0) == 0) out.insert(layer::app);
  return out;
}

using sourcetree = std::map<std::string, std::vector<include>>;

// The includes of every source file of the game's code, by path from the root.
sourcetree sourcesof(const fs::path& root) {
  sourcetree files;
  for (const char* folder : codefolders) {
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
        line += r.name;
        line += " through ";
        line += chain;
        out.push_back(line);
      }
    }
  }
  return out;
}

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

// A small tree with one wrong include of each kind, direct and through a header.
TEST(Includes, WrongIncludesAreFound) {
  TempDir tree;
  for (const char* folder : {"game", "particles", "engine", "platform", "app", "services"}) {
    fs::create_directories(tree.path() / folder);
  }
  writefile(tree.file("platform/window.cpp"), "#include <SDL.h>\n#include <GL/gl.h>\n");
  writefile(tree.file("engine/draw.cpp"), "#include <GL/gl.h>\n#include \"app/gamedefs.h\"\n");
  writefile(tree.file("engine/draw.h"), "#pragma once\n#include \"engine/opengl.h\"\n");
  writefile(tree.file("engine/opengl.h"), "#pragma once\n  #  include <GL/gl.h>\n");
  writefile(tree.file("app/gamedefs.h"), "#pragma once\n");
  writefile(tree.file("app/main.cpp"), "#include \"app/gamedefs.h\"\n#include <SDL2/SDL.h>\n");
  writefile(tree.file("game/rules.cpp"), "#include \"app/gamedefs.h\"\n// #include <SDL.h>\n");
  writefile(tree.file("game/looks.cpp"), "#include \"engine/draw.h\"\n");
  writefile(tree.file("particles/kx_2d_particle.cpp"), "#include <GL/gl.h>\n");
  writefile(tree.file("particles/spark.cpp"), "#include <GL/glext.h>\n");
  writefile(tree.file("services/sound.cpp"), "#include \"SDL_mixer.h\"\n");
  EXPECT_EQ(joined(violations(tree.path())),
            "app/main.cpp: reaches SDL through SDL2/SDL.h\n"
            "game/looks.cpp: reaches GL through engine/draw.h -> engine/opengl.h -> GL/gl.h\n"
            "game/rules.cpp: reaches app/ through app/gamedefs.h\n"
            "particles/kx_2d_particle.cpp: reaches GL through GL/gl.h\n"
            "particles/spark.cpp: reaches GL through GL/glext.h\n"
            "services/sound.cpp: reaches SDL through SDL_mixer.h\n");
}

}  // namespace
