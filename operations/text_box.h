#pragma once
// What the text-mode boxes are drawn with: code page 437 frame characters
// and the two text colours (normal light grey on black, highlight reversed);
// and the answer to a box's question "... (Y/N)".

enum FrameCharacter : unsigned char {
  doubleHorizontal = 0xCD, doubleVertical = 0xBA,
  doubleTopLeft = 0xC9, doubleTopRight = 0xBB, doubleBottomLeft = 0xC8, doubleBottomRight = 0xBC,
  doubleLeftTee = 0xCC, doubleRightTee = 0xB9, doubleUpTee = 0xCF,  // ╠ ╣ ╧
  singleHorizontal = 0xC4, singleVertical = 0xB3, singleDownTee = 0xC2,  // ─ │ ┬
  doubleSingleLeftTee = 0xC7, doubleSingleRightTee = 0xB6,  // ╟ ╢
  fullBlock = 0xDB
};

enum TextColour { blackText = 0, lightGreyText = 7 };

// Writes c count times at the cursor.
void putRepeated(unsigned char c, int count);
// One row of a frame, columns left to right: the two end characters and the
// fill between them.
void drawFrameRow(int row, int left, int right, unsigned char leftEnd, unsigned char fill, unsigned char rightEnd);
// The double-line sides of a frame on one row; what stands between them stays.
void drawFrameSides(int row, int left, int right);
void useNormalColours();  // light grey on black
// Text at the cursor reversed (black on light grey); the normal colours after it.
void putHighlighted(const char* text);

// Waits for Y (true), or N or Esc (false); any other key, a function key
// included, is not an answer and is passed over.
bool readYesOrNo();
