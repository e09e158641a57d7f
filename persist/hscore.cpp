// Loading, inserting into and saving the high-score table.
#include "persist/hscore.h"

#include <algorithm>
#include <sstream>
#include <string>

#include "persist/configfile.h"
#include "persist/datafile.h"
#include "persist/filelock.h"
#include "persist/safefile.h"
#include "services/kx_warnonce.h"

namespace {
const char* const defaultname = "nobody";
constexpr int defaultscore = 0;
constexpr int defaultlevel = 1;
}  // namespace

hscore::hscore(const char* file) : filename(file ? file : "") {
  setdefaults();
  // The normalising write-back must not undo a result another copy saves meanwhile.
  const filelock lock(filename);
  // Reading rewrites the file in its normalised form. A file that cannot be
  // written back still shows what it holds; saving is then reported.
  try {
    ConfigFile cf(filename, "=", "#", "EndConfigFile");
    for (int i = 0; i < ENTRIES; ++i) {
      const std::string index = std::to_string(i);
      name[i] = cf.read<std::string>("name" + index, defaultname);
      score[i] = cf.read<int>("points" + index, defaultscore);
      level[i] = cf.read<int>("level" + index, defaultlevel);
    }
  } catch (const ConfigFile::file_not_found&) {
    if (!filename.empty()) kx_warnonce::say("the high scores cannot be saved to " + filename);
  }
  remembersaved();
}

hscore::~hscore() { writescorefile(); }

void hscore::setdefaults() {
  std::fill(std::begin(name), std::end(name), defaultname);
  std::fill(std::begin(score), std::end(score), defaultscore);
  std::fill(std::begin(level), std::end(level), defaultlevel);
}

bool hscore::updatescores(int newscore, std::string newname, int newlevel) {
  return !insert(newscore, std::move(newname), newlevel) || writescorefile();
}

bool hscore::insert(int newscore, std::string newname, int newlevel) {
  int i = 0;
  while (i < ENTRIES && score[i] >= newscore) ++i;
  if (i == ENTRIES) return false;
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
  return true;
}

int hscore::getminscore() const { return *std::min_element(std::begin(score), std::end(score)); }

int hscore::getscore(int index) const { return valid(index) ? score[index] : defaultscore; }

std::string hscore::getname(int index) const { return valid(index) ? name[index] : defaultname; }

int hscore::getlevel(int index) const { return valid(index) ? level[index] : defaultlevel; }

void hscore::remembersaved() {
  if (readsaved(saved)) return;
  for (int i = 0; i < ENTRIES; ++i) saved[i] = Entry{name[i], score[i], level[i]};
}

void hscore::parse(std::istream& in, Entry (&entries)[ENTRIES]) {
  // A table made without a file name reads without writing anything back.
  ConfigFile cf("", "=", "#", "EndConfigFile");
  in >> cf;
  for (int i = 0; i < ENTRIES; ++i) {
    const std::string index = std::to_string(i);
    entries[i] = Entry{cf.read<std::string>("name" + index, defaultname), cf.read<int>("points" + index, defaultscore),
                       cf.read<int>("level" + index, defaultlevel)};
  }
}

bool hscore::readsaved(Entry (&entries)[ENTRIES]) const {
  std::string text;
  if (datafile::load(filename, datafile::TEXTLIMIT, text) != datafile::outcome::open) return false;
  std::istringstream in(std::move(text));
  parse(in, entries);
  return true;
}

void hscore::mergesaved() {
  Entry now[ENTRIES];
  if (!readsaved(now)) return;
  // Every entry of the file that this table did not save itself is new.
  bool matched[ENTRIES] = {};
  for (const Entry& entry : now) {
    int j = 0;
    while (j < ENTRIES && (matched[j] || !(saved[j] == entry))) ++j;
    if (j < ENTRIES) {
      matched[j] = true;
    } else {
      insert(entry.score, entry.name, entry.level);
    }
  }
}

bool hscore::writescorefile() {
  // Read, merge and replace in one go: another copy's save between them would be undone.
  const filelock lock(filename);
  mergesaved();
  std::string text;
  for (int i = 0; i < ENTRIES; ++i) {
    const std::string index = std::to_string(i);
    text += "name" + index + " = " + name[i] + "\n";
    text += "points" + index + " = " + std::to_string(score[i]) + "\n";
    text += "level" + index + " = " + std::to_string(level[i]) + "\n";
  }
  if (safefile::replace(filename, text)) {
    // What this copy wrote, as it reads back (a name loses blanks at its ends and all
    // from a "#"); the file itself may already hold a later copy's save.
    std::istringstream written(text);
    parse(written, saved);
    return true;
  }
  // The list stays in memory; the player learns once that it is not kept.
  if (!filename.empty()) kx_warnonce::say("the high scores cannot be saved to " + filename);
  return false;
}
