#pragma once
// The grids of the text screens (the voice-source browser, the bank chooser
// and the tone memory screen): cells in 4 columns and 16 rows, filled row by
// row, a page of 64 cells, and one movement of the cursor over them. Then
// the frame of the librarian's screens, in the browser's style: a title, the
// grid (or lines of text), a footer, and a status line below the frame.

enum { gridColumns = 4, gridRows = 16, gridCells = gridColumns * gridRows, gridCellWidth = 14 };

// Where a screen's grid stands: the console column and row of the first
// cell's first character, and the columns from one cell to the next.
struct TextGrid {
  int firstColumn, firstRow, columnStep;
};
// The console cursor to the first character of a cell (of any page).
void placeInGrid(const TextGrid& grid, int cell);

enum GridEdges {
  // Wraps on purpose: an arrow at a row's or a column's end goes on at its
  // other end on the same page; PgUp and PgDn keep the place on the page. On
  // a short last page the cursor stays on its cells.
  wrapsOnThePage,
  // Stops at the first and the last cell instead: the arrows walk the cells
  // in reading order across pages, PgDn goes no further than the last.
  stopsAtTheEnds
};
// The cell an arrow, PgUp or PgDn moves the cursor to among count cells;
// cursor itself when the key does not move it.
int moveInGrid(int cursor, int scan, int count, GridEdges edges);

// Clears the screen and draws the frame with its title (centred) and footer.
void drawLibrarianFrame(const char* title, const char* footer);
// The same frame for lines of text instead of the grid: rows 5 ... 20 within
// it, each of at most librarianLineWidth characters from column 6.
enum { librarianFirstLine = 5, librarianLastLine = 20, librarianLineWidth = 68 };
void drawLibrarianPanel(const char* title, const char* footer);
// A single rule across the frame at row (a line of the panel).
void drawLibrarianRule(int row);
// A line of the panel, cut to its width and padded; highlighted, only the text is reversed.
void putLibrarianLine(int row, const char* text, bool highlighted = false);
// Cell c (0 ... 63) of the grid: its text, at most gridCellWidth characters,
// left-aligned and padded; highlighted, only the text itself is reversed.
void drawGridCell(int cell, const char* text, bool highlighted);
// The whole text of the cell under the cursor, which a cell may cut: centred
// in the rule below the grid, which stays whole around it.
void showGridSelection(const char* text);
// The line below the frame; the text replaces whatever stood there.
void showStatus(const char* text);
