// A key = value text file held in memory; written back when the object goes.
#pragma once

#include <iosfwd>
#include <map>
#include <sstream>
#include <string>

class ConfigFile {
 public:
  struct file_not_found {
    std::string filename;
  };
  struct key_not_found {
    std::string key;
  };

  // Reads the file; a missing or unreadable file gives an empty object.
  ConfigFile(std::string filename, std::string delimiter, std::string comment, std::string sentry);
  ConfigFile();
  ConfigFile(const ConfigFile&) = delete;
  ConfigFile& operator=(const ConfigFile&) = delete;
  // Writes every entry back to the file it was read from; raises
  // file_not_found when that file cannot be written, and then leaves the
  // file's old contents as they were.
  ~ConfigFile() noexcept(false);  // NOLINT(bugprone-exception-escape): a failed write-back throws

  // Leaves the file as it was read: nothing is written back when the object
  // goes (a data folder the game does not own).
  void setReadOnly() { readonly = true; }

  template <class T>
  T read(const std::string& key, const T& value) const;
  template <class T>
  void add(std::string key, const T& value);
  void remove(const std::string& key) { contents.erase(key); }
  bool keyExists(const std::string& key) const { return contents.count(key) > 0; }

  std::string setDelimiter(const std::string& newdelimiter);
  std::string setComment(const std::string& newcomment);

  template <class T>
  static std::string T_as_string(const T& value);
  template <class T>
  static T string_as_T(const std::string& text);
  static void trim(std::string& text);

  friend std::ostream& operator<<(std::ostream& os, const ConfigFile& cf);
  friend std::istream& operator>>(std::istream& is, ConfigFile& cf);

 private:
  void writeback() const;

  std::string delimiter;
  std::string comment;
  std::string sentry;
  std::map<std::string, std::string> contents;
  std::string filename;
  int uncaught = 0;  // exceptions in flight when the object was made
  bool readonly = false;
  bool refused = false;  // the file is there but was left unread: a write-back would destroy it
};

template <class T>
std::string ConfigFile::T_as_string(const T& value) {
  std::ostringstream os;
  os << value;
  return os.str();
}

template <class T>
T ConfigFile::string_as_T(const std::string& text) {
  T value{};
  std::istringstream is(text);
  is >> value;
  return value;
}

// Numbers take the longest numeric prefix; a text without one reads as 0.
template <>
int ConfigFile::string_as_T<int>(const std::string& text);
template <>
double ConfigFile::string_as_T<double>(const std::string& text);
template <>
float ConfigFile::string_as_T<float>(const std::string& text);
template <>
std::string ConfigFile::string_as_T<std::string>(const std::string& text);

template <class T>
T ConfigFile::read(const std::string& key, const T& value) const {
  auto p = contents.find(key);
  if (p == contents.end()) return value;
  return string_as_T<T>(p->second);
}

template <class T>
void ConfigFile::add(std::string key, const T& value) {
  std::string text = T_as_string(value);
  trim(key);
  trim(text);
  contents[key] = text;
}
