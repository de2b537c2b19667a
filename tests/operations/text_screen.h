#pragma once
// Reading the text screen in tests: characters as UTF-8 lines, and the
// colour attributes of a run of cells.
#include <string>
#include <vector>

#include "platform/console.h"

// The attribute of each cell from (column, row) on, count cells (1-based).
inline std::vector<int> attributesAt(int column, int row, int count) {
  std::vector<int> attributes;
  for (int i = 0; i < count; ++i) attributes.push_back(conCells()[(row - 1) * consoleColumns + column - 1 + i].attribute);
  return attributes;
}

// The characters of count cells from (column, row) on, as bytes.
inline std::string cellText(int column, int row, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += static_cast<char>(conCells()[(row - 1) * consoleColumns + column - 1 + i].character);
  return text;
}

// Columns of the cells in a row whose attribute is reversed (black on light grey).
inline std::vector<int> reversedColumns(int row) {
  std::vector<int> columns;
  for (int x = 1; x <= consoleColumns; ++x)
    if (conCells()[(row - 1) * consoleColumns + x - 1].attribute == 0x70) columns.push_back(x);
  return columns;
}

inline std::vector<int> columnRange(int first, int last) {
  std::vector<int> columns;
  for (int x = first; x <= last; ++x) columns.push_back(x);
  return columns;
}

// A line of 80 blanks with texts placed at 1-based columns; each text
// counts its UTF-8 characters as one column each.
struct Placed {
  int column;
  std::string text;
};
inline std::string lineWith(std::initializer_list<Placed> parts) {
  std::vector<std::string> cells(consoleColumns, " ");
  for (const Placed& part : parts) {
    int x = part.column - 1;
    for (std::size_t i = 0; i < part.text.size();) {
      std::size_t length = 1;
      unsigned char c = static_cast<unsigned char>(part.text[i]);
      if (c >= 0xF0) length = 4;
      else if (c >= 0xE0) length = 3;
      else if (c >= 0xC0) length = 2;
      cells[x++] = part.text.substr(i, length);
      i += length;
    }
  }
  std::string line;
  for (const std::string& cell : cells) line += cell;
  return line;
}

inline std::string repeated(const std::string& piece, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += piece;
  return text;
}
