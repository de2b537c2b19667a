#pragma once
// The patch, rhythm setup and parts pages, in the style of the common page:
// a framed page with its title, the fields as label and value, the prompt
// line and a help line. They are laid out on a grid of 80 x 25 character
// cells, each 8 pixels wide and a 25th of the screen high, so that every
// adapter, 200 lines or 480, shows all of a page.
#include "fields/area_fields.h"
#include "fields/page_rows.h"

#include "screens/drawing_state.h"

// What was drawn last is drawing.shownAreaPage and drawing.shownAreaTop (the
// rhythm setup shows 16 keys at a time).

// The help line given stands at the page's foot, in the band the compare mark covers.

const char* areaPageTitle(EditPage page);  // "Patch", "Rhythm Setup", "Parts and System"
int areaRowsShown(EditPage page);  // the grid rows one screen holds
// The grid stands turned (the patch's): its records are columns, its fields lines.
bool areaGridTurned(EditPage page);
void drawAreaPage(EditPage page, int topRow, const char* helpLine);
// A field of the page drawn last, by item (areaItemField) and grid row: on
// its bar (selected) or plain. The highlight also shows its prompt and leaves
// the position just after it, for typed entry.
void highlightAreaField(int item, int row);
void unhighlightAreaField(int item, int row);
// A line of text on the prompt line in place of the prompt (a refusal's reason).
void showAreaPrompt(const char* text);
// The character cells left on the prompt line after the graphics position.
int areaPromptColumnsLeft();
// Where the value of an item's row was drawn (full-screen pixels, the text's top left);
// false when that row is not on the screen.
bool areaValuePosition(int item, int row, int* x, int* y);
// The field under a full-screen pixel of the page drawn last: true with its item and row.
bool areaFieldAt(int x, int y, int* item, int* row);
