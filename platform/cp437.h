#pragma once
// The text screen's characters (code page 437) as Unicode.
#include <string>

void appendCp437AsUtf8(std::string* out, unsigned char c);
// Code page 437 text as UTF-8, each code as its character.
std::string cp437ToUtf8(const std::string& text);

// The code of a printable character in code page 437; false when the page
// lacks it. Codes 0..31 and 127 are controls on the keyboard, so their
// glyphs (such as the section sign at 21) do not count.
bool cp437FromUnicode(char32_t c, unsigned char* code);
// UTF-8 text as code page 437, each character the page lacks as missing.
std::string utf8ToCp437(const std::string& text, char missing);
