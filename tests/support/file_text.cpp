/*
 * Reads a whole file into a string through its stream buffer.
 */
#include "tests/support/file_text.h"

#include <fstream>
#include <sstream>

std::string fileText(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}
