#include "screens/area_pages.h"

#include <cstdio>
#include <cstring>

#include "fields/value_format.h"
#include "platform/graphics.h"
#include "screens/world_drawing.h"
#include "voice/voice_session.h"


namespace {

enum { lastColumnEnd = 78, textLines = 25, cellWidth = 8, textHeight = 8, promptLine = 22, promptColumn = 2, promptColumns = 76 };

// Where a single field's label and value stand.
struct SinglePlace {
  int labelColumn, valueColumn;
  double line;
};

// Where a grid stands: its heading line, the line of its first row and the
// lines between rows, the column of the row names and each field's column.
// The patch's grid is turned: its two records (upper and lower) are screen
// columns and its fields screen rows.
struct GridPlace {
  bool turned;
  double headingLine, firstLine, linePitch;
  int rowsShown;
  int nameColumn;
  int columns[10];  // of each field, or of each record when turned
};

struct PagePlace {
  EditPage page;
  const char* title;
  const SinglePlace* singles;
  GridPlace grid;
  int dividerColumn;  // a line between singles and grid, or 0
  const AreaPageFields* fields = nullptr;  // the page's fields these places are for; nullptr its row's
};

constexpr SinglePlace patchSinglePlaces[] = {
    {2, 16, 4}, {2, 16, 6}, {2, 16, 8}, {2, 16, 10}, {2, 16, 12}, {2, 16, 14}, {2, 16, 16}, {2, 16, 18},
};
constexpr SinglePlace partsSinglePlaces[] = {{2, 15, 3.5}, {22, 30, 3.5}, {45, 51, 3.5}, {56, 63, 3.5}};
// The master volume (an MT-32's) and the current patch's name (a D-110's) share a place: no model has both.
constexpr SinglePlace partLevelSinglePlaces[] = {{2, 15, 3.5}, {20, 28, 3.5}, {41, 47, 3.5}, {50, 57, 3.5}, {61, 69, 3.5},
                                                 {61, 69, 3.5}};

// A tone with its name ("i23 Hollow Pad") has two blank cells before the next
// column, so that it does not read as one with the value beside it.
constexpr PagePlace pagePlaces[] = {
    {patchPage, "Patch", patchSinglePlaces, {true, 4, 6, 2, 2, 35, {49, 65}}, 33},
    {rhythmPage, "Rhythm Setup", nullptr, {false, 3.2, 4.5, 1, 16, 4, {10, 28, 36, 43}}, 0},
    // Where the parts keep their level and pan, a D-110's output assign ("Multi 6") is wider than a reverb switch.
    {partsPage, "Parts and System", partLevelSinglePlaces, {false, 5.5, 7, 1.5, 9, 2, {7, 23, 29, 34, 40, 47, 55, 61, 69, 76}}, 0,
     &partLevelPageFields},
    {partsPage, "Parts and System", partsSinglePlaces, {false, 5.5, 7, 1.5, 9, 2, {7, 23, 29, 34, 40, 47, 54, 60, 68, 75}}, 0},
};

const PagePlace* findPlace(EditPage page, const AreaPageFields* fields) {
  for (const PagePlace& place : pagePlaces)
    if (place.page == page && (!place.fields || place.fields == fields)) return &place;
  return nullptr;
}

// Checked by page alone: the sanitizer build cannot take an extern table's
// address as known not to be null at compile time.
constexpr bool everyAreaPageHasPlaces() {
  for (const PageRow& row : pageRows) {
    bool placed = false;
    for (const PagePlace& place : pagePlaces) placed = placed || place.page == row.page;
    if (isAreaPage(row.page) && !placed) return false;
  }
  return true;
}
static_assert(everyAreaPageHasPlaces(), "each page of areas has its places here");

const PagePlace& placeOf(EditPage page) { return *findPlace(page, &pageFields(page)); }


int screenHeight() { return drawing.screenViewport.bottom - drawing.screenViewport.top + 1; }
int lineY(double line) { return int(line * screenHeight() / int(textLines)); }
int columnX(int column) { return column * cellWidth; }

void fullScreen() { grSetViewport(drawing.screenViewport.left, drawing.screenViewport.top, drawing.screenViewport.right, drawing.screenViewport.bottom, true); }

void textAt(int column, double line, const char* text) {
  grMoveTo(columnX(column), lineY(line));
  grOutText(text);
}

// Where the value of an item's row stands; false when the row is not on the screen.
bool valuePlace(int item, int row, int* x, int* y) {
  const PagePlace& place = placeOf(drawing.shownAreaPage);
  const AreaPageFields& fields = pageFields(drawing.shownAreaPage);
  if (!isGridItem(drawing.shownAreaPage, item)) {
    *x = columnX(place.singles[item].valueColumn);
    *y = lineY(place.singles[item].line);
    return true;
  }
  int column = item - fields.singleCount;
  const GridPlace& grid = place.grid;
  if (grid.turned) {
    *x = columnX(grid.columns[row]);
    *y = lineY(grid.firstLine + column * grid.linePitch);
    return true;
  }
  int shown = row - drawing.shownAreaTop;
  if (shown < 0 || shown >= grid.rowsShown) return false;
  *x = columnX(grid.columns[column]);
  *y = lineY(grid.firstLine + shown * grid.linePitch);
  return true;
}

int barWidth(const AreaField& field) { return valueKinds[areaFieldKind(field)].barCharacters * cellWidth; }
// A bar reaches a row above its text and one below, but on 200 lines, where
// the rhythm keys stand 8 pixels apart, it covers the text's own 8 rows.
int barTop(int y) { return drawing.lowResolution ? y : y - 1; }
int barBottom(int y) { return drawing.lowResolution ? y + 7 : y + 8; }

void drawValue(int item, int row, bool selected) {
  const AreaField& field = areaItemField(drawing.shownAreaPage, item);
  int x, y;
  if (!areaFieldHasRow(drawing.shownAreaPage, field, row) || !valuePlace(item, row, &x, &y)) return;
  char text[valueTextSize];
  areaValueText(text, voiceSession.areaWorking[field.area], field, row);
  text[valueKinds[areaFieldKind(field)].barCharacters] = 0;  // a tone's name cut to its bar
  grSetFillStyle(solidFill, selected ? 15 : 0);
  grBar(x, barTop(y), x + barWidth(field), barBottom(y));
  grSetColor(selected ? 0 : 15);
  grMoveTo(x, y);
  grOutText(text);
  grSetColor(15);
}

void clearPromptLine() {
  int y = lineY(promptLine);
  grSetFillStyle(solidFill, 0);
  grBar(columnX(promptColumn), y - 1, columnX(promptColumn + promptColumns), y + 8);
  grMoveTo(columnX(promptColumn), y);
}

void rowName(int row, char* name) { areaRowName(drawing.shownAreaPage, row, name); }

void drawGrid() {
  const AreaPageFields& fields = pageFields(drawing.shownAreaPage);
  const GridPlace& grid = placeOf(drawing.shownAreaPage).grid;
  char name[recordLabelSize];
  if (grid.turned) {
    for (int row = 0; row < areaGridRows(drawing.shownAreaPage); ++row) {
      rowName(row, name);
      textAt(grid.columns[row], grid.headingLine, name);
    }
    for (int column = 0; column < fields.columnCount; ++column)
      textAt(grid.nameColumn, grid.firstLine + column * grid.linePitch,
             areaFieldLabel(fields.columns[column], grid.columns[0] - grid.nameColumn - 1).c_str());
  } else {
    textAt(grid.nameColumn, grid.headingLine, fields.rowWord);
    for (int column = 0; column < fields.columnCount; ++column) {
      int room = (column + 1 < fields.columnCount ? grid.columns[column + 1] : lastColumnEnd) - grid.columns[column] - 1;
      textAt(grid.columns[column], grid.headingLine, areaFieldLabel(fields.columns[column], room).c_str());
    }
    for (int shown = 0; shown < grid.rowsShown && drawing.shownAreaTop + shown < areaGridRows(drawing.shownAreaPage); ++shown) {
      rowName(drawing.shownAreaTop + shown, name);
      textAt(grid.nameColumn, grid.firstLine + shown * grid.linePitch, name);
    }
    if (areaGridRows(drawing.shownAreaPage) > grid.rowsShown) {  // which keys of how many
      char range[40], last[recordLabelSize];
      int bottom = drawing.shownAreaTop + grid.rowsShown - 1 < areaGridRows(drawing.shownAreaPage) ? drawing.shownAreaTop + grid.rowsShown - 1 : areaGridRows(drawing.shownAreaPage) - 1;
      rowName(drawing.shownAreaTop, name);
      rowName(bottom, last);
      std::snprintf(range, sizeof range, "%s-%s  PgUp PgDn", name, last);
      textAt(78 - int(std::strlen(range)), grid.headingLine, range);
    }
  }
  for (int column = 0; column < fields.columnCount; ++column)
    for (int row = 0; row < areaGridRows(drawing.shownAreaPage); ++row) drawValue(fields.singleCount + column, row, false);
}

}  // namespace

