#include "fields/area_fields.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "fields/value_format.h"
#include "fields/value_parsing.h"
#include "voice/record_name.h"

FieldsState fieldsState;

// In the order of the kind names.
namespace {

enum { tonesPerGroup = slotsPerGroup, rhythmToneFirst = 64 };

const char offWord[] = "Off";

// A field's prompt and kind are the record map's for the parameter at its offset (row 0's).
AreaField field(const char* label, EditedArea area, int offset, int rowStride, int rows = 0) {
  const RecordParameter* parameter = recordParameterAt(editedAreaId[area], offset);
  return {label,       parameter ? parameter->prompt : "", area, int16_t(offset), int16_t(rowStride),
          parameter ? parameter->kind : masterTuneKind, uint8_t(rows)};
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
const char* const partRowNames[] = {"1", "2", "3", "4", "5", "6", "7", "8", "R"};

template <typename T, int n>
constexpr int countOf(const T (&)[n]) { return n; }

bool sameText(const char* a, const char* b) {
  while (*a == ' ') ++a;
  for (; *a && *b; ++a, ++b)
    if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b))) return false;
  if (*b) return false;
  while (*a == ' ' || *a == '\r') ++a;
  return *a == 0;
}

// A word of the kind's names, or (unless it is typed by name only) its index typed as a number.
int parseWord(const char* text, const ValueKindRow& coding) {
  for (int i = 0; i < coding.wordCount; ++i)
    if (sameText(text, coding.words[i])) return i;
  if (coding.wordsOnly) return -1;
  int number = parseNumber(text);
  return number >= 0 && number < coding.wordCount ? number : -1;
}

// What follows a tone's reference ("i23 Soft Pad"): nothing, or the name the
// tone memory's tone at slot has as last read.
bool endsWithToneName(const char* rest, int slot) {
  while (*rest == ' ') ++rest;
  if (!*rest || *rest == '\r') return sameText(rest, "");
  return slot >= 0 && slot < memoryToneCount && fieldsState.memoryToneName[slot][0] && sameText(rest, fieldsState.memoryToneName[slot]);
}

// "a11" and the like back to group x 64 + number, with the name an i tone
// shows beside it or without; -1 for anything else.
int parseTone(const char* text) {
  while (*text == ' ') ++text;
  const InstrumentModel& model = currentModel();
  int group = 0, number = -1;
  while (group < model.toneGroupCount && (number = slotNumberOf(model.toneGroups[group], text)) < 0) ++group;
  if (number < 0) return -1;
  if (text[3] && text[3] != ' ' && text[3] != '\r') return -1;
  if (!endsWithToneName(text + 3, group == 2 ? number : -1)) return -1;
  return group * tonesPerGroup + number;
}

void appendToneName(char* buffer, int slot) {
  if (slot < 0 || slot >= memoryToneCount || !fieldsState.memoryToneName[slot][0]) return;
  std::size_t used = std::strlen(buffer);
  std::snprintf(buffer + used, valueTextSize - used, " %s", fieldsState.memoryToneName[slot]);
}


}  // namespace

const AreaPageFields patchPageFields = {patchSingles, countOf(patchSingles), patchColumns, countOf(patchColumns), 2,
                                        patchRowNames, nullptr};
const AreaPageFields rhythmPageFields = {nullptr, 0, rhythmColumns, countOf(rhythmColumns), 0, nullptr, "Key"};
const AreaPageFields partsPageFields = {partsSingles, countOf(partsSingles), partsColumns, countOf(partsColumns),
                                        reserveParts, partRowNames, "Part"};

const AreaPageFields& pageFields(EditPage page) { return *pageRows[page].fields; }

const AreaField& areaItemField(EditPage page, int item) {
  const AreaPageFields& fields = pageFields(page);
  return item < fields.singleCount ? fields.singles[item] : fields.columns[item - fields.singleCount];
}

int areaItemCount(EditPage page) { return pageFields(page).singleCount + pageFields(page).columnCount; }

bool isGridItem(EditPage page, int item) { return item >= pageFields(page).singleCount; }

int areaGridRows(EditPage page) {
  const AreaPageFields& fields = pageFields(page);
  return fields.fixedRows ? fields.fixedRows : editedMemoryArea(fields.columns[0].area).recordCount;
}

bool areaFieldHasRow(EditPage page, const AreaField& field, int row) {
  int rows = field.rowStride == 0 ? 1 : field.rows ? field.rows : areaGridRows(page);
  return row >= 0 && row < rows;
}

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
  std::snprintf(heading, areaRowHeadingSize, "%s%s%s", word ? word : "", word ? " " : "", name);
}

int areaValue(const uint8_t* bytes, const AreaField& field, int row) {
  const uint8_t* at = bytes + areaFieldOffset(field, row);
  if (field.kind == toneKind) return (at[0] & 3) * tonesPerGroup + (at[1] & (tonesPerGroup - 1));
  return at[0];
}

void setAreaValue(uint8_t* bytes, const AreaField& field, int row, int value) {
  uint8_t* at = bytes + areaFieldOffset(field, row);
  if (field.kind == toneKind) {
    at[0] = uint8_t(value / tonesPerGroup);
    at[1] = uint8_t(value % tonesPerGroup);
  } else {
    at[0] = uint8_t(value);
  }
}

void areaSentRun(const AreaField& field, int row, int* first, int* count) {
  *first = areaFieldOffset(field, row);
  *count = 1;
  const RecordParameter* parameter = recordParameterAt(editedAreaId[field.area], field.offset);  // row 0's, as the field's kind
  if (!parameter) return;
  *count = parameter->size;
  if (field.kind == reserveKind) *first = parameter->offset, *count = parameter->size * parameter->parts;  // all the parts'
}

