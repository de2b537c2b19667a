#pragma once
// Reading a file named on the command line without trusting it: only an
// ordinary file is read (a FIFO or a device is refused before anything is
// read), and a huge one is cut off at a bound instead of being read whole.
#include <cstddef>
#include <string>

// Reads at most limit + 1 bytes of path into *contents, so a caller sees a
// file that is too long by its length alone. False with a one-line reason
// ("cannot read PATH: Not an ordinary file") when it cannot be opened or read.
bool readFileBounded(const std::string& path, std::size_t limit, std::string* contents, std::string* error);
