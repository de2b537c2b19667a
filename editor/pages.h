#pragma once
// The editing pages: which one is shown, which field is selected on it, and
// drawing the page again from the voice's bytes.
#include "fields/area_fields.h"
#include "fields/field_tables.h"

// The tone's pages, then one for each AreaPage in its order.
enum EditPage { overviewPage, partialPage, commonPage, patchEditPage, rhythmEditPage, partsEditPage };

struct PageState {
  EditPage page = overviewPage;
  PartialField field = 0;       // selected on the partial pages
  CommonField commonField = 0;  // selected on the common page
  // On the patch, rhythm setup and parts pages: the field selected (item of
  // areaItemField), its grid row, and the first grid row shown.
  int areaItem[areaPageCount] = {};
  int areaRow[areaPageCount] = {};
  int areaTop[areaPageCount] = {};
  bool operator==(const PageState&) const = default;
};

void showOverview();
void showPartialPage(int partial);  // partial becomes the partial being edited
void showCommonPage();
void showAreaPage(AreaPage page);
bool onAreaPage();              // the page shown is one of the area pages
AreaPage areaPageShown();       // which, when onAreaPage()
// The areas a page edits, into areas (two at most): one, or the parts' timbres and the system.
int areasOfPage(AreaPage page, EditedArea* areas);
// The field selected on the area page shown, and its row.
const AreaField& selectedAreaField();
int selectedAreaRow();
// Selects an item and row of the area page shown, scrolling its grid to show the row.
void selectAreaField(int item, int row);
void redrawCurrentPage();
// Selects a field of the page shown (a partial field, or a common one on the
// common page): the old one's highlight off, the new one's on.
void selectField(int field);
