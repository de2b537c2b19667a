#pragma once
// Reading what is typed on the prompt line: numbers, key names such as C#4
// and bias points such as <A1 or >C7. Each routine takes the whole line and
// says when it holds no value of its kind; parseCodedText (value_text.h)
// reads a text of any kind with them.

enum { notANumber = -200 };  // outside every accepted range, whatever bias a kind adds

int parseNumber(const char* text);     // the number, or notANumber
int parseKey(const char* text);        // 0..96 (0 = C1), or -1
int parseBiasPoint(const char* text);  // 0..127, or -1