int partialsFree(const uint8_t* system, int part) {
  int used = 0;
  for (int other = 0; other < reserveParts; ++other)
    if (other != part) used += system[systemReserveOffset + other];
  return used >= currentModel().partialReserveSum ? 0 : currentModel().partialReserveSum - used;
}

void areaValueText(char* buffer, const uint8_t* bytes, const AreaField& field, int row) {
  codedValueText(buffer, bytes + areaFieldOffset(field, row), field.kind);
}

void toneReferenceText(char* buffer, int group, int number) {
  const InstrumentModel& model = currentModel();
  if (group >= 0 && group < model.toneGroupCount && number >= 0 && number < tonesPerGroup) slotName(model.toneGroups[group], number, buffer);
  else std::snprintf(buffer, valueTextSize, "?%d:%d", group, number);
}

void codedValueText(char* buffer, const uint8_t* at, ValueKind kind) {
  const ValueKindRow& coding = valueKinds[kind];
  int value = at[0];
  if (kind == patchNameKind) {
    std::snprintf(buffer, valueTextSize, "%s", nameText(at, patchNameLength).c_str());
  } else if (kind == toneKind) {
    toneReferenceText(buffer, at[0], at[1]);
    if (at[0] == 2) appendToneName(buffer, at[1]);
  } else if (value == coding.offValue) {
    std::snprintf(buffer, valueTextSize, "%s", offWord);
  } else if (kind == rhythmToneKind) {  // the i tones, then the rhythm tones
    toneReferenceText(buffer, value < rhythmToneFirst ? 2 : 3, value % rhythmToneFirst);
    if (value < rhythmToneFirst) appendToneName(buffer, value);
  } else if (value > coding.maximum && (coding.wordCount || coding.firstKey >= 0 || coding.offValue >= 0)) {
    std::snprintf(buffer, valueTextSize, "%d", value);  // no name, key or channel for it
  } else if (coding.wordCount) {
    std::snprintf(buffer, valueTextSize, "%s", coding.words[value]);
  } else if (coding.firstKey >= 0) {
    formatKey(buffer, value + coding.firstKey);
  } else {
    std::snprintf(buffer, valueTextSize, coding.showsSign ? "%+d" : "%d", value + coding.displayBias);
  }
}

int parseAreaText(const char* text, ValueKind kind) {
  const ValueKindRow& coding = valueKinds[kind];
  if (kind == patchNameKind) return -1;
  if (coding.offValue >= 0 && sameText(text, offWord)) return coding.offValue;
  if (coding.wordCount) return parseWord(text, coding);
  int value = -1;
  if (kind == toneKind) return parseTone(text);
  if (kind == rhythmToneKind) {
    value = parseTone(text);
    if (value >= 2 * tonesPerGroup && value < 3 * tonesPerGroup) return value - 2 * tonesPerGroup;
    if (value >= 3 * tonesPerGroup && value < 3 * tonesPerGroup + coding.offValue - rhythmToneFirst)
      return value - 3 * tonesPerGroup + rhythmToneFirst;
    return -1;
  }
  if (coding.firstKey >= 0) {
    int key = parseKey(text);
    value = key < 0 ? -1 : key - coding.firstKey;
  } else {  // the signed numbers are shown with their "+", which typed entry takes too
    while (*text == ' ') ++text;
    if (*text == '+') ++text;
    value = parseNumber(text) - coding.displayBias;
    if (value == coding.offValue) return -1;  // Off is typed as its word
  }
  return value >= 0 && value <= coding.maximum ? value : -1;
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
  std::string low = shown(0), high = shown(valueKinds[kind].maximum), numbers = "0 ... " + std::to_string(valueKinds[kind].maximum);
  const ValueKindRow& coding = valueKinds[kind];
  if (kind == patchNameKind) return std::to_string(int(patchNameLength)) + " characters";
  if (kind == toneKind) return tone(0, 0) + " ... " + tone(3, tonesPerGroup - 1);
  if (kind == rhythmToneKind)  // the i tones, the rhythm tones, Off
    return tone(2, 0) + " ... " + tone(2, tonesPerGroup - 1) + ", " + tone(3, 0) + " ... " +
           tone(3, coding.offValue - rhythmToneFirst - 1) + " or " + high;
  if (coding.wordCount == 2) return low + " or " + high;
  if (coding.wordCount && !coding.wordsOnly) return low + " ... " + high + " or " + numbers;  // a name, or its number
  if (coding.offValue >= 0) return low + " ... " + shown(coding.offValue - 1) + " or " + high;
  return low + " ... " + high;
}

std::string areaFieldName(const AreaField& field) {
  std::string name = field.prompt;
  name.erase(name.find_first_of("(:"));
  name.erase(name.find_last_not_of(' ') + 1);
  return name;
}

bool stepAreaValue(uint8_t* bytes, const AreaField& field, int row, bool up) {
  int maximum = valueKinds[field.kind].maximum;
  if (field.kind == reserveKind) maximum = partialsFree(bytes, row);
  int value = areaValue(bytes, field, row);
  if (field.kind == reserveKind && up && value >= maximum) return false;  // no partial left to reserve
  int next = up ? (value >= maximum ? 0 : value + 1) : (value == 0 || value > maximum ? maximum : value - 1);
  setAreaValue(bytes, field, row, next);
  return true;
}
