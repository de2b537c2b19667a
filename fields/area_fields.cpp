/*
 * Describes the fields of the patch, rhythm setup and parts pages in tables, and turns a field and
 * a row into a byte offset, a value and its text. A page numbers its items with the single fields
 * first and the grid columns after them. Functions that take bytes expect the start of the whole
 * area the field belongs to, not of the row. Kind and prompt are looked up in the record map at
 * each use, because the model decides them; what a table stores is the fallback.
 */
#include "fields/area_fields.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "fields/value_format.h"
#include "fields/value_parsing.h"
#include "voice/record_name.h"

FieldsState fieldsState;

namespace {

// A field's prompt and kind are the record map's for the parameter at its offset (row 0's).
AreaField field(const char* label, EditedArea area, int offset, int rowStride, int rows = 0) {
  // Without a parameter at the offset the field still gets a place in its table, with an empty
  // prompt and a stand-by kind. The closing true is fromRecordMap, which makes later lookups ask
  // the map again.
  const RecordParameter* parameter = recordParameterAt(editedAreaId[area], offset);
  return {label,       parameter ? parameter->prompt : "", area, int16_t(offset), int16_t(rowStride),
          parameter ? parameter->kind : masterTuneKind, uint8_t(rows), true};
}

const AreaField patchSingles[] = {
    field("Key Mode", editedPatch, patchKeyModeOffset, 0),
    field("Split Point", editedPatch, patchSplitPointOffset, 0),
    field("Balance", editedPatch, patchBalanceOffset, 0),
    field("Patch Level", editedPatch, patchLevelOffset, 0),
    field("Reverb Mode", editedPatch, patchReverbModeOffset, 0),
    field("Reverb Time", editedPatch, patchReverbTimeOffset, 0),
    field("Reverb Level", editedPatch, patchReverbLevelOffset, 0),
    field("Name", editedPatch, patchNameOffset, 0),
};
// Row 0 the upper tone, row 1 the lower: the record keeps the lower's byte first.
const AreaField patchColumns[] = {
    field("Tone", editedPatch, patchUpperToneOffset, patchLowerToneOffset - patchUpperToneOffset),
    field("Key Shift", editedPatch, patchUpperKeyShiftOffset, -1),
    field("Fine Tune", editedPatch, patchUpperFineTuneOffset, -1),
    field("Bender Range", editedPatch, patchUpperBenderRangeOffset, -1),
    field("Assign Mode", editedPatch, patchUpperAssignModeOffset, -1),
    field("Reverb", editedPatch, patchUpperReverbOffset, -1),
};
const char* const patchRowNames[] = {"Upper", "Lower"};

const AreaField rhythmColumns[] = {
    field("Tone", editedRhythmSetup, rhythmToneOffset, eachRecord),
    field("Level", editedRhythmSetup, rhythmLevelOffset, eachRecord),
    field("Pan", editedRhythmSetup, rhythmPanOffset, eachRecord),
    field("Reverb", editedRhythmSetup, rhythmReverbOffset, eachRecord),
};

const AreaField partsSingles[] = {
    field("Master Tune", editedSystem, systemMasterTuneOffset, 0),
    field("Reverb", editedSystem, systemReverbModeOffset, 0),
    field("Time", editedSystem, systemReverbTimeOffset, 0),
    field("Level", editedSystem, systemReverbLevelOffset, 0),
};
// One grid row draws on two areas: the first six columns lie in the part's timbre record, the last
// four in the system, one byte a part. A caller therefore picks the bytes by field.area for each
// column. Pan has a row count of its own, so areaFieldHasRow refuses the rows after it.
const AreaField partsColumns[] = {
    field("Timbre", editedTimbres, timbreToneOffset, eachRecord),
    field("Shift", editedTimbres, timbreKeyShiftOffset, eachRecord),
    field("Fine", editedTimbres, timbreFineTuneOffset, eachRecord),
    field("Bend", editedTimbres, timbreBenderRangeOffset, eachRecord),
    field("Assign", editedTimbres, timbreAssignModeOffset, eachRecord),
    field("Reverb", editedTimbres, timbreReverbOffset, eachRecord),
    field("Chan", editedSystem, systemChannelOffset, 1),
    field("Reserve", editedSystem, systemReserveOffset, 1),
    field("Level", editedSystem, systemLevelOffset, 1),
    field("Pan", editedSystem, systemPanOffset, 1, systemPannedParts),
};
// A model that keeps each part's level and pan in the part's temporary
// record (bytes 8 and 9 after its timbre: the MT-32, the D-110), not in the
// system, the MT-32's master volume after the system's channels, and the
// D-110's current patch's name after its 23 bytes.
const AreaField partLevelSingles[] = {
    partsSingles[0], partsSingles[1], partsSingles[2], partsSingles[3],
    {"Volume", "Master Volume (0:100):", editedSystem, 22, 0, levelKind, 0, true},
    {"Patch", "Patch Name (10 chars):", editedSystem, 23, 0, nameKind, 0, true},  // a D-110's current patch
};
// Copies entries of partsColumns, so it must stay below that table: within a file, such tables are
// initialized in the order they are defined. Columns keep their positions, with only Level and Pan
// moved to the timbre record.
const AreaField partLevelColumns[] = {
    partsColumns[0], partsColumns[1], partsColumns[2], partsColumns[3], partsColumns[4], partsColumns[5],
    partsColumns[6], partsColumns[7],
    {"Level", "Level (0:100):", editedTimbres, 8, eachRecord, levelKind, 0, true},
    {"Pan", "Pan (0:14, 7 the centre):", editedTimbres, 9, eachRecord, panKind, 0, true},
};
// areaRowName indexes this by row without a check, so it needs a name for each of the reserveParts
// rows.
const char* const partRowNames[] = {"1", "2", "3", "4", "5", "6", "7", "8", "R"};

template <typename T, int n>
constexpr int countOf(const T (&)[n]) { return n; }

}  // namespace

