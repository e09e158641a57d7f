// Reading, normalised writing and number conversion of key = value files.
#include "persist/configfile.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <limits>
#include <new>
#include <string_view>

#include "persist/datafile.h"
#include "persist/safefile.h"
#include "services/kx_warnonce.h"

namespace {

const char* const whitespace = " \n\t\v\r\f";

bool isspacechar(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\v' || c == '\r' || c == '\f'; }

// Skips leading whitespace and an optional sign; returns where the digits start.
const char* skipsign(const char* p, const char* end, bool& negative) {
  while (p < end && isspacechar(*p)) ++p;
  negative = false;
  if (p < end && (*p == '+' || *p == '-')) {
    negative = (*p == '-');
    ++p;
  }
  return p;
}

const std::string_view byteordermark = "\xEF\xBB\xBF";

// Windows editors begin a UTF-8 file with a byte-order mark; it is no part of the first key.
std::string firstline(std::istream& is) {
  std::string line;
  std::getline(is, line);
  if (line.starts_with(byteordermark)) line.erase(0, byteordermark.size());
  return line;
}

}  // namespace

ConfigFile::ConfigFile(std::string filename, std::string delimiter, std::string comment, std::string sentry)
    : delimiter(std::move(delimiter)),
      comment(std::move(comment)),
      sentry(std::move(sentry)),
      filename(std::move(filename)),
      uncaught(std::uncaught_exceptions()) {
  // Only a regular file of a size a key file can have is read; anything else reads as missing,
  // and a file that is there but refused is not ours to replace either.
  std::string text;
  const datafile::outcome outcome = datafile::load(this->filename, datafile::TEXTLIMIT, text);
  refused = outcome == datafile::outcome::notregular || outcome == datafile::outcome::toolarge ||
            outcome == datafile::outcome::nomemory;
  if (outcome != datafile::outcome::open) return;
  try {
    std::istringstream in(std::move(text));
    in >> *this;
  } catch (const std::bad_alloc&) {
    contents.clear();
    refused = true;
    kx_warnonce::say(this->filename + " is too large to hold in memory; it is left unread");
  }
}

ConfigFile::ConfigFile() : delimiter("="), comment("#"), uncaught(std::uncaught_exceptions()) {}

ConfigFile::~ConfigFile() noexcept(false) {  // NOLINT(bugprone-exception-escape)
  // An object made without a file has nowhere to write back to.
  if (filename.empty() || readonly) return;
  std::ostringstream os;
  os << *this;
  if (!refused && safefile::replace(filename, os.str())) return;
  // Throwing while another exception unwinds this scope would end the
  // program; the first failure is the one the owner gets to see.
  if (std::uncaught_exceptions() > uncaught) return;
  throw file_not_found{filename};
}

std::string ConfigFile::setDelimiter(const std::string& newdelimiter) {
  std::string old = delimiter;
  delimiter = newdelimiter;
  return old;
}

std::string ConfigFile::setComment(const std::string& newcomment) {
  std::string old = comment;
  comment = newcomment;
  return old;
}

void ConfigFile::trim(std::string& text) {
  text.erase(0, text.find_first_not_of(whitespace));
  text.erase(text.find_last_not_of(whitespace) + 1);
}

template <>
int ConfigFile::string_as_T<int>(const std::string& text) {
  const char* end = text.data() + text.size();
  bool negative = false;
  const char* p = skipsign(text.data(), end, negative);
  long long magnitude = 0;
  auto [stop, error] = std::from_chars(p, end, magnitude);
  if (stop == p) return 0;
  // Out of range saturates, as a stream extraction does.
  if (error == std::errc::result_out_of_range ||
      magnitude > static_cast<long long>(std::numeric_limits<int>::max()) + 1) {
    return negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
  }
  long long value = negative ? -magnitude : magnitude;
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(value);
}

template <>
double ConfigFile::string_as_T<double>(const std::string& text) {
  const char* end = text.data() + text.size();
  bool negative = false;
  const char* p = skipsign(text.data(), end, negative);
  // Only decimal numbers: no hexadecimal, no "inf" or "nan".
  bool digitfirst = p < end && std::isdigit(static_cast<unsigned char>(*p));
  bool pointfirst = p + 1 < end && *p == '.' && std::isdigit(static_cast<unsigned char>(p[1]));
  if (!digitfirst && !pointfirst) return 0.0;
  double value = 0.0;
  auto [stop, error] = std::from_chars(p, end, value, std::chars_format::general);
  if (stop == p) return 0.0;
  if (error == std::errc::result_out_of_range) {
    // Too large saturates; too small is as good as zero.
    value = std::strtod(std::string(p, stop).c_str(), nullptr);
    if (std::isinf(value)) value = std::numeric_limits<double>::max();
  }
  return negative ? -value : value;
}

template <>
float ConfigFile::string_as_T<float>(const std::string& text) {
  return static_cast<float>(string_as_T<double>(text));
}

template <>
std::string ConfigFile::string_as_T<std::string>(const std::string& text) {
  return text;
}

std::ostream& operator<<(std::ostream& os, const ConfigFile& cf) {
  // A first key that starts with a byte-order mark would lose it when read back.
  if (!cf.contents.empty() && cf.contents.begin()->first.starts_with(byteordermark)) os << '\n';
  for (const auto& [key, value] : cf.contents) {
    os << key << ' ' << cf.delimiter << ' ' << value << '\n';
  }
  return os;
}

namespace {

// The markers a file is read with; an empty one would be found everywhere and stands for "none".
struct Markers {
  const std::string& delim;
  const std::string& comm;
  const std::string& sentry;

  void cutcomment(std::string& line) const {
    if (!comm.empty()) line.erase(std::min(line.find(comm), line.size()));
  }
  bool hassentry(const std::string& line) const { return !sentry.empty() && line.find(sentry) != std::string::npos; }
};

// Lines without a delimiter continue the value, up to a blank line. The line that ends the value
// is left in nextline, read ahead for the next key.
void readcontinuation(std::istream& is, const Markers& markers, std::string& value, std::string& nextline) {
  while (is) {
    std::getline(is, nextline);
    std::string probe = nextline;
    ConfigFile::trim(probe);
    if (probe.empty()) break;
    markers.cutcomment(nextline);
    if (nextline.find(markers.delim) != std::string::npos || markers.hassentry(nextline)) break;
    probe = nextline;
    ConfigFile::trim(probe);
    if (!probe.empty()) value += '\n';
    value += nextline;
    nextline.clear();
  }
}

}  // namespace

std::istream& operator>>(std::istream& is, ConfigFile& cf) {
  const Markers markers{cf.delimiter, cf.comment, cf.sentry};
  std::string nextline = firstline(is);  // read ahead while looking for continuation lines
  while (is || !nextline.empty()) {
    std::string line;
    if (!nextline.empty()) {
      line.swap(nextline);
    } else {
      std::getline(is, line);
    }
    markers.cutcomment(line);
    if (markers.hassentry(line)) return is;

    const std::string::size_type delimpos = markers.delim.empty() ? std::string::npos : line.find(markers.delim);
    if (delimpos == std::string::npos) continue;

    std::string key = line.substr(0, delimpos);
    line.erase(0, delimpos + markers.delim.size());
    readcontinuation(is, markers, line, nextline);

    ConfigFile::trim(key);
    ConfigFile::trim(line);
    cf.contents[key] = std::move(line);
  }
  return is;
}
