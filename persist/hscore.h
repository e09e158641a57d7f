// The twenty best results, kept in the score file.
#pragma once

#include <iosfwd>
#include <string>

class hscore {
 public:
  static constexpr int ENTRIES = 20;

  // Loads the table from the file and writes it back in normalised form. A
  // file that can be read but not written still shows its entries.
  explicit hscore(const char* filename);
  hscore(const hscore&) = delete;
  hscore& operator=(const hscore&) = delete;
  ~hscore();

  // Inserts the result below every entry with at least its score, then saves;
  // false when the result entered the list but the file could not keep it.
  bool updatescores(int newscore, std::string newname, int newlevel);
  int getminscore() const;
  int getscore(int index) const;
  std::string getname(int index) const;
  int getlevel(int index) const;
  // Saves the table. Entries that another copy of the game saved since this
  // one last read or wrote the file are merged in first, under a lock beside
  // the file, so copies saving at the same moment never undo each other's
  // results. False when the file could not be written: the list then lives
  // only in memory.
  bool writescorefile();

 private:
  struct Entry {
    std::string name;
    int score;
    int level;
    bool operator==(const Entry&) const = default;
  };

  static bool valid(int index) { return index >= 0 && index < ENTRIES; }
  void setdefaults();
  // The insertion rule alone; false when the result does not qualify.
  bool insert(int newscore, std::string newname, int newlevel);
  // The entries in the file now, without writing it; false when it cannot be read.
  bool readsaved(Entry (&entries)[ENTRIES]) const;
  static void parse(std::istream& in, Entry (&entries)[ENTRIES]);
  void mergesaved();
  void remembersaved();

  int score[ENTRIES];
  int level[ENTRIES];
  std::string name[ENTRIES];
  std::string filename;
  Entry saved[ENTRIES];  // what the file held when this table last read or wrote it
};
