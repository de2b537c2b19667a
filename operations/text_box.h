#pragma once
// What the text-mode boxes are drawn with: code page 437 frame characters
// and the two text colours (normal light grey on black, highlight reversed).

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
