#include "operations/source_browser.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "operations/text_box.h"
#include "operations/voice_files.h"
#include "platform/console.h"
#include "platform/dos_files.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "voice/instrument_exchange.h"
#include "voice/send_hooks.h"

SourceEntry sourceList[sourceEntryCount];
int lastEntry = 0;

namespace {

enum { frameLeft = 10, frameRight = 70, titleColumn = 22, footerColumn = 21, firstEntryRow = 5, lastGridRow = 20 };
enum { columnWidth = 15, firstEntryColumn = 13, entryWidth = 8, columnsPerRow = 4 };

const char instrumentEntry[] = "< D-10 >";
const int dividerColumns[] = {25, 40, 55};

std::string sourceFile[sourceEntryCount];  // the real file name of each entry

void drawRow(int row, unsigned char left, unsigned char fill, unsigned char divider, unsigned char right) {
  drawFrameRow(row, frameLeft, frameRight, left, fill, right);
  if (divider == fill) return;
  for (int column : dividerColumns) {
    conGotoXY(column, row);
    conPutChar(divider);
  }
}

void drawFrame() {
  drawRow(2, doubleTopLeft, doubleHorizontal, doubleHorizontal, doubleTopRight);
  drawRow(3, doubleVertical, ' ', ' ', doubleVertical);
  conGotoXY(titleColumn, 3);
  conPuts("Select D-10 or Voice File for Editing");
  drawRow(4, doubleSingleLeftTee, singleHorizontal, singleDownTee, doubleSingleRightTee);
  for (int row = firstEntryRow; row <= lastGridRow; ++row) drawRow(row, doubleVertical, ' ', singleVertical, doubleVertical);
  drawRow(21, doubleLeftTee, doubleHorizontal, doubleUpTee, doubleRightTee);
  drawRow(22, doubleVertical, ' ', ' ', doubleVertical);
  conGotoXY(footerColumn, 22);
  conPuts("PgUp/PgDn = Previous/Next page of Files");
  drawRow(23, doubleBottomLeft, doubleHorizontal, doubleHorizontal, doubleBottomRight);
}

// The name as listed: up to its first ".", at most 8 characters; control
// characters, which would move the cursor, show as "?".
void setEntry(int e, const std::string& fileName) {
  std::size_t i = 0;
  for (; i < entryWidth && i < fileName.size() && fileName[i] != '.'; ++i) {
    unsigned char c = static_cast<unsigned char>(fileName[i]);
    sourceList[e][i] = c < ' ' || c == 0x7F ? '?' : static_cast<char>(c);
  }
  sourceList[e][i] = '\0';
  sourceFile[e] = fileName;
}

void buildList() {
  std::snprintf(sourceList[0], sourceEntrySize, "%s", instrumentEntry);
  sourceFile[0] = instrumentEntry;
  lastEntry = 0;
  for (const std::string& name : dosFindFiles(voiceFileExtension)) {
    if (lastEntry >= sourceEntryCount - 1) break;  // files beyond the 255th are not listed
    setEntry(++lastEntry, name);
  }
  // Sorted as shown, byte by byte; equal shown names keep a fixed order by their real names.
  std::vector<int> order;
  for (int e = 1; e <= lastEntry; ++e) order.push_back(e);
  std::sort(order.begin(), order.end(), [](int a, int b) {
    int byShown = std::strcmp(sourceList[a], sourceList[b]);
    return byShown != 0 ? byShown < 0 : sourceFile[a] < sourceFile[b];
  });
  std::vector<std::string> names;
  for (int e : order) names.push_back(sourceFile[e]);
  for (int e = 1; e <= lastEntry; ++e) setEntry(e, names[e - 1]);
  for (int e = lastEntry + 1; e < sourceEntryCount; ++e) {
    std::snprintf(sourceList[e], sourceEntrySize, "        ");
    sourceFile[e].clear();
  }
}

void placeCursor(int e) {
  conGotoXY((e % columnsPerRow) * columnWidth + firstEntryColumn, (e % entriesPerPage) / columnsPerRow + firstEntryRow);
}

void drawPage(int page) {
  for (int e = page * entriesPerPage; e < (page + 1) * entriesPerPage; ++e) drawBrowserEntry(sourceList, e);
}

}  // namespace

void drawBrowserEntry(const SourceEntry* list, int e) {
  placeCursor(e);
  conPrintf("%-8s", list[e]);
}

void highlightBrowserEntry(const SourceEntry* list, int e) {
  placeCursor(e);
  putHighlighted(list[e]);
}

int browseVoiceSources(char* fileName) {
  buildList();
  conWindow(1, 1, consoleColumns, consoleRows);
  conClear();
  drawFrame();
  for (int e = 0; e <= lastEntry && e < entriesPerPage; ++e) drawBrowserEntry(sourceList, e);
  int p = 0, s = 0;
  auto entry = [&] { return entriesPerPage * p + s; };
  highlightBrowserEntry(sourceList, 0);
  for (;;) {
    int key = readKeyCode();
    if (key == enterKey || key == spaceKey) {
      std::snprintf(fileName, fileNameSize, "%s", sourceFile[entry()].c_str());
      return entry();
    }
    if (key == escapeKey) return -1;
    if (key != extendedPrefix || !keyWaiting()) continue;
    int scan = readKeyCode();
    int column = s % columnsPerRow;
    if (scan == leftScan || scan == rightScan || scan == upScan || scan == downScan) {
      drawBrowserEntry(sourceList, entry());
      if (scan == leftScan) {
        s = column > 0 ? s - 1 : s + 3;
        if (entry() > lastEntry) s = lastEntry % entriesPerPage;
      } else if (scan == rightScan) {
        s = column == 3 ? s - 3 : s + 1;
        if (entry() > lastEntry) s = s - lastEntry % columnsPerRow - 1;
      } else if (scan == upScan) {
        s -= columnsPerRow;
        if (s < 0) s += entriesPerPage;
        while (entry() > lastEntry) s -= columnsPerRow;
      } else {
        s += columnsPerRow;
        if (s > entriesPerPage - 1 || entry() > lastEntry) s -= entriesPerPage;
        while (s < 0) s += columnsPerRow;
      }
    } else if (scan == pageUpScan && p > 0) {
      --p;
      drawPage(p);
    } else if (scan == pageDownScan && p < browserPageCount - 1 && entriesPerPage * (p + 1) <= lastEntry) {
      ++p;
      drawPage(p);
      while (entry() > lastEntry) s -= columnsPerRow;
      // A last page shorter than the cursor's column: its last entry.
      if (s < 0) s = lastEntry % entriesPerPage;
    } else {
      continue;
    }
    highlightBrowserEntry(sourceList, entry());
  }
}

int chooseVoiceSource(VoiceImage image) {
  useNormalColours();
  char fileName[fileNameSize];
  int chosen = browseVoiceSources(fileName);
  if (chosen == 0) {
    requestVoice();
  } else if (chosen > 0) {
    readVoiceFile(fileName, image);
    sendVoice();
  }
  return chosen;
}
