// The twenty best results, kept in the score file.
#pragma once

#include <string>

class hscore {
 public:
  static constexpr int ENTRIES = 20;

  // Loads the table from the file and writes it back in normalised form.
  explicit hscore(const char* filename);
  hscore(const hscore&) = delete;
  hscore& operator=(const hscore&) = delete;
  ~hscore();

  // Inserts the result below every entry with at least its score, then saves.
  void updatescores(int newscore, std::string newname, int newlevel);
  int getminscore() const;
  int getscore(int index) const;
  std::string getname(int index) const;
  int getlevel(int index) const;
  void writescorefile() const;

 private:
  static bool valid(int index) { return index >= 0 && index < ENTRIES; }
  void setdefaults();

  int score[ENTRIES];
  int level[ENTRIES];
  std::string name[ENTRIES];
  std::string filename;
};
