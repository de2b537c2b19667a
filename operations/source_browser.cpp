/*
 * Lists the places a voice can come from in a paged text grid and loads the one chosen.
 * chooseVoiceSource drives it: browseVoiceSources rebuilds the list, runs the key loop and gives
 * back an entry number with a file name, and the caller then fetches from the instrument or reads
 * the file. List and page count are shared through operations.browser, which buildList has to fill
 * before anything is drawn. The two vectors there run in step, so one entry number serves both the
 * shown name and the real one.
 */
#include "operations/source_browser.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "operations/instrument_commands.h"
#include "operations/librarian_grid.h"
#include "operations/operations_session.h"
#include "operations/setup_screen.h"
#include "operations/text_box.h"
#include "operations/voice_files.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/dos_files.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "voice/instrument_model.h"
#include "voice/kept_voice.h"
#include "voice/tone_temporary_sending.h"
#include "voice/voice_data_set.h"

namespace {

enum { frameLeft = 10, frameRight = 70, titleColumn = 22, footerColumn = 21, setupFooterColumn = 14, firstEntryRow = 5, lastGridRow = 20 };
enum { bottomRow = 23 };
static_assert(int(entriesPerPage) == int(gridCells), "the browser's page is a page of the grid");
// Cells start at columns 13, 28, 43 and 58. Twelve letters from column 13 end at 24, just left of
// the divider at 25, and the fourth cell ends at 69, inside the frame's right side at 70.
constexpr TextGrid browserGrid = {13, firstEntryRow, 15};

const int dividerColumns[] = {25, 40, 55};

// The dividers are put over a row already filled, so a row without them passes the same character
// as fill and divider.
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
  conPuts((std::string("Select ") + modelName() + " or Voice File for Editing").c_str());
  drawRow(4, doubleSingleLeftTee, singleHorizontal, singleDownTee, doubleSingleRightTee);
  for (int row = firstEntryRow; row <= lastGridRow; ++row) drawRow(row, doubleVertical, ' ', singleVertical, doubleVertical);
  drawRow(21, doubleLeftTee, doubleHorizontal, doubleUpTee, doubleRightTee);
  drawRow(22, doubleVertical, ' ', ' ', doubleVertical);
  // The longer text starts further left to stay centred: 53 letters from column 14 end at 66, 39
  // from column 21 end at 59.
  conGotoXY(setupState.host ? setupFooterColumn : footerColumn, 22);
  conPuts(setupState.host ? "PgUp/PgDn = Previous/Next page of Files   F10 = Setup"
                           : "PgUp/PgDn = Previous/Next page of Files");
  drawRow(bottomRow, doubleBottomLeft, doubleHorizontal, doubleHorizontal, doubleBottomRight);
}

// "Page 2 of 16" in the bottom edge, at its right, when there is more than one page.
void drawPageNumber(int page) {
  // lastEntry is an index, not a count: 63 files and the instrument make one page (63 / 64 + 1),
  // 64 files make two.
  int pages = operations.browser.lastEntry / entriesPerPage + 1;
  if (pages == 1) return;
  // The edge is drawn afresh because the text is right-aligned: going from page 10 to page 9 it
  // starts one column later and would leave a letter of the old one.
  drawRow(bottomRow, doubleBottomLeft, doubleHorizontal, doubleHorizontal, doubleBottomRight);
  std::string text = " Page " + std::to_string(page + 1) + " of " + std::to_string(pages) + " ";
  conGotoXY(frameRight - 2 - static_cast<int>(text.size()), bottomRow);
  conPuts(text.c_str());
}

// Every voice file of the directory, sorted as shown, byte by byte; equal
// shown names keep a fixed order by their real names.
void buildList() {
  std::vector<std::pair<std::string, std::string>> files;
  for (const std::string& name : dosFindFiles(voiceFileExtension)) files.emplace_back(shownFileName(name), name);
  std::sort(files.begin(), files.end());
  const std::string instrumentEntry = std::string("< ") + modelName() + " >";
  operations.browser.sourceList.assign(1, instrumentEntry);
  operations.browser.sourceFile.assign(1, instrumentEntry);
  for (const auto& [shown, name] : files) {
    operations.browser.sourceList.push_back(shown);
    operations.browser.sourceFile.push_back(name);
  }
  // Entry 0 is the instrument, so the number of files is also the index of the last one.
  operations.browser.lastEntry = static_cast<int>(files.size());
}

