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

// Scan codes of the letter keys the commands use with Alt.
constexpr int altEScan = 0x12, altRScan = 0x13, altIScan = 0x17, altPScan = 0x19, altSScan = 0x1F, altGScan = 0x22,
              altLScan = 0x26, altCScan = 0x2E, altMScan = 0x32, altWScan = 0x11,
              altBScan = 0x30;
// Undo, redo, compare and the differences list.
constexpr int altZScan = 0x2C, altYScan = 0x15, altAScan = 0x1E, altDScan = 0x20;
