/*
 * Runs a keyboard-driven list over the library, holding one page of rows at a time. showLibrary
 * opens the host, then loops on keys: filter changes go through refilter and cursor keys through
 * moveCursor, and both use fetchPage when other rows are needed, which asks the host, bounds the
 * cursor and redraws. The remaining handlers index the page with that bounded cursor, after
 * checking that it has rows.
 */
#include "operations/library_screen.h"

#include <algorithm>
#include <cstdio>

#include "operations/librarian_grid.h"
#include "platform/key_codes.h"
#include "platform/keyboard.h"
#include "voice/instrument_model.h"
#include "voice/kept_voice.h"
#include "voice/library_records.h"
#include "voice/link_result.h"
#include "voice/tone_temporary_sending.h"
#include "voice/voice_data_set.h"
#include "voice/voice_image.h"
#include "voice/voice_session.h"

LibraryScreenState libraryScreenState;

namespace {

const char screenTitle[] = "Library";
const char screenFooter[] = "Enter Take  F2 Kind  F3 Model  F4 Favourites  F5 Mark  F6 Sources";
const char importHint[] = "Import a collection with: tessaline --import FOLDER";
enum { filterLine = librarianFirstLine, ruleLine, firstRowLine, pageRows = librarianLastLine - firstRowLine + 1 };
const unsigned char favouriteMark = '*';

// The kind and model filters are kept as row numbers so that a key can step through them;
// fetchPage turns them into the words of the query, with "" for -1.
struct LibraryScreen {
  LibraryRowQuery query;
  std::vector<LibraryRow> rows;  // the page shown, and one more when there are more
  int cursor = 0;                // on the page
  int model = -1;                // the model filter: a row of instrumentModels, -1 for all
  int kind = -1;                 // the kind filter: a row of libraryKinds, -1 for all
};

std::string rowText(const LibraryRow& row) {
  char text[librarianLineWidth + 1];
  // The mark and the fixed columns take 62 characters with their blanks, so the tags start there
  // and are cut at the line's width. Each precision, as in %-16.16s, cuts a long text so that the
  // columns stay aligned.
  std::snprintf(text, sizeof text, "%c %-16.16s %-12.12s %-6.6s %-22.22s %s", row.favourite ? favouriteMark : ' ',
                row.name.c_str(), row.kind.c_str(), row.model.c_str(), row.from.c_str(), row.tags.c_str());
  return text;
}

std::string filterText(const LibraryScreen& screen) {
  std::string text = "Name: " + screen.query.text + "_   Kind: " + (screen.kind < 0 ? "all" : libraryKinds[screen.kind].word) +
                     "   Model: " + (screen.model < 0 ? "all" : instrumentModels[screen.model].shownName);
  if (screen.query.favouritesOnly) text += "   Favourites";
  return text;
}

void drawRows(const LibraryScreen& screen) {
  putLibrarianLine(filterLine, filterText(screen).c_str());
  for (int line = 0; line < pageRows; ++line) {
    // Lines past the last row are written blank, which clears what a longer page left there. The
    // loop ends at pageRows, so the extra row is not drawn.
    bool shown = line < static_cast<int>(screen.rows.size());
    putLibrarianLine(firstRowLine + line, shown ? rowText(screen.rows[line]).c_str() : "", shown && line == screen.cursor);
  }
}

void fetchPage(LibraryScreen* screen) {
  screen->query.kind = screen->kind < 0 ? "" : libraryKinds[screen->kind].word;
  screen->query.model = screen->model < 0 ? "" : instrumentModels[screen->model].shownName;
  screen->query.limit = pageRows + 1;  // one more tells whether a page follows
  std::string problem;
  screen->rows = libraryScreenState.host->rows(screen->query, &problem);
  // Keeps the cursor on a row that is shown: with 5 rows a cursor of 17 becomes 4, and with none
  // it is 0. The extra row is left out of the count, so it cannot be selected.
  screen->cursor = std::min(screen->cursor, std::max(0, std::min<int>(screen->rows.size(), pageRows) - 1));
  drawRows(*screen);
  // The failure is tested first because a failed search also comes back without rows.
  if (!problem.empty()) showStatus(("The library cannot be searched: " + problem).c_str());
  else if (screen->rows.empty()) showStatus(screen->query.offset > 0 ? "No more entries" : "No entry found");
  else showStatus(screen->rows.size() > pageRows ? "PgDn: more entries" : "");
}

// The filter's page from its start, as a filter changes.
void refilter(LibraryScreen* screen) {
  // The old offset counted rows of another result; kept, it could skip past all the new matches.
  screen->query.offset = 0;
  screen->cursor = 0;
  fetchPage(screen);
}

// A step inside the page just redraws; a step over its edge moves the offset by a page and
// fetches. The offset starts at 0 and moves by pageRows, so it stays a multiple of it. Scan codes
// that match no case only redraw.
void moveCursor(LibraryScreen* screen, int scan) {
  int shown = std::min<int>(screen->rows.size(), pageRows);
  if (scan == upScan && screen->cursor > 0) {
    --screen->cursor;
  } else if (scan == upScan && screen->query.offset > 0) {
    screen->query.offset -= pageRows;
    // Going up over the top lands on the last row of the page before.
    screen->cursor = pageRows - 1;
    fetchPage(screen);
    return;
  } else if (scan == downScan && screen->cursor + 1 < shown) {
    ++screen->cursor;
  } else if ((scan == downScan || scan == pageDownScan) && static_cast<int>(screen->rows.size()) > pageRows) {
    // Reached when the extra row was fetched, so the next page has at least one entry to show.
    screen->query.offset += pageRows;
    screen->cursor = 0;
    fetchPage(screen);
    return;
  } else if (scan == pageUpScan && screen->query.offset > 0) {
    // The cursor keeps its row on the page before.
    screen->query.offset = std::max(0, screen->query.offset - pageRows);
    fetchPage(screen);
    return;
  }
  drawRows(*screen);
}

void markFavourite(LibraryScreen* screen) {
  if (screen->rows.empty()) return;
  LibraryRow& row = screen->rows[screen->cursor];
  std::string problem;
  // The row's flag flips after the host has accepted the change, so the mark on the screen follows
  // the library. The page is not fetched again: with the favourites filter on, an entry just
  // unmarked stays listed until the next fetch.
  if (!libraryScreenState.host->markFavourite(row.id, !row.favourite, &problem)) {
    showStatus(("Not marked: " + problem).c_str());
    return;
  }
  row.favourite = !row.favourite;
  drawRows(*screen);
  showStatus(("'" + row.name + "' " + (row.favourite ? "marked favourite" : "no longer a favourite")).c_str());
}

void listSources(LibraryScreen* screen) {
  if (screen->rows.empty()) return;
  const LibraryRow& row = screen->rows[screen->cursor];
  drawLibrarianPanel(("Names and sources of '" + row.name + "'").c_str(), "Esc Back");
  std::vector<std::string> lines = libraryScreenState.host->sources(row.id);
  const int room = librarianLastLine - librarianFirstLine + 1;
  for (int line = 0; line < room && line < static_cast<int>(lines.size()); ++line)
    putLibrarianLine(librarianFirstLine + line, lines[line].c_str());
  // With room for 20 lines and 23 given, the status reads "and 3 more".
  if (static_cast<int>(lines.size()) > room) showStatus(("and " + std::to_string(lines.size() - room) + " more").c_str());
  while (readKeyCode() != escapeKey) {}
  // The list was drawn over the panel, so title, footer, rule and rows are all put back, from the
  // page still held and without a new search.
  drawLibrarianPanel(screenTitle, screenFooter);
  drawLibrarianRule(ruleLine);
  drawRows(*screen);
  showStatus("");
}

// A tone becomes the working voice as a tone of the tone memory does: the
// header of a Get reply, sent to the tone temporary area.
bool takeEntry(const LibraryScreen& screen) {
  if (screen.rows.empty()) return false;
  const LibraryRow& row = screen.rows[screen.cursor];
  if (libraryKindNamed(row.kind) != libraryTone) {
    showStatus(("Not yet: a " + row.kind + " is taken from its file").c_str());
    return false;
  }
  int count = std::min<int>(row.bytes.size(), toneDataSize);
  // MIDI data bytes carry seven bits, hence the mask. The header and completeDataSet follow once
  // the data is in place, and the voice is kept before it is sent, so it is the working voice
  // whatever the sending reports.
  for (int i = 0; i < count; ++i) voiceSession.workingVoice[commonBlockOffset + i] = row.bytes[i] & 0x7F;
  editedToneHeader(voiceSession.workingVoice);
  completeDataSet(voiceSession.workingVoice);
  keepVoice(voiceSession.workingVoice, "'" + row.name + "' of the library");
  saySendResult(sendVoice(voiceSession.workingVoice));
  return true;
}

// Steps from -1 through the rows and back to -1: with 3 rows the fourth press shows all again.
int nextRow(int row, int count) { return row + 1 < count ? row + 1 : -1; }

}  // namespace

