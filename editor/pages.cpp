/*
 * Turns requests about the page shown into the functions that draw and highlight its kind:
 * pageRows says what a page edits, and pageWork holds the functions for that. The selection lives
 * in session.pageState, kept apart for partial fields, common fields and each page of areas, so it
 * is still there when a page comes back. Partial, common and area pages finish drawing by
 * highlighting the stored selection, so state has to be set before the draw. A page of areas
 * selects through selectAreaField, as it needs a row too.
 */
#include "editor/pages.h"

#include "editor/commands.h"
#include "editor/editor_session.h"
#include "screens/area_pages.h"
#include "screens/common_page.h"
#include "screens/overview_page.h"
#include "screens/partial_page.h"
#include "voice/voice_image.h"
#include "voice/voice_session.h"

namespace {

void drawWholeTone() { drawOverview(pageHelpLine(pageShown())); }

void drawPartialShown() {
  drawPartialPage(voiceSession.currentPartial, pageHelpLine(pageShown()));
  highlightPartialField(session.pageState.field);
}

void drawCommonShown() {
  drawCommonPage();
  highlightCommonField(session.pageState.commonField);
}

void drawAreasShown() {
  EditPage page = pageShown();
  drawAreaPage(page, session.pageState.areaTop[page], pageHelpLine(page));
  highlightAreaField(session.pageState.areaItem[page], selectedAreaRow());
}

// The old highlight goes off while pageState still names the old field; once that is overwritten,
// nothing here knows which one to clear.
void selectPartialField(int field) {
  unhighlightPartialField(session.pageState.field);
  session.pageState.field = field;
  highlightPartialField(field);
}

void selectCommonField(int field) {
  unhighlightCommonField(session.pageState.commonField);
  session.pageState.commonField = field;
  highlightCommonField(field);
}

// selectField calls its pointer without a null test, so pages without a single field number need a
// function here, not nullptr.
void selectNothing(int) {}

void showCommonSwitches() {
  // The loop takes the highlight off the selected field too when it is a switch, so it is put back
  // afterwards.
  for (CommonField field = firstSwitchField; field <= lastSwitchField; ++field) unhighlightCommonField(field);
  highlightCommonField(session.pageState.commonField);
}

// How the editor draws and selects on a page, by what the page edits.
struct PageWork {
  PageEdits edits;
  void (*draw)();              // the whole page, its selection highlighted
  void (*select)(int field);   // selectField
  void (*showSwitches)();      // after the partial switches changed; nullptr where none show
};

constexpr PageWork pageWork[] = {
    {editsWholeTone, drawWholeTone, selectNothing, drawWholeTone},
    {editsOnePartial, drawPartialShown, selectPartialField, drawPartialSwitchStrip},
    {editsToneCommon, drawCommonShown, selectCommonField, showCommonSwitches},
    {editsAreas, drawAreasShown, selectNothing, nullptr},
};

constexpr bool pageWorkInOrder() {
  for (int edits = 0; edits < int(sizeof pageWork / sizeof pageWork[0]); ++edits)
    if (pageWork[edits].edits != edits) return false;
  return true;
}
static_assert(pageWorkInOrder(), "pageWork stands in the order of PageEdits");

const PageWork& workOfPageShown() { return pageWork[pageRows[pageShown()].edits]; }

}  // namespace

EditPage pageShown() { return session.pageState.page; }

void showPage(EditPage page) {
  session.pageState.page = page;
  workOfPageShown().draw();
}

// The partial is set first because drawPartialShown reads it.
void showPartialPage(int partial) {
  voiceSession.currentPartial = partial;
  showPage(partialPage);
}

int areasOfPage(EditPage page, EditedArea* areas) {
  const PageRow& row = pageRows[page];
  for (int i = 0; i < row.areaCount; ++i) areas[i] = row.areas[i];
  return row.areaCount;
}

const AreaField& selectedAreaField() { return areaItemField(pageShown(), session.pageState.areaItem[pageShown()]); }

int selectedAreaRow() {
  EditPage page = pageShown();
  return isGridItem(page, session.pageState.areaItem[page]) ? session.pageState.areaRow[page] : 0;
}

void selectAreaField(int item, int row) {
  EditPage page = pageShown();
  // Has to come before the item and row are stored, since it reads the old ones from pageState.
  unhighlightAreaField(session.pageState.areaItem[page], selectedAreaRow());
  session.pageState.areaItem[page] = item;
  if (isGridItem(page, item)) session.pageState.areaRow[page] = row;
  int shown = areaRowsShown(page), top = session.pageState.areaTop[page];
  if (isGridItem(page, item) && (row < top || row >= top + shown)) {
    // Scrolls by whole screenfuls: with 10 rows shown, row 23 gives 23 / 10 * 10 = 20 as the top.
    // showPage then highlights the new selection itself, hence the return.
    session.pageState.areaTop[page] = row / shown * shown;
    showPage(page);
    return;
  }
  highlightAreaField(item, selectedAreaRow());
}

void redrawCurrentPage() { workOfPageShown().draw(); }

void selectField(int field) { workOfPageShown().select(field); }

void showPartialSwitches() {
  if (const auto show = workOfPageShown().showSwitches) show();
}
