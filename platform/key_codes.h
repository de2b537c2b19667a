#pragma once
// The console's key codes that the program reads or builds. A plain key is
// its character code; an extended key is extendedPrefix followed by a scan
// code. Alt with a letter gives the prefix and that letter key's scan code.

// Plain keys.
constexpr int backspaceKey = 0x08, tabKey = 0x09, enterKey = 0x0D, escapeKey = 0x1B, spaceKey = 0x20;
constexpr int ctrlYKey = 0x19, ctrlZKey = 0x1A;  // Ctrl with a letter gives the letter's place in the alphabet

constexpr int extendedPrefix = 0x00;

// Scan codes of the function keys; Shift, Ctrl and Alt move F1..F10 to the
// runs that start at their own F1.
constexpr int f1Scan = 0x3B, f2Scan = 0x3C, f3Scan = 0x3D, f4Scan = 0x3E, f5Scan = 0x3F, f6Scan = 0x40,
              f7Scan = 0x41, f8Scan = 0x42, f9Scan = 0x43, f10Scan = 0x44;
constexpr int shiftF1Scan = 0x54, ctrlF1Scan = 0x5E, altF1Scan = 0x68, altF4Scan = altF1Scan + (f4Scan - f1Scan);

// Scan codes of the cursor block.
constexpr int homeScan = 0x47, upScan = 0x48, pageUpScan = 0x49, leftScan = 0x4B, rightScan = 0x4D, endScan = 0x4F,
              downScan = 0x50, pageDownScan = 0x51, insertScan = 0x52, deleteScan = 0x53;

// Scan codes of the main block. The character keys lie in four runs, each
// numbered from its left end; a key's code is found by its unshifted
// character (0 for a character no key has).
constexpr int escapeScan = 0x01, backspaceScan = 0x0E, tabScan = 0x0F, enterScan = 0x1C, spaceScan = 0x39;
constexpr int characterKeyScan(char c) {
  constexpr const char* runs[] = {"1234567890-=", "qwertyuiop[]", "asdfghjkl;'`", "\\zxcvbnm,./"};
  constexpr int firstScans[] = {0x02, 0x10, 0x1E, 0x2B};
  for (int run = 0; run < 4; ++run)
    for (int i = 0; runs[run][i]; ++i)
      if (runs[run][i] == c) return firstScans[run] + i;
  return 0;
}

// Scan codes of the letter keys the commands use with Alt.
constexpr int altEScan = characterKeyScan('e'), altRScan = characterKeyScan('r'), altIScan = characterKeyScan('i'),
              altPScan = characterKeyScan('p'), altSScan = characterKeyScan('s'), altGScan = characterKeyScan('g'),
              altLScan = characterKeyScan('l'), altCScan = characterKeyScan('c'), altMScan = characterKeyScan('m'),
              altWScan = characterKeyScan('w'), altBScan = characterKeyScan('b');
// Undo, redo, compare and the differences list.
constexpr int altZScan = characterKeyScan('z'), altYScan = characterKeyScan('y'), altAScan = characterKeyScan('a'),
              altDScan = characterKeyScan('d'), altKScan = characterKeyScan('k');
static_assert(altEScan == 0x12 && altWScan == 0x11 && altZScan == 0x2C && altMScan == 0x32 && characterKeyScan('=') == 0x0D,
              "the runs give the keyboard's codes");