const AreaPageFields patchPageFields = {patchSingles, countOf(patchSingles), patchColumns, countOf(patchColumns), 2,
                                        patchRowNames, nullptr};
// A fixed row count of 0 makes areaGridRows use the area's record count, and without row names
// areaRowName asks recordLabel.
const AreaPageFields rhythmPageFields = {nullptr, 0, rhythmColumns, countOf(rhythmColumns), 0, nullptr, "Key"};
const AreaPageFields partsPageFields = {partsSingles, countOf(partsSingles), partsColumns, countOf(partsColumns),
                                        reserveParts, partRowNames, "Part"};

// A const at namespace scope is private to its file unless declared extern first.
extern const AreaPageFields partLevelPageFields;
const AreaPageFields partLevelPageFields = {partLevelSingles, countOf(partLevelSingles), partLevelColumns,
                                            countOf(partLevelColumns), reserveParts, partRowNames, "Part"};

const AreaPageFields& pageFields(EditPage page) {
  // Decided anew at each call, so an item number holds only for the model it was taken under: item
  // 4 is the Timbre column after the four partsSingles, but Volume among the six partLevelSingles.
  bool levelsInParts = !recordParameterAt(systemArea, systemLevelOffset) && recordParameterAt(timbreTemporaryArea, 8);
  return page == partsPage && levelsInParts ? partLevelPageFields : *pageRows[page].fields;
}

ValueKind areaFieldKind(const AreaField& field) {
  const RecordParameter* parameter = field.fromRecordMap ? recordParameterAt(editedAreaId[field.area], field.offset) : nullptr;
  return parameter ? parameter->kind : field.kind;
}

const char* areaFieldPrompt(const AreaField& field) {
  const RecordParameter* parameter = field.fromRecordMap ? recordParameterAt(editedAreaId[field.area], field.offset) : nullptr;
  return parameter ? parameter->prompt : field.prompt;
}

const AreaField& areaItemField(EditPage page, int item) {
  const AreaPageFields& fields = pageFields(page);
  // On the patch page, with 8 single fields, item 9 is column 1, Key Shift.
  return item < fields.singleCount ? fields.singles[item] : fields.columns[item - fields.singleCount];
}

int areaItemCount(EditPage page) { return pageFields(page).singleCount + pageFields(page).columnCount; }

bool isGridItem(EditPage page, int item) { return item >= pageFields(page).singleCount; }

