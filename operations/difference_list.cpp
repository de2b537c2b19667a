/*
 * Compares two voice images parameter by parameter, turns each difference into a text entry and
 * pages the entries on a framed text screen. differenceEntries walks the field tables, formats
 * both values and leaves the layout to differenceEntryText, which marks a two-line entry with a
 * newline. pageStarts and drawPage count that newline as a second row, so all of them must agree
 * on it. showDifferenceList works out the page starts once, then redraws when a key turns the
 * page.
 */
#include "operations/difference_list.h"

#include <cstdio>
#include <cstring>

#include "fields/field_tables.h"
#include "fields/value_format.h"
#include "operations/text_box.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/keyboard.h"

namespace {

enum { frameLeft = 2, frameRight = 79, titleRow = 3, firstListRow = 5, lastListRow = 20, footerRow = 22 };
// Sixteen rows of 74 columns: text runs from column 4 to 77, with one blank column inside each
// side of the frame at 2 and 79.
enum { listColumn = 4, listWidth = 74, listRows = lastListRow - firstListRow + 1 };
enum { whereWidth = 8, labelWidth = 29, beforeWidth = 10, valueIndent = whereWidth + 1 };
enum { escKey = 27, pageUpScan = 73, pageDownScan = 81 };

const char footer[] = "PgUp/PgDn = Previous/Next page   Esc = Back to the page";

// The bytes (or, for a partial switch, the bit) a parameter of the records holds.
bool parameterDiffers(const uint8_t* a, const uint8_t* b, const RecordParameter& parameter) {
  // Partial switches share a byte, so comparing that byte whole would report one changed switch
  // under the others too.
  if (parameter.bit >= 0) return parameterValue(a, parameter) != parameterValue(b, parameter);
  return std::memcmp(a + parameter.offset, b + parameter.offset, parameter.size) != 0;
}

}  // namespace

// "P1 TVA   Level1:    ...     3 ->   4": the arrow in one column as long
// as the values fit beside the label; longer values go on a line below.
std::string differenceEntryText(const char* where, const char* label, const char* before, const char* after) {
  while (*label == ' ') ++label;
  char line[2 * valueTextSize + 2 * fieldLabelSize];
  // The columns up to and including the arrow take 8 + 1 + 29 + 1 + 10 + 4 = 53 characters, which
  // leaves 21 of the 74 for the new value. A before value longer than 10 pushes the arrow right.
  std::snprintf(line, sizeof line, "%-*s %-*s %*s -> %s", int(whereWidth), where, int(labelWidth), label,
                int(beforeWidth), before, after);
  if (std::strlen(line) <= listWidth) return line;
  char values[2 * valueTextSize + 8];
  std::snprintf(line, sizeof line, "%-*s %s", int(whereWidth), where, label);
  // The indent of 9, the where column and its space, sets the values under the label.
  std::snprintf(values, sizeof values, "%*s%s -> %s", int(valueIndent), "", before, after);
  return std::string(line) + "\n" + values;
}

