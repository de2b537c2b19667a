/*
 * Puts a short text over whatever is on screen, holds it and then restores what lay beneath,
 * keeping the caller waiting meanwhile. Link results pass through showLinkResult to
 * showLinkMessage, which takes the boxed path when graphics are active and the bottom text line
 * otherwise. Installing showLinkResult in sayLinkResult sends results raised elsewhere down the
 * same path.
 */
#include "screens/link_notices.h"

#include <cstring>
#include <memory>
#include <new>

#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/timing.h"

namespace {

constexpr unsigned linkMessageMs = 1500;

// An attribute holds the background in its high four bits and the text colour in its low four:
// 0x1F is background 1, colour 15.
void putCell(const TextCell& cell) {
  conTextBackground(cell.attribute >> 4);
  conTextColor(cell.attribute & 0x0F);
  conPutChar(cell.character);
}

// The bottom line of the text screen, cell by cell, and back.
void showOnBottomLine(const char* text) {
  int column = 1, row = 1;
  conCursor(&column, &row);
  TextCell saved[consoleColumns];
  const TextCell* bottom = conCells() + (consoleRows - 1) * consoleColumns;
  std::memcpy(saved, bottom, sizeof saved);

  // A one-line window at the bottom; its last column is left alone, since
  // writing there would scroll the line away.
  conWindow(1, consoleRows, consoleColumns, consoleRows);
  conTextBackground(0);
  conTextColor(15);
  // Once the text ends, the pointer stays on the terminator and blanks fill the line; a text
  // longer than consoleColumns - 1 is cut.
  for (int x = 1; x < consoleColumns; ++x) conPutChar(*text ? static_cast<unsigned char>(*text++) : ' ');
  delayMs(linkMessageMs);

  // The last cell first: writing it scrolls the line, and the rest follows.
  conGotoXY(consoleColumns, 1);
  putCell(saved[consoleColumns - 1]);
  for (int x = 0; x < consoleColumns - 1; ++x) putCell(saved[x]);
  // conGotoXY counts from the window's corner, so the full window must return before the saved row
  // means a row of the screen again.
  conWindow(1, 1, consoleColumns, consoleRows);
  conGotoXY(column, row);
}

}  // namespace

void showCentredBox(const char* text, int width, int height, unsigned ms, void (*during)()) {
  ViewportSettings viewport;
  grGetViewport(&viewport);
  int oldX = grGetX(), oldY = grGetY(), oldColour = grGetColor();
  grSetViewport(0, 0, grMaxX(), grMaxY(), true);
  int x0 = (grMaxX() + 1) / 2 - width / 2;
  int y0 = (grMaxY() + 1) / 2 - height / 2;
  unsigned size = grImageSize(x0, y0, x0 + width, y0 + height);
  // A size of 0 or a failed allocation leaves this null; then there is no box, no wait and no call
  // of during, as the screen could not be put back.
  std::unique_ptr<uint8_t[]> saved(size ? new (std::nothrow) uint8_t[size] : nullptr);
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
    // Time spent in during counts towards ms: 400 of 1500 leaves 1100, while 2000 leaves 0 instead
    // of wrapping the unsigned difference.
    delayMs(spent < ms ? static_cast<unsigned>(ms - spent) : 0);
    grPutImage(x0, y0, saved.get(), copyPut);
  }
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
  if (result != linkStopped && *linkNotice(result)) showLinkMessage(linkNotice(result));
}

void showLinkResultsAsTheyCome() { sayLinkResult = showLinkResult; }
