#pragma once
// The records of the patch, rhythm setup and parts pages kept beyond the
// temporary areas: memorized in the instrument's memory and read back, or
// saved to and loaded from a one-record .syx file.
#include <cstdint>
#include <string>
#include <vector>

#include "fields/area_fields.h"
#include "fields/page_rows.h"
#include "voice/link_result.h"

// A slot's name typed ("A11" ... "B88" in either case, blanks around it) as
// its record in memory (patch or timbre memory: 0 ... 127), or -1.
int parseMemorySlot(const MemoryArea& memory, const char* text);

// Memorize: the page's record into the memory its row names, as
// storeRecords stores it (read back and checked): the patch into patch
// memory slot, a part's timbre (parts 1 ... 8) into timbre memory slot, or
// the rhythm setup over the rhythm setup memory (slot unused); linkNotStored
// when the instrument holds something else.
LinkResult memorizePageRecord(EditPage page, int part, int slot);

// The page's areas as the instrument's own data sets (device 10h): one record.
std::vector<uint8_t> areaPageFile(EditPage page);
// Takes a file's data sets into the page's working areas when they hold every
// byte of them; otherwise false with the reason and nothing changed.
bool takeAreaPageFile(EditPage page, const std::vector<uint8_t>& file, std::string* reason);
