#pragma once
// Writes pictures as palette PNG files.
#include <string>

#include "host/screen_render.h"

// False with a one-line reason when the file cannot be written.
bool writePng(const std::string& path, const IndexedPicture& picture, std::string* error);
