#include "editor/pages.h"

#include "fields/area_page_rows.h"
#include "screens/area_pages.h"
#include "screens/common_page.h"
#include "screens/overview_page.h"
#include "screens/partial_page.h"
#include "voice/voice_image.h"
#include "voice/voice_session.h"

PageState pageState;

void resetPageState() { pageState = PageState{}; }

void showOverview() {
  drawOverview();
  pageState.page = overviewPage;
}

void showPartialPage(int partial) {
  voiceSession.currentPartial = partial;
  drawPartialPage(partial);
  highlightPartialField(pageState.field);
  pageState.page = partialPage;
}

void showCommonPage() {
  drawCommonPage();
  highlightCommonField(pageState.commonField);
  pageState.page = commonPage;
}

void showAreaPage(AreaPage page) {
  pageState.page = EditPage(int(patchEditPage) + int(page));
  drawAreaPage(page, pageState.areaTop[page]);
  highlightAreaField(pageState.areaItem[page], selectedAreaRow());
}

bool onAreaPage() { return pageState.page >= patchEditPage; }

AreaPage areaPageShown() { return AreaPage(pageState.page - patchEditPage); }

int areasOfPage(AreaPage page, EditedArea* areas) {
  const AreaPageRow& row = areaPageRows[page];
  for (int i = 0; i < row.areaCount; ++i) areas[i] = row.areas[i];
  return row.areaCount;
}

const AreaField& selectedAreaField() { return areaItemField(areaPageShown(), pageState.areaItem[areaPageShown()]); }

int selectedAreaRow() {
  AreaPage page = areaPageShown();
  return isGridItem(page, pageState.areaItem[page]) ? pageState.areaRow[page] : 0;
}

void selectAreaField(int item, int row) {
  AreaPage page = areaPageShown();
  unhighlightAreaField(pageState.areaItem[page], selectedAreaRow());
  pageState.areaItem[page] = item;
  if (isGridItem(page, item)) pageState.areaRow[page] = row;
  int shown = areaRowsShown(page), top = pageState.areaTop[page];
  if (isGridItem(page, item) && (row < top || row >= top + shown)) {
    pageState.areaTop[page] = row / shown * shown;
    showAreaPage(page);
    return;
  }
  highlightAreaField(item, selectedAreaRow());
}

void redrawCurrentPage() {
  if (onAreaPage()) {
    showAreaPage(areaPageShown());
  } else if (pageState.page == commonPage) {
    showCommonPage();
  } else if (pageState.page == partialPage) {
    showPartialPage(voiceSession.currentPartial);
  } else {
    drawOverview();
  }
}

void selectField(int field) {
  if (pageState.page == partialPage) {
    unhighlightPartialField(pageState.field);
    pageState.field = field;
    highlightPartialField(field);
  } else if (pageState.page == commonPage) {
    unhighlightCommonField(pageState.commonField);
    pageState.commonField = field;
    highlightCommonField(field);
  }
}
