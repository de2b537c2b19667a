#pragma once
// The editing pages: which one is shown, which field is selected on it, and
// drawing the page again from the voice's bytes. What each page is stands in
// its row (fields/page_rows.h); how the editor draws a page and selects on it
// goes by what the page edits.
#include "fields/area_fields.h"
#include "fields/field_tables.h"
#include "fields/page_rows.h"

struct PageState {
  EditPage page = overviewPage;
  PartialField field = 0;       // selected on the partial pages
  CommonField commonField = 0;  // selected on the common page
  // On the pages of areas: the field selected (item of areaItemField), its
  // grid row, and the first grid row shown.
  int areaItem[editPageCount] = {};
  int areaRow[editPageCount] = {};
  int areaTop[editPageCount] = {};
  bool operator==(const PageState&) const = default;
};

EditPage pageShown();
// The page becomes the one shown: drawn, its selection highlighted.
void showPage(EditPage page);
void showPartialPage(int partial);  // partial becomes the partial being edited
// The areas a page edits, into areas (two at most): one, or the parts' timbres and the system.
int areasOfPage(EditPage page, EditedArea* areas);
// The field selected on the page of areas shown, and its row.
const AreaField& selectedAreaField();
int selectedAreaRow();
// Selects an item and row of the page of areas shown, scrolling its grid to show the row.
void selectAreaField(int item, int row);
void redrawCurrentPage();
// Selects a field of the page shown (a partial field, or a common one on the
// common page): the old one's highlight off, the new one's on.
void selectField(int field);
// The page shown after the partial switches changed: what of it shows them drawn again.
void showPartialSwitches();
