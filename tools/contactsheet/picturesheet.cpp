// Lays out every picture with its name and size, labelled in the game's own small font.
#include "picturesheet.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "game/blob.h"
#include "sheetcanvas.h"

namespace picturesheet {

namespace {

// A few groups of linked blobs laid out as in the well, their lines chosen by the field's rule.
void sample_group(sheet& s, const picture* sheets[3], const picture& uni, const picture& zombie, int x0, int y0) {
  const char* rows[] = {
      "..........",
      ".RR..YY.B.",
      ".RR.YYYBBB",
      "RRU.YZ.BBB",
      "RYYYZZBBUR",
      "RRYBBRRRYY",
      "ZRYBBRUYYY",
  };
  const int n = 7, m = 10;
  auto code = [&](int r, int c) -> int {
    if (r < 0 || r >= n || c < 0 || c >= m) return 0;
    switch (rows[r][c]) {
      case 'R': return 1;
      case 'Y': return 2;
      case 'B': return 3;
      case 'U': return 4;
      case 'Z': return 5;
      default: return 0;
    }
  };
  s.fill(x0, y0, m * 64, n * 64, 16, 18, 40);
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < m; ++c) {
      int k = code(r, c);
      if (k == 0) continue;
      if (k >= 4) {
        s.draw(k == 4 ? uni : zombie, x0 + c * 64, y0 + r * 64, 2);
        continue;
      }
      blob b(k);
      if (code(r - 1, c) == k) b.settop();
      if (code(r + 1, c) == k) b.setbottom();
      if (code(r, c - 1) == k) b.setleft();
      if (code(r, c + 1) == k) b.setright();
      s.draw(*sheets[k - 1], x0 + c * 64, y0 + r * 64, 2, 0, b.getvis() * 32, 32, 32);
    }
}

}  // namespace

bool write(const std::string& root, const std::string& png) {
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(root + "/tex"))
    if (e.path().extension() == ".tga") names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  std::vector<picture> pics(names.size());
  for (size_t i = 0; i < names.size(); ++i) {
    if (!decode(root + "/tex/" + names[i], pics[i])) {
      std::fprintf(stderr, "cannot decode %s\n", names[i].c_str());
      return false;
    }
  }
  auto find = [&](const std::string& n) -> const picture* {
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == n) return &pics[i];
    return nullptr;
  };
  const picture* font = find("font.tga");
  const picture* sheets[3] = {find("redblob.tga"), find("yellowblob.tga"), find("blueblob.tga")};
  if (!font || !sheets[0] || !sheets[1] || !sheets[2] || !find("uniblob.tga") || !find("zombieblob.tga")) {
    std::fprintf(stderr, "the tree lacks a font or a blob picture\n");
    return false;
  }

  // Shelf layout: pictures in name order, wrapped at the sheet's width.
  const int width = 1600, gap = 16, label = 20;
  struct place {
    int x, y, scale;
  };
  std::vector<place> at(pics.size());
  int x = gap, y = gap, shelf = 0;
  for (size_t i = 0; i < pics.size(); ++i) {
    const bool blobsheet = names[i] == "redblob.tga" || names[i] == "yellowblob.tga" || names[i] == "blueblob.tga";
    int scale = blobsheet ? 2 : (pics[i].w <= 32 && pics[i].h <= 64 ? 4 : 1);
    int tw = std::max(pics[i].w * scale, static_cast<int>(names[i].size() + 10) * 9);
    int th = pics[i].h * scale + label;
    if (x + tw > width - gap) {
      x = gap;
      y += shelf + gap;
      shelf = 0;
    }
    at[i] = {x, y, scale};
    x += tw + gap;
    shelf = std::max(shelf, th);
  }
  const int group_y = y + shelf + gap;
  const int height = group_y + label + 7 * 64 + gap;
  sheet s(width, height);
  for (size_t i = 0; i < pics.size(); ++i) {
    char caption[96];
    std::snprintf(caption, sizeof caption, "%s %dx%d%s", names[i].c_str(), pics[i].w, pics[i].h,
                  at[i].scale > 1 ? (at[i].scale == 2 ? " (2x)" : " (4x)") : "");
    s.text(*font, at[i].x, at[i].y, caption);
    s.checker(at[i].x, at[i].y + label, pics[i].w * at[i].scale, pics[i].h * at[i].scale);
    s.draw(pics[i], at[i].x, at[i].y + label, at[i].scale);
  }
  s.text(*font, gap, group_y, "Linked groups as the field draws them (frame 1, 2x)");
  sample_group(s, sheets, *find("uniblob.tga"), *find("zombieblob.tga"), gap, group_y + label);
  return s.save(png);
}

}  // namespace picturesheet
