#pragma once
// What each of the patch, rhythm setup and parts pages is, one row a page:
// the areas it edits, what its record is called, where Memorize stores it,
// what Space plays and its help line. The pages' commands read the row; a
// new page of this kind is a row here, its fields in area_fields.cpp and its
// places on the screen.
#include <cstdint>

#include "fields/area_fields.h"
#include "voice/memory_areas.h"

// How Memorize stores the page's record.
enum PageStore : uint8_t {
  storeInSlot,       // the record into the memory slot typed (A11 ... B88)
  storePartInSlot,   // the selected part's record into the slot typed; the last part has none
  storeWholeMemory,  // over all of the memory, asked Y/N: the memory holds one record
};

// What Space plays on the page.
enum PagePlay : uint8_t {
  playTestNote,  // the test note on, or off again, as on the tone pages
  playRowKey,    // the selected row's key on the rhythm part's channel
  playRowPart,   // the middle key on the selected part's channel
};

enum { pageAreasMost = 2 };

struct AreaPageRow {
  const char* recordNoun;  // "Save the patch as (.syx)"
  EditedArea areas[pageAreasMost];
  int areaCount;
  const char* singlesWhere;  // where a list of differences says the singles stand
  PageStore store;
  MemoryAreaId storeArea;
  PagePlay play;
  const char* helpLine;
};
extern const AreaPageRow areaPageRows[areaPageCount];

// As the tone pages' help line says it: the function keys, then the Alt commands by their first letters.
extern const char areaHelpLine[];
