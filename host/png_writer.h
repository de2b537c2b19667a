#pragma once
// Writes RGB pictures as PNG files.
#include <string>

#include "host/screen_render.h"

// False with a one-line reason when the file cannot be written.
bool writePng(const std::string& path, const RgbPicture& picture, std::string* error);
