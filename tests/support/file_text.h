#pragma once
// What a file the program wrote holds, as text ("" when there is none).
#include <string>

std::string fileText(const std::string& path);