bool showLibrary() {
  drawLibrarianPanel(screenTitle, screenFooter);
  std::string problem;
  // The null test has to come first, as open is called through host.
  if (!libraryScreenState.host || !libraryScreenState.host->open(&problem)) {
    if (!libraryScreenState.host) problem = "No library in this session";
    putLibrarianLine(librarianFirstLine, problem.c_str());
    putLibrarianLine(librarianFirstLine + 2, importHint);
    showStatus("");
    for (;;) {
      int key = readKeyCode();
      if (key == escapeKey || key == tabKey) return key == tabKey;
      // Takes the second code of an extended key as well, so that it is not read next as a key of
      // its own.
      if (key == extendedPrefix && keyWaiting()) readKeyCode();
    }
  }
  LibraryScreen screen;
  drawLibrarianRule(ruleLine);
  refilter(&screen);
  for (;;) {
    int key = readKeyCode();
    if (key == extendedPrefix) {
      // A prefix with nothing behind it is dropped; reading on would block and take the next key
      // for a scan code.
      if (!keyWaiting()) continue;
      int scan = readKeyCode();
      if (scan == f2Scan) screen.kind = nextRow(screen.kind, libraryKindCount);
      else if (scan == f3Scan) screen.model = nextRow(screen.model, instrumentModelCount);
      else if (scan == f4Scan) screen.query.favouritesOnly = !screen.query.favouritesOnly;
      else if (scan == f5Scan) markFavourite(&screen);
      else if (scan == f6Scan) listSources(&screen);
      else moveCursor(&screen, scan);
      if (scan == f2Scan || scan == f3Scan || scan == f4Scan) refilter(&screen);
    } else if (key == escapeKey || key == tabKey) {
      return key == tabKey;
    } else if (key == enterKey) {
      // When nothing was taken, for want of rows or because the entry is no tone, the screen stays
      // open.
      if (takeEntry(screen)) return false;
    } else if (key == backspaceKey) {
      if (!screen.query.text.empty()) screen.query.text.pop_back();
      // Runs for an empty text too, so Backspace then leads back to the first page.
      refilter(&screen);
    } else if (key >= ' ' && key < 0x7F && screen.query.text.size() < 24) {
      // Reached for printable ASCII while the text is under 24 characters; a 25th is ignored.
      screen.query.text += static_cast<char>(key);
      refilter(&screen);
    }
  }
}
