/*
 * Draws frame rows and reversed text at the console's cursor and reads the answer to a Y/N
 * question.
 */
#include "operations/text_box.h"

#include "platform/console.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"

void putRepeated(unsigned char c, int count) {
  for (int i = 0; i < count; ++i) conPutChar(c);
}

void drawFrameRow(int row, int left, int right, unsigned char leftEnd, unsigned char fill, unsigned char rightEnd) {
  conGotoXY(left, row);
  conPutChar(leftEnd);
  // Both end columns belong to the frame: from 10 to 70 there are 59 characters of fill.
  putRepeated(fill, right - left - 1);
  conPutChar(rightEnd);
}

void drawFrameSides(int row, int left, int right) {
  conGotoXY(left, row);
  conPutChar(doubleVertical);
  conGotoXY(right, row);
  conPutChar(doubleVertical);
}

void useNormalColours() {
  conTextColor(lightGreyText);
  conTextBackground(blackText);
}

void putHighlighted(const char* text) {
  conTextColor(blackText);
  conTextBackground(lightGreyText);
  conPuts(text);
  useNormalColours();
}

bool readYesOrNo() {
  for (;;) {
    int key = readKeyCode();
    if (key == extendedPrefix) {
      // The second code of a function key is read away here, or the next turn could take it for a
      // letter.
      if (keyWaiting()) readKeyCode();
      continue;
    }
    if (key == 'Y' || key == 'y') return true;
    if (key == 'N' || key == 'n' || key == escapeKey) return false;
  }
}