int areaGridRows(EditPage page) {
  const AreaPageFields& fields = pageFields(page);
  return fields.fixedRows ? fields.fixedRows : editedMemoryArea(fields.columns[0].area).recordCount;
}

bool areaFieldHasRow(EditPage page, const AreaField& field, int row) {
  // A stride of 0 marks a single field, which has row 0 only. Otherwise the field's own row count
  // goes before the page's.
  int rows = field.rowStride == 0 ? 1 : field.rows ? field.rows : areaGridRows(page);
  if (row < 0 || row >= rows) return false;
  // A value past the end of the model's record is not there (an MT-32's system has no part levels).
  int size = areaFieldKind(field) == toneKind ? 2 : areaFieldKind(field) == patchNameKind ? int(patchNameLength) : 1;
  // The whole value must fit: a tone takes two bytes, so its second one is tested as well.
  if (areaFieldOffset(field, row) + size > editedAreaSize(field.area)) return false;
  // Nor is one the model's map has no parameter for (a D-110 keeps no master volume).
  int inRecord = field.rowStride == eachRecord ? field.offset : areaFieldOffset(field, row);
  // The map describes one record, so a field repeated in each record is looked up at its offset
  // within it, while a field with a byte stride is looked up at the row's own byte.
  return !field.fromRecordMap || recordParameterAt(editedAreaId[field.area], inRecord);
}

// eachRecord is a marker, replaced here by the area's record stride. A stride may be negative: Key
// Shift on the patch page starts at the upper tone's byte with stride -1, so row 1, the lower
// tone, is one byte before it.
int areaFieldOffset(const AreaField& field, int row) {
  int stride = field.rowStride == eachRecord ? editedMemoryArea(field.area).recordStride : field.rowStride;
  return field.offset + row * stride;
}

void areaRowName(EditPage page, int row, char* name) {
  const AreaPageFields& fields = pageFields(page);
  if (fields.rowName) std::snprintf(name, recordLabelSize, "%s", fields.rowName[row]);
  else recordLabel(editedMemoryArea(fields.columns[0].area), row, name);
}

void areaRowHeading(EditPage page, int row, char* heading) {
  char name[recordLabelSize];
  areaRowName(page, row, name);
  const char* word = pageFields(page).rowWord;
  // Gives "Part R" with a row word and plain "Upper" without one.
  std::snprintf(heading, areaRowHeadingSize, "%s%s%s", word ? word : "", word ? " " : "", name);
}

int areaValue(const uint8_t* bytes, const AreaField& field, int row) {
  return codedValue(bytes + areaFieldOffset(field, row), areaFieldKind(field));
}

void setAreaValue(uint8_t* bytes, const AreaField& field, int row, int value) {
  setCodedValue(bytes + areaFieldOffset(field, row), areaFieldKind(field), value);
}

// Tells which bytes to send after the field changed, counted from the start of the area. Without a
// map parameter it is the single byte at the row.
void areaSentRun(const AreaField& field, int row, int* first, int* count) {
  *first = areaFieldOffset(field, row);
  *count = 1;
  const RecordParameter* parameter = recordParameterAt(editedAreaId[field.area], field.offset);  // row 0's, as the field's kind
  if (!parameter) return;
  *count = parameter->size;
  // The reserves go out together whichever part changed: the run starts at the parameter's offset
  // instead of the row's, and 9 parts of one byte make a count of 9.
  if (areaFieldKind(field) == reserveKind) *first = parameter->offset, *count = parameter->size * parameter->parts;  // all the parts'
}

// The part's own reserve is left out of the sum, so the result is the most it may hold, not what
// it could add. If the model's sum is 32 and the others hold 20, that is 12; others at or over the
// sum give 0, not a negative number.
int partialsFree(const uint8_t* system, int part) {
  int used = 0;
  for (int other = 0; other < reserveParts; ++other)
    if (other != part) used += system[systemReserveOffset + other];
  return used >= currentModel().partialReserveSum ? 0 : currentModel().partialReserveSum - used;
}

void areaValueText(char* buffer, const uint8_t* bytes, const AreaField& field, int row) {
  codedValueText(buffer, bytes + areaFieldOffset(field, row), areaFieldKind(field));
}