namespace {

int entryRows(const std::string& entry) { return entry.find('\n') == std::string::npos ? 1 : 2; }

// The first entry of each page; an entry never straddles two pages.
std::vector<int> pageStarts(const std::vector<std::string>& entries) {
  // Page 0 exists even for an empty list, so the viewer has a valid page to draw.
  std::vector<int> starts = {0};
  int rows = 0;
  for (int e = 0; e < int(entries.size()); ++e) {
    // With 15 rows used, a two-line entry would make 17, over the 16 there are, so it opens the
    // next page and the last row stays blank.
    if (rows + entryRows(entries[e]) > listRows) {
      starts.push_back(e);
      rows = 0;
    }
    rows += entryRows(entries[e]);
  }
  return starts;
}

// A row of text, cut to the list's width.
void putListRow(int row, const std::string& text) {
  conGotoXY(listColumn, row);
  // The cast keeps CP437 characters above 127 from turning negative where char is signed. Nothing
  // is padded here, so drawPage blanks the rows first.
  for (int i = 0; i < int(text.size()) && i < listWidth; ++i) conPutChar(static_cast<unsigned char>(text[i]));
}

// The title centred, cut to the frame's inside when a file's name is long.
void drawFrame(const char* origin) {
  // Converted before it is measured: a CP437 character is one byte, so size() counts screen
  // columns and the cut below cannot split a UTF-8 sequence.
  std::string title = "Differences from " + utf8ToCp437(origin, '?');
  if (int(title.size()) > listWidth) title.resize(listWidth);
  drawFrameRow(2, frameLeft, frameRight, doubleTopLeft, doubleHorizontal, doubleTopRight);
  drawFrameRow(titleRow, frameLeft, frameRight, doubleVertical, ' ', doubleVertical);
  conGotoXY((frameLeft + frameRight + 1 - int(title.size())) / 2, titleRow);
  conPuts(title.c_str());
  drawFrameRow(4, frameLeft, frameRight, doubleSingleLeftTee, singleHorizontal, doubleSingleRightTee);
  for (int row = firstListRow; row <= lastListRow; ++row)
    drawFrameRow(row, frameLeft, frameRight, doubleVertical, ' ', doubleVertical);
  drawFrameRow(21, frameLeft, frameRight, doubleLeftTee, doubleHorizontal, doubleRightTee);
  drawFrameRow(footerRow, frameLeft, frameRight, doubleVertical, ' ', doubleVertical);
  conGotoXY(listColumn, footerRow);
  conPuts(footer);
  drawFrameRow(23, frameLeft, frameRight, doubleBottomLeft, doubleHorizontal, doubleBottomRight);
}

void drawPage(const std::vector<std::string>& entries, const std::vector<int>& starts, int page) {
  for (int row = firstListRow; row <= lastListRow; ++row) {
    conGotoXY(listColumn, row);
    putRepeated(' ', listWidth);
  }
  if (entries.empty()) {
    putListRow(firstListRow, "No differences");
    return;
  }
  int end = page + 1 < int(starts.size()) ? starts[page + 1] : int(entries.size());
  int row = firstListRow;
  for (int e = starts[page]; e < end; ++e) {
    std::size_t split = entries[e].find('\n');
    putListRow(row++, entries[e].substr(0, split));
    if (split != std::string::npos) putListRow(row++, entries[e].substr(split + 1));
  }
  char pageText[24];
  std::snprintf(pageText, sizeof pageText, "Page %d of %d", page + 1, int(starts.size()));
  // Ends at column 77 like the list: "Page 1 of 3" has 11 characters and starts at 79 - 1 - 11 =
  // 67.
  conGotoXY(frameRight - 1 - int(std::strlen(pageText)), footerRow);
  conPuts(pageText);
}

}  // namespace

std::vector<std::string> differenceEntries(const VoiceImage kept, const VoiceImage working) {
  std::vector<std::string> entries;
  char before[valueTextSize], after[valueTextSize];
  // In the order of the pages: the common page's, then each partial page's.
  for (CommonField field = 0; field < commonFieldCount; ++field) {
    const RecordParameter& parameter = commonFieldParameter(field);
    const uint8_t *a = kept + commonBlockOffset, *b = working + commonBlockOffset;
    if (!parameterDiffers(a, b, parameter)) continue;
    parameterText(before, a, parameter);
    parameterText(after, b, parameter);
    entries.push_back(differenceEntryText("Common", parameter.name, before, after));
  }
  for (int partial = 0; partial < partialCount; ++partial) {
    for (PartialField field = 0; field < partialFieldCount; ++field) {
      const RecordParameter& parameter = partialFieldParameter(field);
      const uint8_t *a = kept + partialImageOffset(partial, 0), *b = working + partialImageOffset(partial, 0);
      if (!parameterDiffers(a, b, parameter)) continue;
      parameterText(before, a, parameter);
      parameterText(after, b, parameter);
      char where[whereWidth + 1];
      // The buffer cuts this to 8 characters, so at most 5 of the section name follow "P1 ".
      std::snprintf(where, sizeof where, "P%d %s", partial + 1, partialSectionName(field));
      entries.push_back(differenceEntryText(where, parameter.name, before, after));
    }
  }
  return entries;
}

void showDifferences(const char* origin, const VoiceImage kept, const VoiceImage working) {
  showDifferenceList(origin, differenceEntries(kept, working));
}

void showDifferenceList(const char* origin, const std::vector<std::string>& entries) {
  std::vector<int> starts = pageStarts(entries);
  useNormalColours();
  conWindow(1, 1, consoleColumns, consoleRows);
  conClear();
  drawFrame(origin);
  int page = 0;
  drawPage(entries, starts, page);
  for (;;) {
    int key = readKeyCode();
    if (key == escKey) return;
    if (key != 0 || !keyWaiting()) continue;
    int scan = readKeyCode();
    if (scan == pageUpScan && page > 0) {
      drawPage(entries, starts, --page);
    } else if (scan == pageDownScan && page + 1 < int(starts.size())) {
      drawPage(entries, starts, ++page);
    }
  }
}
