#pragma once
// What an edit changed on the patch, rhythm setup and parts pages: every
// field whose value differs between an area's kept and working bytes.
#include <string>
#include <vector>

#include "fields/area_fields.h"

// One entry a field and row, in the page's order: the singles, then the
// grid row by row ("Upper", "C#2", "Part 3").
std::vector<std::string> areaDifferenceEntries(EditPage page);