std::string areaRangeText(ValueKind kind) {
  // The kind's first and last texts, from the coding itself.
  auto shown = [kind](int first, int second = 0) {
    uint8_t at[2] = {uint8_t(first), uint8_t(second)};
    char text[valueTextSize];
    codedValueText(text, at, kind);
    return std::string(text);
  };
  auto tone = [](int group, int number) {
    char text[valueTextSize];
    toneReferenceText(text, group, number);
    return std::string(text);
  };
  const ValueKindRow coding = modelValueKind(kind);
  std::string low = shown(0), high = shown(coding.maximum), numbers = "0 ... " + std::to_string(coding.maximum);
  if (coding.form == nameForm) return std::to_string(int(coding.bytes)) + " characters";
  if (coding.form == toneForm) return tone(0, 0) + " ... " + tone(rhythmToneGroup, tonesPerGroup - 1);
  // The values count through the i tones, then the rhythm tones, then Off, so the last rhythm tone
  // is found back from Off: with 64 tones a group and Off at 127, its number is 127 - 64 - 1 = 62,
  // counted from 0.
  if (coding.form == rhythmToneForm)  // the i tones, the rhythm tones, Off
    return tone(memoryToneGroup, 0) + " ... " + tone(memoryToneGroup, tonesPerGroup - 1) + ", " + tone(rhythmToneGroup, 0) +
           " ... " + tone(rhythmToneGroup, coding.offValue - tonesPerGroup - 1) + " or " + high;
  if (coding.wordCount == 2) return low + " or " + high;
  if (coding.wordCount && coding.wordEntry != wordTyped) return low + " ... " + high + " or " + numbers;  // a name, or its number
  // Off sits just above the numbers, so the range stops one below it and Off is named apart: with
  // Off at 101, the range ends with the text of 100.
  if (coding.offValue >= 0) return low + " ... " + shown(coding.offValue - 1) + " or " + high;
  return low + " ... " + high;
}

// The table's label stands unless the model's name for the parameter differs from the D-10's. A
// name too long for room is cut to its first word, or to room characters if it has no blank. If
// the first word is still too long, the label returns: "Master Volume" becomes "Master" in a room
// of 6, but gives way to the label in 5.
std::string areaFieldLabel(const AreaField& field, int room) {
  const RecordParameter* own = field.fromRecordMap ? recordParameterAt(editedAreaId[field.area], field.offset) : nullptr;
  const RecordParameter* d10 = recordParameterIn(d10RecordMaps, editedAreaId[field.area], field.offset);
  if (!own || !d10 || std::strcmp(own->name, d10->name) == 0) return field.label;
  std::string name = own->name;
  if (int(name.size()) > room) name.erase(name.find(' ') == std::string::npos ? size_t(room) : name.find(' '));
  return name.size() <= size_t(room) ? name : std::string(field.label);
}

// Cuts the prompt at its range or colon and drops the blanks left over: "Pan (0:14, 7 the
// centre):" becomes "Pan". The prompt must contain one of the two characters, since erase throws
// when given npos.
std::string areaFieldName(const AreaField& field) {
  std::string name = areaFieldPrompt(field);
  name.erase(name.find_first_of("(:"));
  name.erase(name.find_last_not_of(' ') + 1);
  return name;
}

bool stepAreaValue(uint8_t* bytes, const AreaField& field, int row, bool up) {
  int maximum = modelValueKind(areaFieldKind(field)).maximum;
  // For a reserve, bytes must be the system area, and the row doubles as the part number.
  if (areaFieldKind(field) == reserveKind) maximum = partialsFree(bytes, row);
  int value = areaValue(bytes, field, row);
  // A reserve stops at its limit instead of wrapping to 0 on the way up; on the way down it does
  // wrap. With 2 partials free to it, 2 refuses to rise, and 0 steps down to 2.
  if (areaFieldKind(field) == reserveKind && up && value >= maximum) return false;  // no partial left to reserve
  // Other kinds wrap both ways: with a maximum of 100, 100 steps up to 0 and 0 steps down to 100.
  // A stored value above the maximum comes back into range in one step, to 0 going up or to the
  // maximum going down.
  int next = up ? (value >= maximum ? 0 : value + 1) : (value == 0 || value > maximum ? maximum : value - 1);
  setAreaValue(bytes, field, row, next);
  return true;
}
