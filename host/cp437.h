#pragma once
// The text screen's characters (code page 437) as Unicode.
#include <string>

char32_t cp437ToUnicode(unsigned char c);
void appendCp437AsUtf8(std::string* out, unsigned char c);
