/*
 * Puts short notices on the screen, holds them for a set time and then puts back what they
 * covered. A link result goes from showLinkResult, which turns it into text, to showLinkMessage,
 * which picks a centred box when graphics are active and the bottom of the text screen when not.
 * Both ways follow the same order: save the covered cells or pixels, draw, wait, restore. The
 * caller is held up for the whole time, also when a result arrives through the sayLinkResult hook.
 */
#include "screens/link_notices.h"

#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/timing.h"

namespace {

constexpr unsigned linkMessageMs = 1500;

// Splits the attribute into its halves: 0x1F gives background 1 and text colour 15. The character
// goes to the cursor's place, so consecutive calls fill a row from left to right.
void putCell(const TextCell& cell) {
  conTextBackground(cell.attribute >> 4);
  conTextColor(cell.attribute & 0x0F);
  conPutChar(cell.character);
}

}  // namespace

std::vector<std::string> noticeLines(const std::string& text, std::size_t width) {
  if (text.size() <= width) return {text};
  // The search includes index width itself, so a first line that fills the width exactly still
  // breaks at the space after it. At width 10, "port lost again" breaks at index 9 into "port
  // lost" and "again". A space in the first half of the line is passed over and the text is cut at
  // width, with no character dropped.
  std::size_t cut = text.rfind(' ', width);
  if (cut == std::string::npos || cut < width / 2) cut = width;
  std::string rest = text.substr(cut + (text[cut] == ' '));
  return {text.substr(0, cut), rest.substr(0, width)};
}

namespace {

// The bottom line of the text screen (the two last for a long text), cell by cell, and back.
void showOnBottomLine(const char* text) {
  int column = 1, row = 1;
  conCursor(&column, &row);
  std::vector<std::string> lines = noticeLines(text, consoleColumns - 1);
  int first = consoleRows - static_cast<int>(lines.size()) + 1;
  // Two rows are enough because noticeLines returns at most two lines.
  TextCell saved[2 * consoleColumns];
  const TextCell* bottom = conCells() + (first - 1) * consoleColumns;
  std::memcpy(saved, bottom, lines.size() * consoleColumns * sizeof(TextCell));

  // A window over those lines; the last column of the last is left alone,
  // since writing there would scroll the line away.
  conWindow(1, first, consoleColumns, consoleRows);
  conTextBackground(0);
  conTextColor(15);
  for (std::size_t line = 0; line < lines.size(); ++line) {
    conGotoXY(1, static_cast<int>(line) + 1);
    // Blanks fill the rest of the row, so nothing of the old text shows beside the notice.
    for (int x = 1; x < consoleColumns; ++x)
      conPutChar(x <= static_cast<int>(lines[line].size()) ? static_cast<unsigned char>(lines[line][x - 1]) : ' ');
  }
  delayMs(linkMessageMs);

  for (std::size_t line = 0; line < lines.size(); ++line) {
    // Each line in a window of its own, its last cell first: writing it
    // scrolls the line, and the rest follows.
    const TextCell* cells = saved + line * consoleColumns;
    int screenRow = first + static_cast<int>(line);
    conWindow(1, screenRow, consoleColumns, screenRow);
    conGotoXY(consoleColumns, 1);
    putCell(cells[consoleColumns - 1]);
    for (int x = 0; x < consoleColumns - 1; ++x) putCell(cells[x]);
  }
  // The full window comes back before the cursor does, since conGotoXY counts from the window's
  // corner.
  conWindow(1, 1, consoleColumns, consoleRows);
  conGotoXY(column, row);
}

}  // namespace

void showCentredBox(const char* text, int width, int height, unsigned ms, const std::function<void()>& during) {
  ViewportSettings viewport;
  grGetViewport(&viewport);
  int oldX = grGetX(), oldY = grGetY(), oldColour = grGetColor();
  // The box is centred on the whole screen, so its coordinates must not be shifted or clipped by
  // the caller's viewport.
  grSetViewport(0, 0, grMaxX(), grMaxY(), true);
  int x0 = (grMaxX() + 1) / 2 - width / 2;
  int y0 = (grMaxY() + 1) / 2 - height / 2;
  unsigned size = grImageSize(x0, y0, x0 + width, y0 + height);
  std::unique_ptr<uint8_t[]> saved(size ? new (std::nothrow) uint8_t[size] : nullptr);
  // Without a saved copy the box could not be taken away again, so nothing is drawn, and during is
  // not run either.
  if (saved) {
    grGetImage(x0, y0, x0 + width, y0 + height, saved.get());
    grSetFillStyle(solidFill, 0);
    grBar(x0, y0, x0 + width, y0 + height);
    grSetColor(15);
    grMoveTo(x0, y0);
    grLineTo(x0, y0 + height);
    grLineTo(x0 + width, y0 + height);
    grLineTo(x0 + width, y0);
    grLineTo(x0, y0);
    grMoveTo(x0 + noticeBoxMargin, y0 + noticeBoxMargin);
    grOutText(text);
    uint64_t shownAt = monotonicMs();
    if (during) during();
    uint64_t spent = monotonicMs() - shownAt;
    // The time spent in during counts towards ms: of 1500, a call taking 400 leaves 1100 to wait,
    // and one taking longer than ms leaves none.
    delayMs(spent < ms ? static_cast<unsigned>(ms - spent) : 0);
    grPutImage(x0, y0, saved.get(), copyPut);
  }
  // The viewport is restored before the position, because the saved position is relative to it.
  grSetViewport(viewport.left, viewport.top, viewport.right, viewport.bottom, viewport.clip);
  grSetColor(oldColour);
  grMoveTo(oldX, oldY);
}

void showNoticeBox(const char* text, unsigned ms) {
  showCentredBox(text, grTextWidth(text) + 2 * noticeBoxMargin, noticeBoxHeight, ms);
}

void showLinkMessage(const char* text) {
  if (!grActive()) {
    showOnBottomLine(text);
    return;
  }
  showNoticeBox(text, linkMessageMs);
}

void showLinkResult(LinkResult result) {
  std::string notice = linkNotice(result);  // before it is noted: a one-way link's first notice says more
  noteLinkResultSaid(result);
  // A stopped exchange is noted like the others but never shown.
  if (result != linkStopped && !notice.empty()) showLinkMessage(notice.c_str());
}

void showLinkResultsAsTheyCome() { sayLinkResult = showLinkResult; }