void drawPage(int page) {
  // Runs over all 64 cells, past the list's end too, so a short last page wipes the names of the
  // page before.
  for (int e = page * entriesPerPage; e < (page + 1) * entriesPerPage; ++e) drawBrowserEntry(operations.browser.sourceList, e);
  drawPageNumber(page);
}

}  // namespace

std::string shownFileName(const std::string& fileName) {
  // Converted before it is cut, so entryWidth counts letters and not UTF-8 bytes. A name without a
  // "." is taken whole.
  std::string shown = utf8ToCp437(fileName.substr(0, fileName.find('.')), '?');
  if (shown.size() > entryWidth) shown.resize(entryWidth);
  return shown;
}

void drawBrowserEntry(const std::vector<std::string>& list, int e) {
  placeInGrid(browserGrid, e);
  conPrintf("%-*s", static_cast<int>(entryWidth), e < static_cast<int>(list.size()) ? list[e].c_str() : "");
}

// e must lie within the list, which is not checked here. Only the name's own letters are reversed;
// drawBrowserEntry over the same cell takes the highlight off.
void highlightBrowserEntry(const std::vector<std::string>& list, int e) {
  placeInGrid(browserGrid, e);
  putHighlighted(list[e].c_str());
}

int browseVoiceSources(char* fileName) {
  buildList();
  int entry = 0;
  auto drawBrowser = [&] {
    conWindow(1, 1, consoleColumns, consoleRows);
    conClear();
    drawFrame();
    drawPage(entry / entriesPerPage);
    highlightBrowserEntry(operations.browser.sourceList, entry);
  };
  drawBrowser();
  showStartNotice();
  for (;;) {
    int key = readKeyCode();
    if (key == enterKey || key == spaceKey) {
      std::snprintf(fileName, fileNameSize, "%s", operations.browser.sourceFile[entry].c_str());
      return entry;
    }
    if (key == escapeKey) return -1;
    if (key != extendedPrefix || !keyWaiting()) continue;
    int scan = readKeyCode();
    if (scan == f10Scan && setupState.host) {
      runSetupScreen();
      // The setup screen has drawn over the browser. The list is not rebuilt and entry is kept, so
      // the same page and highlight come back.
      drawBrowser();
      continue;
    }
    int moved = moveInGrid(entry, scan, operations.browser.lastEntry + 1, wrapsOnThePage);
    // An arrow stays on its page, so putting the old cell back in normal colours is enough. Other
    // keys count only when they land on another page, as from entry 10 to 74; a move within the
    // page is dropped before entry changes.
    if (scan == leftScan || scan == rightScan || scan == upScan || scan == downScan) {
      drawBrowserEntry(operations.browser.sourceList, entry);
    } else if (moved / entriesPerPage != entry / entriesPerPage) {
      drawPage(moved / entriesPerPage);
    } else {
      continue;
    }
    entry = moved;
    highlightBrowserEntry(operations.browser.sourceList, entry);
  }
}

// Esc gives -1, which passes both tests and is returned as it is. After a failed fetch the browser
// starts over, with the directory read again and the highlight on entry 0.
int chooseVoiceSource(VoiceImage image) {
  useNormalColours();
  char fileName[fileNameSize];
  for (;;) {
    int chosen = browseVoiceSources(fileName);
    if (chosen == 0 && !fetchVoice()) continue;  // its message has been shown: another choice
    if (chosen > 0) {
      if (readVoiceFile(fileName, image)) {
        keepVoiceFile(image, fileName);  // as the file holds it: a byte made 7-bit counts as a change
        sevenBitParameters(image + commonBlockOffset);
      }
      saySendResult(sendVoice(image));
    }
    return chosen;
  }
}
