#pragma once
// The editor's pages, one row a page: what the page edits (the tone, or
// which of the instrument's areas), what its record is called, where
// Memorize stores it, what Space plays and how its help line is laid out.
// Whatever works on a set of pages (a command row, a help word) names the
// set through these rows, so a new page is a row here and its bit follows.
#include <cstdint>

#include "voice/edited_areas.h"
#include "voice/memory_areas.h"

// In the order of pageRows: the tone's pages, then the pages of areas.
enum EditPage : uint8_t { overviewPage, partialPage, commonPage, patchPage, rhythmPage, partsPage, editPageCount };

// A set of pages, a bit a page in the order of EditPage.
using PageSet = uint16_t;
constexpr PageSet pageBit(EditPage page) { return PageSet(1u << page); }
static_assert(editPageCount <= 16, "a PageSet has a bit for every page");

// What of the tone a tone page edits; the pages of areas edit the tone only
// through a part's tone reference.
enum PageEdits : uint8_t {
  editsWholeTone,   // the overview
  editsOnePartial,  // the partial page: the partial shown (voiceSession.currentPartial)
  editsToneCommon,  // the common page
  editsAreas,       // the areas of the row
};

// How Memorize stores the page's record.
enum PageStore : uint8_t {
  storeToneTemporary,  // the tone into the tone temporary area, read back to check it
  storeInSlot,         // the record into the memory slot typed (A11 ... B88)
  storePartInSlot,     // the selected part's record into the slot typed; the last part has none
  storeWholeMemory,    // over all of the memory, asked Y/N: the memory holds one record
};

// What Space plays on the page.
enum PagePlay : uint8_t {
  playTestNote,  // the test note on, or off again
  playRowKey,    // the selected row's key on the rhythm part's channel
  playRowPart,   // the middle key on the selected part's channel
};

// How the page's help line is laid out: the words of the command rows that
// work on the page (editor/commands.cpp), the keys' words first.
enum PageHelp : uint8_t {
  noHelpLine,      // the page has no band for one (the common page: its prompt line stands there)
  helpPlain,       // "F5=Com Copy/Get/..."
  helpAltCommands, // "F8=Parts Alt: Get/Memorize/..."
};

enum { pageAreasMost = 2 };

struct AreaPageFields;  // fields/area_fields.h
extern const AreaPageFields patchPageFields, rhythmPageFields, partsPageFields;

struct PageRow {
  EditPage page;           // its own place in pageRows
  PageEdits edits;
  EditedArea areas[pageAreasMost];
  int areaCount;           // 0 on the tone's pages
  const AreaPageFields* fields;  // the fields of a page of areas; nullptr on the tone's pages
  const char* recordNoun;  // "Save the patch as (.syx)"
  const char* singlesWhere;  // where a list of differences says the singles stand
  PageStore store;
  MemoryAreaId storeArea;
  PagePlay play;
  PageHelp help;
};

inline constexpr PageRow pageRows[editPageCount] = {
    // page       edits            areas                          fields              noun            singles   store               stored in               Space         help line
    {overviewPage, editsWholeTone, {}, 0, nullptr, "tone", nullptr, storeToneTemporary, toneTemporaryArea, playTestNote, helpPlain},
    {partialPage, editsOnePartial, {}, 0, nullptr, "tone", nullptr, storeToneTemporary, toneTemporaryArea, playTestNote, helpPlain},
    {commonPage, editsToneCommon, {}, 0, nullptr, "tone", nullptr, storeToneTemporary, toneTemporaryArea, playTestNote, noHelpLine},
    {patchPage, editsAreas, {editedPatch}, 1, &patchPageFields, "patch", "Patch", storeInSlot, patchMemoryArea, playTestNote,
     helpAltCommands},
    {rhythmPage, editsAreas, {editedRhythmSetup}, 1, &rhythmPageFields, "rhythm setup", nullptr, storeWholeMemory,
     rhythmSetupMemoryArea, playRowKey, helpAltCommands},
    {partsPage, editsAreas, {editedTimbres, editedSystem}, 2, &partsPageFields, "parts", "System", storePartInSlot,
     timbreMemoryArea, playRowPart, helpAltCommands},
};

constexpr bool pageRowsInOrder() {
  for (int page = 0; page < editPageCount; ++page)
    if (pageRows[page].page != page) return false;
  return true;
}
static_assert(pageRowsInOrder(), "pageRows stand in the order of EditPage");

constexpr bool isAreaPage(EditPage page) { return pageRows[page].areaCount > 0; }

// The pages whose rows answer yes.
constexpr PageSet pagesWhere(bool (*test)(const PageRow& row)) {
  PageSet pages = 0;
  for (const PageRow& row : pageRows)
    if (test(row)) pages |= pageBit(row.page);
  return pages;
}

inline constexpr PageSet everyPage = pagesWhere([](const PageRow&) { return true; });
inline constexpr PageSet tonePages = pagesWhere([](const PageRow& row) { return row.areaCount == 0; });
inline constexpr PageSet areaPages = pagesWhere([](const PageRow& row) { return row.areaCount > 0; });
// Where Space plays the selected row's note rather than the test note.
inline constexpr PageSet rowPlayingPages = pagesWhere([](const PageRow& row) { return row.play != playTestNote; });
