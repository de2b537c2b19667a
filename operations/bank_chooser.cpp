/*
 * Lists the current directory's .syx and .mid files in the librarian grid and lets the user pick
 * one by keyboard. bankFiles gathers and sorts the names once; chooseBankFile then keeps one index
 * into that list, from which page and cell follow by dividing by gridCells. Names are converted to
 * code page 437 for showing only, and the caller gets the name as it was found.
 */
#include "operations/bank_chooser.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "operations/librarian_grid.h"
#include "operations/voice_files.h"
#include "platform/cp437.h"
#include "platform/dos_files.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"

namespace {

const char chooserFooter[] = "Enter Load   PgUp/PgDn Previous/Next page of Files   Esc Back";

int caseBlindCompare(const std::string& a, const std::string& b) {
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    int x = std::tolower(static_cast<unsigned char>(a[i])), y = std::tolower(static_cast<unsigned char>(b[i]));
    if (x != y) return x - y;
  }
  // When one name begins the other, the shorter comes first: "bank" against "BANK2" gives 4 - 5 =
  // -1.
  return static_cast<int>(a.size()) - static_cast<int>(b.size());
}

std::vector<std::string> bankFiles() {
  std::vector<std::string> files = dosFindFiles(".syx");
  for (const std::string& name : dosFindFiles(".mid")) files.push_back(name);
  // Every file, sorted without regard to case; equal names by their bytes.
  std::sort(files.begin(), files.end(), [](const std::string& a, const std::string& b) {
    // Names that differ only in case compare as 0 here, so their bytes settle an order that
    // std::sort alone would not promise.
    int byLetters = caseBlindCompare(a, b);
    return byLetters != 0 ? byLetters < 0 : a < b;
  });
  return files;
}

// A name as the text screen shows it: its UTF-8 letters in code page 437.
std::string shownBankName(const std::string& name) { return utf8ToCp437(name, '?'); }

void drawPage(const std::vector<std::string>& files, int page, int chosen) {
  for (int cell = 0; cell < gridCells; ++cell) {
    // Cells past the last file are drawn empty, which wipes the names a fuller page left there.
    std::size_t at = static_cast<std::size_t>(page * gridCells + cell);
    drawGridCell(cell, at < files.size() ? shownBankName(files[at]).c_str() : "", static_cast<int>(at) == chosen);
  }
  showGridSelection(shownBankName(files[chosen]).c_str());
}

}  // namespace

bool chooseBankFile(const char* title, char* fileName, bool* noFiles) {
  std::vector<std::string> files = bankFiles();
  *noFiles = files.empty();
  if (files.empty()) return false;
  int last = static_cast<int>(files.size()) - 1;
  int chosen = 0;
  char fullTitle[80];
  std::snprintf(fullTitle, sizeof fullTitle, "%s (.syx or .mid)", title);
  drawLibrarianFrame(fullTitle, chooserFooter);
  drawPage(files, 0, chosen);
  showStatus("");
  for (;;) {
    int key = readKeyCode();
    if (key == enterKey || key == spaceKey) {
      std::snprintf(fileName, fileNameSize, "%s", files[chosen].c_str());
      return true;
    }
    if (key == escapeKey) return false;
    // Movement keys arrive as a prefix and a second code; a prefix with nothing waiting behind it
    // is dropped.
    if (key != extendedPrefix || !keyWaiting()) continue;
    int moved = moveInGrid(chosen, readKeyCode(), last + 1, stopsAtTheEnds);
    if (moved == chosen) continue;
    int previous = chosen;
    chosen = moved;
    // Within one page only the old and the new cell need drawing again.
    if (chosen / gridCells != previous / gridCells) {
      drawPage(files, chosen / gridCells, chosen);
    } else {
      drawGridCell(previous % gridCells, shownBankName(files[previous]).c_str(), false);
      drawGridCell(chosen % gridCells, shownBankName(files[chosen]).c_str(), true);
      showGridSelection(shownBankName(files[chosen]).c_str());
    }
  }
}
