#pragma once
// Reading a file named on the command line without trusting its size: a
// device such as /dev/zero or a huge file is cut off at a bound instead of
// being read into memory whole.
#include <cstddef>
#include <string>

// Reads at most limit + 1 bytes of path into *contents, so a caller sees a
// file that is too long by its length alone. regularOnly refuses anything but
// an ordinary file. False with a one-line reason when it cannot be opened,
// read, or is not an ordinary file when one is needed.
bool readFileBounded(const std::string& path, std::size_t limit, bool regularOnly, std::string* contents,
                     std::string* error);
