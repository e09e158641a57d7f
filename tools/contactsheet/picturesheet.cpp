// Lays out every picture with its name and size, labelled in the game's own small font.
#include "picturesheet.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "samplefield.h"
#include "sheetcanvas.h"

namespace picturesheet {

namespace {

// Protanopia and deuteranopia in linear RGB (Vienot, Brettel and Mollon, 1999).
const float protanopia[9] = {0.11238f, 0.88762f, 0.0f, 0.11238f, 0.88762f, 0.0f, 0.00401f, -0.00401f, 1.0f};
const float deuteranopia[9] = {0.29275f, 0.70725f, 0.0f, 0.29275f, 0.70725f, 0.0f, -0.02234f, 0.02234f, 1.0f};

// A few groups of linked blobs laid out as in the well, their lines chosen by the field's rule.
void sample_group(sheet& s, const picture* const sheets[3], const picture& uni, const picture& zombie, int x0, int y0) {
  // Seven rows of ten cells, which the 10 * 64 by 7 * 64 group area in write assumes; each
  // 32-pixel frame is drawn at 2x, so a cell is 64 pixels.
  const samplefield well({
      "..........",
      ".RR..YY.B.",
      ".RR.YYYBBB",
      "RRU.YZ.BBB",
      "RYYYZZBBUR",
      "RRYBBRRRYY",
      "ZRYBBRUYYY",
  });
  // The backdrop covers the whole well, empty cells included.
  s.fill(x0, y0, well.columns() * 64, well.rows() * 64, 16, 18, 40);
  for (int r = 0; r < well.rows(); ++r)
    for (int c = 0; c < well.columns(); ++c) {
      const int k = well.colour(c, r);
      if (k == 0) continue;
      if (k >= 4)
        s.draw(k == 4 ? uni : zombie, x0 + c * 64, y0 + r * 64, 2);
      else
        s.draw(*sheets[k - 1], x0 + c * 64, y0 + r * 64, 2, 0, well.line(c, r) * 32, 32, 32);
    }
}

}  // namespace

bool write(const std::string& root, const std::string& png) {
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(root + "/tex"))
    if (e.path().extension() == ".tga") names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  // pics is sized once and never grows, so the pointers find returns stay valid to the end of the
  // function.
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
  const picture* symbols[3] = {find("redblobsymbol.tga"), find("yellowblobsymbol.tga"), find("blueblobsymbol.tga")};
  // The headings, captions and sample groups drawn below dereference all of these, so each must
  // exist.
  if (!font || !sheets[0] || !sheets[1] || !sheets[2] || !symbols[0] || !symbols[1] || !symbols[2] ||
      !find("uniblob.tga") || !find("zombieblob.tga")) {
    std::fprintf(stderr, "the tree lacks a font or a blob picture\n");
    return false;
  }

  // Sections in the order a reader wants them; a picture no section names lands in the last.
  struct section {
    const char* title;
    std::vector<std::string> members;
    int scale;  // 0: by size (small pictures enlarged)
  };
  std::vector<section> sections = {
      {"Blob sheets (2x): line k from the top joins the sides of getvis() == k; four wobble frames",
       {"redblob.tga", "yellowblob.tga", "blueblob.tga"},
       2},
      {"Symbol sheets (2x), the colour-blind aid: the same blobs, each carrying its colour's symbol",
       {"redblobsymbol.tga", "yellowblobsymbol.tga", "blueblobsymbol.tga"},
       2},
      {"Single blobs and instruments (4x; the speed dial 1x, drawn tinted red)",
       {"uniblob.tga", "zombieblob.tga", "panik.tga", "sweapon.tga", "kxm.tga"},
       0},
      {"Background (1x, drawn stretched to 800 x 600) and logo (2x, top-left 255 x 128 drawn)",
       {"bg.tga", "title.tga"},
       0},
      {"Fonts (1x): glyph of code c in column c mod 16, row c div 16", {"font.tga", "fontbig.tga"}, 1},
      {"Particle pictures (4x): white or grey, tinted by the presets",
       {"spark.tga", "glow.tga", "flame.tga", "smoke.tga", "star.tga", "ice.tga", "ring.tga", "drop.tga", "soul.tga",
        "debris.tga", "bubble.tga", "burst.tga"},
       4},
      {"Other pictures", {}, 0},
  };
  // Names no section lists go to sections.back(), which relies on "Other pictures" staying last.
  for (const auto& n : names) {
    bool listed = false;
    for (const auto& sec : sections)
      for (const auto& m : sec.members) listed = listed || m == n;
    if (!listed) sections.back().members.push_back(n);
  }