const char* areaPageTitle(EditPage page) { return placeOf(page).title; }
bool areaGridTurned(EditPage page) { return placeOf(page).grid.turned; }
int areaRowsShown(EditPage page) { return placeOf(page).grid.rowsShown; }

void drawAreaPage(EditPage page, int topRow, const char* helpLine) {
  drawing.shownAreaPage = page;
  drawing.shownAreaTop = topRow;
  const PagePlace& place = placeOf(page);
  grClearDevice();
  fullScreen();
  grSetColor(15);
  grSetLineStyle(solidLine, normalWidth);
  int right = drawing.screenViewport.right - drawing.screenViewport.left, bottom = drawing.screenViewport.bottom - drawing.screenViewport.top;
  grMoveTo(0, 0);
  grLineTo(right, 0);
  grLineTo(right, bottom);
  grLineTo(0, bottom);
  grLineTo(0, 0);
  grSetTextStyle(defaultFont, horizontalText, 2);
  textAt(2, 0.5, place.title);
  grSetTextStyle(defaultFont, horizontalText, 1);
  grLine(0, lineY(2.5), right, lineY(2.5));
  grLine(0, lineY(promptLine - 1), right, lineY(promptLine - 1));
  if (place.dividerColumn) grLine(columnX(place.dividerColumn), lineY(2.5), columnX(place.dividerColumn), lineY(promptLine - 1));

  const AreaPageFields& fields = pageFields(page);
  for (int item = 0; item < fields.singleCount; ++item) {
    if (!areaFieldHasRow(page, fields.singles[item], 0)) continue;  // a value the model has not
    char label[32];
    std::snprintf(label, sizeof label, "%s:", fields.singles[item].label);
    textAt(place.singles[item].labelColumn, place.singles[item].line, label);
    drawValue(item, 0, false);
  }
  drawGrid();
  // In the middle of the help line's band, where the compare mark's text stands.
  int helpTop = screenHeightPart(helpBandTop);
  grMoveTo(columnX(promptColumn), helpTop + (bottom - helpTop + 1 - textHeight) / 2);
  grOutText(helpLine);
}

