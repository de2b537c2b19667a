#pragma once
// The editor's state, owned by the key loop.
#include "fields/field_tables.h"

enum EditPage { overviewPage, partialPage, commonPage };

extern EditPage editPage;
extern PartialField currentField;      // 0..57
extern CommonField currentCommonField; // 0..7
extern PartialField previousField;
extern CommonField previousCommonField;
extern bool running;
