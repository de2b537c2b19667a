/*
 * Fills the constant table of the three area pages, whose rows share one help line.
 */
#include "fields/area_page_rows.h"

const char areaHelpLine[] = "F6=Patch F7=Rhythm F8=Parts Alt: Get/Memorize/Save/Load/Print [ESC]=Main";

// The number after each area list must equal its length, 2 for parts.
const AreaPageRow areaPageRows[areaPageCount] = {
    {"patch", {editedPatch}, 1, "Patch", storeInSlot, patchMemoryArea, playTestNote, areaHelpLine},
    {"rhythm setup", {editedRhythmSetup}, 1, nullptr, storeWholeMemory, rhythmSetupMemoryArea, playRowKey, areaHelpLine},
    {"parts", {editedTimbres, editedSystem}, 2, "System", storePartInSlot, timbreMemoryArea, playRowPart, areaHelpLine},
};
