#pragma once
// The frame of the librarian's text screens, in the voice-source browser's
// style: a title, a grid of 4 columns and 16 rows filled row by row, a footer,
// and a status line below the frame.

enum { gridColumns = 4, gridRows = 16, gridCells = gridColumns * gridRows, gridCellWidth = 14 };

// Clears the screen and draws the frame with its title (centred) and footer.
void drawLibrarianFrame(const char* title, const char* footer);
// Cell c (0 ... 63) of the grid: its text, at most gridCellWidth characters,
// left-aligned and padded; highlighted, only the text itself is reversed.
void drawGridCell(int cell, const char* text, bool highlighted);
// The line below the frame; the text replaces whatever stood there.
void showStatus(const char* text);