void highlightAreaField(int item, int row) {
  drawValue(item, row, true);
  const AreaField& field = areaItemField(drawing.shownAreaPage, item);
  char prompt[80];
  if (editedAreaSize(field.area) == 0) {  // a record the model has not (the D-10's patch on an MT-32)
    std::snprintf(prompt, sizeof prompt, "The %s has no %s area: nothing here to edit", modelName(),
                  editedMemoryArea(field.area).name);
  } else if (!areaFieldHasRow(drawing.shownAreaPage, field, row)) {
    std::snprintf(prompt, sizeof prompt, "The %s's %s has no %s", modelName(), editedMemoryArea(field.area).name,
                  areaFieldName(field).c_str());
  } else if (isGridItem(drawing.shownAreaPage, item)) {
    char heading[areaRowHeadingSize];
    areaRowHeading(drawing.shownAreaPage, row, heading);
    std::snprintf(prompt, sizeof prompt, "%s %s ", heading, areaFieldPrompt(field));
  } else {
    std::snprintf(prompt, sizeof prompt, "%s ", areaFieldPrompt(field));
  }
  showAreaPrompt(prompt);
}

void unhighlightAreaField(int item, int row) { drawValue(item, row, false); }

void showAreaPrompt(const char* text) {
  clearPromptLine();
  grSetColor(15);
  grOutText(text);
}

int areaPromptColumnsLeft() { return (columnX(promptColumn + promptColumns) - grGetX()) / cellWidth; }

bool areaFieldAt(int x, int y, int* item, int* row) {
  x -= drawing.screenViewport.left;
  y -= drawing.screenViewport.top;
  const AreaPageFields& fields = pageFields(drawing.shownAreaPage);
  for (int i = 0; i < areaItemCount(drawing.shownAreaPage); ++i) {
    const AreaField& field = areaItemField(drawing.shownAreaPage, i);
    int rows = isGridItem(drawing.shownAreaPage, i) ? areaGridRows(drawing.shownAreaPage) : 1;
    for (int r = 0; r < rows; ++r) {
      int left, top;
      if (!areaFieldHasRow(drawing.shownAreaPage, field, r) || !valuePlace(i, r, &left, &top)) continue;
      if (x >= left && x <= left + barWidth(field) && y >= barTop(top) && y <= barBottom(top)) {
        *item = i;
        *row = r;
        return true;
      }
    }
  }
  return false;
}

bool areaValuePosition(int item, int row, int* x, int* y) {
  if (!areaFieldHasRow(drawing.shownAreaPage, areaItemField(drawing.shownAreaPage, item), row) || !valuePlace(item, row, x, y)) return false;
  *x += drawing.screenViewport.left;
  *y += drawing.screenViewport.top;
  return true;
}
