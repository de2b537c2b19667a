#pragma once
// A file's bytes as a test reads or writes them ("" / nothing when there is none).
#include <string>

#include "tests/support/roland_data_set.h"

Bytes fileBytes(const std::string& path);
void writeBytes(const std::string& path, const Bytes& bytes);
