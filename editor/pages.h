#pragma once
// The editing pages: which one is shown, which field is selected on it, and
// drawing the page again from the voice's bytes.
#include "fields/field_tables.h"

enum EditPage { overviewPage, partialPage, commonPage };

struct PageState {
  EditPage page = overviewPage;
  PartialField field = 0;       // selected on the partial pages
  CommonField commonField = 0;  // selected on the common page
};
extern PageState pageState;

void resetPageState();  // the overview, the first field of each page

void showOverview();
void showPartialPage(int partial);  // partial becomes the partial being edited
void showCommonPage();
void redrawCurrentPage();
// Selects a field of the page shown (a partial field, or a common one on the
// common page): the old one's highlight off, the new one's on.
void selectField(int field);
