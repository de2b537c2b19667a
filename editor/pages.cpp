#include "editor/pages.h"

#include "editor/editor_session.h"
#include "fields/area_page_rows.h"
#include "screens/area_pages.h"
#include "screens/common_page.h"
#include "screens/overview_page.h"
#include "screens/partial_page.h"
#include "voice/voice_image.h"
#include "voice/voice_session.h"

void showOverview() {
  drawOverview();
  session.pageState.page = overviewPage;
}

void showPartialPage(int partial) {
  voiceSession.currentPartial = partial;
  drawPartialPage(partial);
  highlightPartialField(session.pageState.field);
  session.pageState.page = partialPage;
}

void showCommonPage() {
  drawCommonPage();
  highlightCommonField(session.pageState.commonField);
  session.pageState.page = commonPage;
}

void showAreaPage(AreaPage page) {
  session.pageState.page = EditPage(int(patchEditPage) + int(page));
  drawAreaPage(page, session.pageState.areaTop[page]);
  highlightAreaField(session.pageState.areaItem[page], selectedAreaRow());
}

bool onAreaPage() { return session.pageState.page >= patchEditPage; }

AreaPage areaPageShown() { return AreaPage(session.pageState.page - patchEditPage); }

int areasOfPage(AreaPage page, EditedArea* areas) {
  const AreaPageRow& row = areaPageRows[page];
  for (int i = 0; i < row.areaCount; ++i) areas[i] = row.areas[i];
  return row.areaCount;
}

const AreaField& selectedAreaField() { return areaItemField(areaPageShown(), session.pageState.areaItem[areaPageShown()]); }

int selectedAreaRow() {
  AreaPage page = areaPageShown();
  return isGridItem(page, session.pageState.areaItem[page]) ? session.pageState.areaRow[page] : 0;
}

void selectAreaField(int item, int row) {
  AreaPage page = areaPageShown();
  unhighlightAreaField(session.pageState.areaItem[page], selectedAreaRow());
  session.pageState.areaItem[page] = item;
  if (isGridItem(page, item)) session.pageState.areaRow[page] = row;
  int shown = areaRowsShown(page), top = session.pageState.areaTop[page];
  if (isGridItem(page, item) && (row < top || row >= top + shown)) {
    session.pageState.areaTop[page] = row / shown * shown;
    showAreaPage(page);
    return;
  }
  highlightAreaField(item, selectedAreaRow());
}

void redrawCurrentPage() {
  if (onAreaPage()) {
    showAreaPage(areaPageShown());
  } else if (session.pageState.page == commonPage) {
    showCommonPage();
  } else if (session.pageState.page == partialPage) {
    showPartialPage(voiceSession.currentPartial);
  } else {
    drawOverview();
  }
}

void selectField(int field) {
  if (session.pageState.page == partialPage) {
    unhighlightPartialField(session.pageState.field);
    session.pageState.field = field;
    highlightPartialField(field);
  } else if (session.pageState.page == commonPage) {
    unhighlightCommonField(session.pageState.commonField);
    session.pageState.commonField = field;
    highlightCommonField(field);
  }
}
