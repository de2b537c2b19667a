/*
 * Reads and writes whole files in binary mode, so that no line-end translation changes a byte.
 */
#include "tests/support/file_bytes.h"

#include <fstream>
#include <iterator>

Bytes fileBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

void writeBytes(const std::string& path, const Bytes& bytes) {
  // The temporary stream closes with this statement, so the file can be read back at once.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
