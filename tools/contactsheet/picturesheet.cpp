// Lays out every picture with its name and size, labelled in the game's own small font.
#include "picturesheet.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/kx_tga_textures.h"
#include "game/blob.h"
#include "pngfile.h"

namespace picturesheet {

namespace {

// A decoded picture, top row first, always RGBA.
struct picture {
  int w = 0, h = 0;
  std::vector<unsigned char> px;
  const unsigned char* at(int x, int y) const { return &px[(static_cast<size_t>(y) * w + x) * 4]; }
};

bool decode(const std::string& path, picture& out) {
  Texture t;
  if (!kx_tga_textures::LoadTGA(&t, path.c_str()) || t.pixels == nullptr) return false;
  const int bpp = t.bitsperpixel / 8;
  out.w = t.width;
  out.h = t.height;
  out.px.resize(static_cast<size_t>(out.w) * out.h * 4);
  for (int y = 0; y < out.h; ++y)
    for (int x = 0; x < out.w; ++x) {
      // The file's first row is the picture's bottom row.
      const unsigned char* s = t.pixels + (static_cast<size_t>(out.h - 1 - y) * out.w + x) * bpp;
      unsigned char* d = &out.px[(static_cast<size_t>(y) * out.w + x) * 4];
      d[0] = s[0];
      d[1] = s[1];
      d[2] = s[2];
      d[3] = bpp == 4 ? s[3] : 255;
    }
  kx_tga_textures::ReleasePixels(&t);
  return true;
}

class sheet {
 public:
  sheet(int w, int h) : w(w), h(h), px(static_cast<size_t>(w) * h * 4) {
    for (size_t i = 0; i < px.size(); i += 4) {
      px[i] = 34;
      px[i + 1] = 36;
      px[i + 2] = 44;
      px[i + 3] = 255;
    }
  }
  void blend(int x, int y, const unsigned char* c, float tint_r = 1, float tint_g = 1, float tint_b = 1) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    unsigned char* d = &px[(static_cast<size_t>(y) * w + x) * 4];
    float a = c[3] / 255.0f;
    d[0] = static_cast<unsigned char>(c[0] * tint_r * a + d[0] * (1 - a));
    d[1] = static_cast<unsigned char>(c[1] * tint_g * a + d[1] * (1 - a));
    d[2] = static_cast<unsigned char>(c[2] * tint_b * a + d[2] * (1 - a));
  }
  void checker(int x0, int y0, int cw, int ch) {
    for (int y = 0; y < ch; ++y)
      for (int x = 0; x < cw; ++x) {
        unsigned char v = ((x / 8 + y / 8) % 2) ? 96 : 150;
        unsigned char c[4] = {v, v, v, 255};
        blend(x0 + x, y0 + y, c);
      }
  }
  void fill(int x0, int y0, int cw, int ch, unsigned char r, unsigned char g, unsigned char b) {
    unsigned char c[4] = {r, g, b, 255};
    for (int y = 0; y < ch; ++y)
      for (int x = 0; x < cw; ++x) blend(x0 + x, y0 + y, c);
  }
  // Nearest-neighbour enlargement of a source rectangle.
  void draw(const picture& p, int x0, int y0, int scale, int sx = 0, int sy = 0, int sw = -1, int sh = -1) {
    if (sw < 0) sw = p.w;
    if (sh < 0) sh = p.h;
    for (int y = 0; y < sh * scale; ++y)
      for (int x = 0; x < sw * scale; ++x) blend(x0 + x, y0 + y, p.at(sx + x / scale, sy + y / scale));
  }
  // Text in the game's small font: 16 x 16 cells, 9 pixels apart.
  void text(const picture& font, int x, int y, const std::string& s) {
    for (size_t k = 0; k < s.size(); ++k) {
      unsigned char c = static_cast<unsigned char>(s[k]);
      draw(font, x + static_cast<int>(k) * 9, y, 1, (c % 16) * 16, (c / 16) * 16, 16, 16);
    }
  }
  bool save(const std::string& path) { return pngfile::write(path, w, h, px); }

 private:
  int w, h;
  std::vector<unsigned char> px;
};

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