  const int width = 1400, gap = 16, label = 20;
  struct place {
    const picture* pic;
    std::string caption;
    int x, y, scale;
  };
  std::vector<place> places;
  std::vector<std::pair<std::string, int>> headings;
  int y = gap;
  for (const auto& sec : sections) {
    if (sec.members.empty()) continue;
    headings.push_back({sec.title, y});
    y += label + 4;
    int x = gap, shelf = 0;
    for (const auto& n : sec.members) {
      const picture* p = find(n);
      if (!p) {
        std::fprintf(stderr, "missing tex/%s\n", n.c_str());
        return false;
      }
      int scale = sec.scale;
      // Scale 0 chooses per picture: title.tga 2x, pictures within 64 x 64 4x, larger ones 1x;
      // e.g. a 32 x 32 icon becomes 128 x 128.
      if (scale == 0) scale = n == "title.tga" ? 2 : (p->w <= 64 && p->h <= 64 ? 4 : 1);
      char caption[96];
      std::snprintf(caption, sizeof caption, "%s %dx%d", n.c_str(), p->w, p->h);
      // A tile takes the wider of the enlarged picture and its caption at 9 pixels per character;
      // "bg.tga 512x512" is 14 characters, 126 pixels, so the 512-pixel picture sets the width.
      const int tw = std::max(p->w * scale, static_cast<int>(std::string(caption).size()) * 9);
      // When a tile would pass the right margin, a new shelf starts below the tallest tile of the
      // current one.
      if (x + tw > width - gap) {
        x = gap;
        y += shelf + gap;
        shelf = 0;
      }
      places.push_back({p, caption, x, y, scale});
      x += tw + gap;
      shelf = std::max(shelf, p->h * scale + label);
    }
    y += shelf + 2 * gap;
  }
  const int group_y = y;
  // The linked groups plain, then with symbols as seen with normal colour vision, protanopia and
  // deuteranopia.
  const int group_w = 10 * 64, group_h = label + 7 * 64 + gap;
  // The height is known only after layout, so the canvas is made here; each vision row is a
  // caption line, seven 64-pixel rows and a gap.
  const int height = group_y + 3 * group_h;
  sheet s(width, height);
  for (const auto& h : headings) {
    s.fill(gap, h.second + label - 2, width - 2 * gap, 1, 90, 96, 130);
    s.text(*font, gap, h.second, h.first);
  }
  // The checkerboard goes down first so that transparent pixels show as checks rather than sheet
  // background.
  for (const auto& p : places) {
    s.text(*font, p.x, p.y, p.caption);
    s.checker(p.x, p.y + label, p.pic->w * p.scale, p.pic->h * p.scale);
    s.draw(*p.pic, p.x, p.y + label, p.scale);
  }
  const picture& uni = *find("uniblob.tga");
  const picture& zombie = *find("zombieblob.tga");
  struct Vision {
    const char* plain;
    const char* withsymbols;
    const float* matrix;  // none: normal colour vision
  };
  const Vision visions[3] = {{"Linked groups as the field draws them (frame 1, 2x)", "The same with symbols", nullptr},
                             {"Plain, as seen with protanopia", "Symbols, as seen with protanopia", protanopia},
                             {"Plain, as seen with deuteranopia", "Symbols, as seen with deuteranopia", deuteranopia}};
  for (int v = 0; v < 3; ++v) {
    const int top = group_y + v * group_h;
    const int lefts[2] = {gap, 2 * gap + group_w};
    const picture* const* const sets[2] = {sheets, symbols};
    const char* const captions[2] = {visions[v].plain, visions[v].withsymbols};
    for (int k = 0; k < 2; ++k) {
      s.text(*font, lefts[k], top, captions[k]);
      sample_group(s, sets[k], uni, zombie, lefts[k], top + label);
      // The simulation runs after the group is drawn and covers only the well area, leaving the
      // caption untouched.
      if (visions[v].matrix != nullptr) s.simulate(lefts[k], top + label, group_w, 7 * 64, visions[v].matrix);
    }
  }
  return s.save(png);
}

}  // namespace picturesheet
