#pragma once
// Writes pictures as palette PNG files.
#include <string>

#include "host/screen_render.h"

// Writes path whole or not at all, as voice files are written: a full disk
// or any other failure keeps the old file, and a link at path is replaced,
// not followed. False with a one-line reason when the file cannot be written.
bool writePng(const std::string& path, const IndexedPicture& picture, std::string* error);
