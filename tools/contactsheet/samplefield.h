// A little well of blobs written as rows of letters, for showing linked groups as the field draws them.
#pragma once

#include <string>
#include <vector>

class samplefield {
 public:
  // Rows top first; R, Y, B, U (uni), Z (zombie), anything else empty.
  explicit samplefield(std::vector<std::string> rows) : text(std::move(rows)) {}
  int columns() const { return text.empty() ? 0 : static_cast<int>(text[0].size()); }
  int rows() const { return static_cast<int>(text.size()); }
  // The blob colour code at a cell (row counted from the top); 0 outside or empty.
  int colour(int column, int row) const;
  // The sheet line of a red, yellow or blue blob: joined to its same-coloured neighbours.
  int line(int column, int row) const;

 private:
  std::vector<std::string> text;
};
