/*
 * Copies what dosReadFile() delivered into *contents even when it reports failure, while *error is
 * written on failure alone and otherwise keeps its old text.
 */
#include "host/bounded_file.h"

#include <cstdint>
#include <vector>

#include "platform/dos_files.h"

bool readFileBounded(const std::string& path, std::size_t limit, std::string* contents, std::string* error) {
  std::vector<uint8_t> bytes;
  std::string reason;
  bool read = dosReadFile(path.c_str(), limit, &bytes, &reason);
  contents->assign(bytes.begin(), bytes.end());
  if (!read) *error = "cannot read " + path + ": " + reason;
  return read;
}
