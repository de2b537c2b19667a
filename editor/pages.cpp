#include "editor/pages.h"

#include "screens/common_page.h"
#include "screens/overview_page.h"
#include "screens/partial_page.h"
#include "voice/voice_image.h"

PageState pageState;

void resetPageState() { pageState = PageState{}; }

void showOverview() {
  drawOverview();
  pageState.page = overviewPage;
}

void showPartialPage(int partial) {
  currentPartial = partial;
  drawPartialPage(partial);
  highlightPartialField(pageState.field);
  pageState.page = partialPage;
}

void showCommonPage() {
  drawCommonPage();
  highlightCommonField(pageState.commonField);
  pageState.page = commonPage;
}

void redrawCurrentPage() {
  if (pageState.page == commonPage) {
    showCommonPage();
  } else if (pageState.page == partialPage) {
    showPartialPage(currentPartial);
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
