// Loading, inserting into and saving the high-score table.
#include "persist/hscore.h"

#include <algorithm>
#include <string>

#include "persist/configfile.h"
#include "persist/safefile.h"

namespace {
const char* const defaultname = "nobody";
constexpr int defaultscore = 0;
constexpr int defaultlevel = 1;
}  // namespace

hscore::hscore(const char* file) : filename(file ? file : "") {
  setdefaults();
  // Reading rewrites the file in its normalised form. A file that cannot be
  // written back leaves the whole table at its defaults, even if it was read.
  std::string names[ENTRIES];
  int scores[ENTRIES];
  int levels[ENTRIES];
  try {
    ConfigFile cf(filename, "=", "#", "EndConfigFile");
    for (int i = 0; i < ENTRIES; ++i) {
      const std::string index = std::to_string(i);
      names[i] = cf.read<std::string>("name" + index, defaultname);
      scores[i] = cf.read<int>("points" + index, defaultscore);
      levels[i] = cf.read<int>("level" + index, defaultlevel);
    }
  } catch (const ConfigFile::file_not_found&) {
    return;
  }
  std::copy(std::begin(names), std::end(names), name);
  std::copy(std::begin(scores), std::end(scores), score);
  std::copy(std::begin(levels), std::end(levels), level);
}

hscore::~hscore() { writescorefile(); }

void hscore::setdefaults() {
  std::fill(std::begin(name), std::end(name), defaultname);
  std::fill(std::begin(score), std::end(score), defaultscore);
  std::fill(std::begin(level), std::end(level), defaultlevel);
}

void hscore::updatescores(int newscore, std::string newname, int newlevel) {
  int i = 0;
  while (i < ENTRIES && score[i] >= newscore) ++i;
  if (i == ENTRIES) return;
  for (int j = ENTRIES - 1; j > i; --j) {
    score[j] = score[j - 1];
    name[j] = std::move(name[j - 1]);
    level[j] = level[j - 1];
  }
  // A line break would split the name's line in the file.
  std::replace(newname.begin(), newname.end(), '\n', ' ');
  std::replace(newname.begin(), newname.end(), '\r', ' ');
  score[i] = newscore;
  name[i] = std::move(newname);
  level[i] = newlevel;
  writescorefile();
}

int hscore::getminscore() const { return *std::min_element(std::begin(score), std::end(score)); }

int hscore::getscore(int index) const { return valid(index) ? score[index] : defaultscore; }

std::string hscore::getname(int index) const { return valid(index) ? name[index] : defaultname; }

int hscore::getlevel(int index) const { return valid(index) ? level[index] : defaultlevel; }

void hscore::writescorefile() const {
  std::string text;
  for (int i = 0; i < ENTRIES; ++i) {
    const std::string index = std::to_string(i);
    text += "name" + index + " = " + name[i] + "\n";
    text += "points" + index + " = " + std::to_string(score[i]) + "\n";
    text += "level" + index + " = " + std::to_string(level[i]) + "\n";
  }
  // A file that cannot be written is left as it was, silently.
  safefile::replace(filename, text);
}
