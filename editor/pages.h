#pragma once
// The editing pages: which one is shown, which field is selected on it, and
// drawing the page again from the voice's bytes.
#include "fields/field_tables.h"

enum EditPage { overviewPage, partialPage, commonPage };

struct PageState {
  EditPage page = overviewPage;
  PartialField field = 0;       // selected on the partial pages
  CommonField commonField = 0;  // selected on the common page
  // Where the selection stood before the last extended key, to take its highlight off.
  PartialField previousField = 0;
  CommonField previousCommonField = 0;
};
extern PageState pageState;

void resetPageState();  // the overview, the first field of each page

void showOverview();
void showPartialPage(int partial);  // partial becomes the partial being edited
void showCommonPage();
void redrawCurrentPage();
