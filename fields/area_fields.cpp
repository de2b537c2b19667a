/*
 * Turns the bytes of the edited areas into text and typed text back into stored values, driven by
 * constant tables. A page and an item number select a field; the field gives offset, stride and
 * kind, and the kind decides range and conversion. Reading, storing, stepping, showing and parsing
 * all pass the value as one integer. Storing checks no range, so a parsed text has to be tested
 * for -1 before it is stored. The tone names are the one table here that can change, and they
 * affect only what is shown.
 */
#include "fields/area_fields.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "fields/value_format.h"
#include "fields/value_parsing.h"

// Starts as all zeros, so each name counts as unknown and the tone fields show the number alone
// until a name is filled in.
char memoryToneName[memoryToneCount][toneNameLength + 1];

// In the order of the kind names.
const AreaKindRow areaKinds[areaKindCount] = {
    {2, 0, 5},     // keyModeKind
    {61, 0, 3},    // splitPointKind
    {100, -50, 3}, // centredKind
    {100, 0, 3},   // levelKind
    {8, 0, 11},    // reverbModeKind
    {7, +1, 1},    // reverbTimeKind
    {7, 0, 1},     // reverbLevelKind
    {127, 0, 16},  // patchNameKind: the characters' codes
    {255, 0, 14},  // toneKind: "a11" and the tone's name
    {48, -24, 3},  // keyShiftKind
    {24, 0, 2},    // benderRangeKind
    {3, 0, 1},     // assignModeKind
    {1, 0, 3},     // onOffKind
    {127, 0, 14},  // rhythmToneKind
    {14, 0, 2},    // panKind
    {16, 0, 3},    // channelKind
    {32, 0, 2},    // reserveKind
    {127, 0, 3},   // masterTuneKind
};

namespace {

enum { tonesPerGroup = 64, rhythmToneFirst = 64, rhythmToneOff = 127, splitPointFirstKey = 12 };  // split 0 is C2

const char* const keyModeNames[] = {"Whole", "Dual", "Split"};
const char* const reverbModeNames[] = {"Room 1", "Room 2", "Hall 1", "Hall 2", "Plate",
                                       "Tap Delay 1", "Tap Delay 2", "Tap Delay 3", "Off"};
// A letter's position is its group number: a is 0, b 1, i 2 and r 3. Showing and parsing both rely
// on this order.
const char toneGroupLetters[] = "abir";

// A rowStride of 0 marks a single field: areaFieldHasRow then accepts row 0 alone.
const AreaField patchSingles[] = {
    {"Key Mode", "Key Mode (Whole/Dual/Split):", editedPatch, patchKeyModeOffset, 0, keyModeKind, 0},
    {"Split Point", "Split Point (C2:C#7):", editedPatch, patchSplitPointOffset, 0, splitPointKind, 0},
    {"Balance", "Balance (-50:50, lower:upper):", editedPatch, patchBalanceOffset, 0, centredKind, 0},
    {"Patch Level", "Patch Level (0:100):", editedPatch, patchLevelOffset, 0, levelKind, 0},
    {"Reverb Mode", "Reverb Mode (0:8 or its name):", editedPatch, patchReverbModeOffset, 0, reverbModeKind, 0},
    {"Reverb Time", "Reverb Time (1:8):", editedPatch, patchReverbTimeOffset, 0, reverbTimeKind, 0},
    {"Reverb Level", "Reverb Level (0:7):", editedPatch, patchReverbLevelOffset, 0, reverbLevelKind, 0},
    {"Name", "Patch Name (16 chars):", editedPatch, patchNameOffset, 0, patchNameKind, 0},
};
// Row 0 the upper tone, row 1 the lower: the record keeps the lower's byte first.
const AreaField patchColumns[] = {
    {"Tone", "Tone (a11:r64):", editedPatch, patchUpperToneOffset, patchLowerToneOffset - patchUpperToneOffset, toneKind, 0},
    {"Key Shift", "Key Shift (-24:24):", editedPatch, patchUpperKeyShiftOffset, -1, keyShiftKind, 0},
    {"Fine Tune", "Fine Tune (-50:50):", editedPatch, patchUpperFineTuneOffset, -1, centredKind, 0},
    {"Bender Range", "Bender Range (0:24):", editedPatch, patchUpperBenderRangeOffset, -1, benderRangeKind, 0},
    {"Assign Mode", "Assign Mode (0:3):", editedPatch, patchUpperAssignModeOffset, -1, assignModeKind, 0},
    {"Reverb", "Reverb (Off/On):", editedPatch, patchUpperReverbOffset, -1, onOffKind, 0},
};
const char* const patchRowNames[] = {"Upper", "Lower"};

// The stride of 4 is the size of one key's record, so row 2 of a column lies 8 bytes after row 0.
const AreaField rhythmColumns[] = {
    {"Tone", "Tone (i11:i88, r01:r63, Off):", editedRhythmSetup, rhythmToneOffset, 4, rhythmToneKind, 0},
    {"Level", "Level (0:100):", editedRhythmSetup, rhythmLevelOffset, 4, levelKind, 0},
    {"Pan", "Pan (0:14, 7 the centre):", editedRhythmSetup, rhythmPanOffset, 4, panKind, 0},
    {"Reverb", "Reverb (Off/On):", editedRhythmSetup, rhythmReverbOffset, 4, onOffKind, 0},
};

const AreaField partsSingles[] = {
    {"Master Tune", "Master Tune (0:127):", editedSystem, systemMasterTuneOffset, 0, masterTuneKind, 0},
    {"Reverb", "Reverb Mode (0:8 or its name):", editedSystem, systemReverbModeOffset, 0, reverbModeKind, 0},
    {"Time", "Reverb Time (1:8):", editedSystem, systemReverbTimeOffset, 0, reverbTimeKind, 0},
    {"Level", "Reverb Level (0:7):", editedSystem, systemReverbLevelOffset, 0, reverbLevelKind, 0},
};
// Two layouts share this grid: the timbre fields step 16 bytes from one part's record to the next,
// while the system fields keep one byte per part side by side and step by 1.
const AreaField partsColumns[] = {
    {"Timbre", "Tone (a11:r64):", editedTimbres, timbreToneOffset, 16, toneKind, 0},
    {"Shift", "Key Shift (-24:24):", editedTimbres, timbreKeyShiftOffset, 16, keyShiftKind, 0},
    {"Fine", "Fine Tune (-50:50):", editedTimbres, timbreFineTuneOffset, 16, centredKind, 0},
    {"Bend", "Bender Range (0:24):", editedTimbres, timbreBenderRangeOffset, 16, benderRangeKind, 0},
    {"Assign", "Assign Mode (0:3):", editedTimbres, timbreAssignModeOffset, 16, assignModeKind, 0},
    {"Reverb", "Reverb (Off/On):", editedTimbres, timbreReverbOffset, 16, onOffKind, 0},
    {"Chan", "MIDI Channel (1:16, Off):", editedSystem, systemChannelOffset, 1, channelKind, 0},
    {"Reserve", "Partial Reserve (0:32):", editedSystem, systemReserveOffset, 1, reserveKind, 0},
    {"Level", "Level (0:100):", editedSystem, systemLevelOffset, 1, levelKind, 0},
    {"Pan", "Pan (0:14, 7 the centre):", editedSystem, systemPanOffset, 1, panKind, systemPannedParts},
};
const char* const partRowNames[] = {"1", "2", "3", "4", "5", "6", "7", "8", "R"};

// Takes the array by reference so that its length is deduced; a plain pointer does not compile
// here.
template <typename T, int n>
constexpr int countOf(const T (&)[n]) { return n; }

// Compares without regard to case. Blanks before the typed text a, and blanks or a carriage return
// after it, are ignored; b has to match in full.
bool sameText(const char* a, const char* b) {
  while (*a == ' ') ++a;
  for (; *a && *b; ++a, ++b)
    if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b))) return false;
  // The typed text ended first: "Of" is not "Off".
  if (*b) return false;
  while (*a == ' ' || *a == '\r') ++a;
  // Anything left over in a is a mismatch, so "Hall 12" does not pass for "Hall 1".
  return *a == 0;
}

// A word of a table, or its index typed as a number.
int parseWord(const char* text, const char* const* words, int count) {
  for (int i = 0; i < count; ++i)
    if (sameText(text, words[i])) return i;
  int number = parseNumber(text);
  // The index counts from 0 as stored: with the three key modes 2 gives Split, and 3 is refused.
  return number >= 0 && number < count ? number : -1;
}

// "a11" ... "i88" (bank and number 1..8) in groups a, b, i; "r01" ... "r64" in group r.
void writeTone(char* buffer, int group, int number) {
  // Group r counts straight through, the others in banks of eight: group 0, number 10 gives 10 / 8
  // + 1 = 2 and 10 % 8 + 1 = 3, so "a23".
  if (group == 3) std::snprintf(buffer, valueTextSize, "r%02d", number + 1);
  else std::snprintf(buffer, valueTextSize, "%c%d%d", toneGroupLetters[group & 3], number / 8 + 1, number % 8 + 1);
}

// "a11" and the like back to group x 64 + number; -1 for anything else.
int parseTone(const char* text) {
  while (*text == ' ') ++text;
  // strchr also finds the terminator, so an empty text gets a non-null letter here; the test of
  // text[0] below is what rejects it.
  const char* letter = std::strchr(toneGroupLetters, std::tolower(static_cast<unsigned char>(text[0])));
  // The tests run left to right and stop at the first failure, so a text of one or two characters
  // is never read past its terminator.
  if (!text[0] || !letter || !std::isdigit(static_cast<unsigned char>(text[1])) ||
      !std::isdigit(static_cast<unsigned char>(text[2])))
    return -1;
  for (const char* rest = text + 3; *rest; ++rest)
    if (*rest != ' ' && *rest != '\r') return -1;
  int group = int(letter - toneGroupLetters), tens = text[1] - '0', units = text[2] - '0';
  // "b23" gives (2 - 1) * 8 + 3 - 1 = 10 and returns 64 + 10 = 74; "r64" gives 63 and returns 255.
  int number = group == 3 ? tens * 10 + units - 1 : (tens - 1) * 8 + units - 1;
  // Both digits are checked by themselves because the sum would hide a bad one: "a19" comes to 8,
  // the same as "a21". "r00" comes to -1 and is refused here too.
  if (group == 3 ? number < 0 || number >= tonesPerGroup : tens < 1 || tens > 8 || units < 1 || units > 8) return -1;
  return group * tonesPerGroup + number;
}

// Adds to text already in the buffer, which must be terminated. A slot out of range or without a
// name leaves the text as it is.
void appendToneName(char* buffer, int slot) {
  if (slot < 0 || slot >= memoryToneCount || !memoryToneName[slot][0]) return;
  std::size_t used = std::strlen(buffer);
  // The size passed is what remains of the buffer, so a long name is cut short instead of running
  // over.
  std::snprintf(buffer + used, valueTextSize - used, " %s", memoryToneName[slot]);
}

}  // namespace

// Indexed by AreaPage, so the rows must keep the order of that enum. The rhythm page has no
// singles and no row names of its own; its row count comes from the area table.
const AreaPageFields areaPageFields[areaPageCount] = {
    {patchSingles, countOf(patchSingles), patchColumns, countOf(patchColumns), 2, patchRowNames, nullptr},
    {nullptr, 0, rhythmColumns, countOf(rhythmColumns), memoryAreas[rhythmSetupTemporaryArea].recordCount, nullptr, "Key"},
    {partsSingles, countOf(partsSingles), partsColumns, countOf(partsColumns), reserveParts, partRowNames, "Part"},
};

// item is not checked and must lie in 0 .. areaItemCount - 1. The patch page has 8 singles, so its
// item 10 is column 2, Fine Tune.
const AreaField& areaItemField(AreaPage page, int item) {
  const AreaPageFields& fields = areaPageFields[page];
  return item < fields.singleCount ? fields.singles[item] : fields.columns[item - fields.singleCount];
}

int areaItemCount(AreaPage page) { return areaPageFields[page].singleCount + areaPageFields[page].columnCount; }

bool isGridItem(AreaPage page, int item) { return item >= areaPageFields[page].singleCount; }

bool areaFieldHasRow(AreaPage page, const AreaField& field, int row) {
  // A single has one row, a column with its own count stops there, and the rest run to the page's
  // last row.
  int rows = field.rowStride == 0 ? 1 : field.rows ? field.rows : areaPageFields[page].rows;
  return row >= 0 && row < rows;
}

// The stride may be negative: in most patch columns row 1 lies one byte before row 0.
int areaFieldOffset(const AreaField& field, int row) { return field.offset + row * field.rowStride; }

void areaRowName(AreaPage page, int row, char* name) {
  const AreaPageFields& fields = areaPageFields[page];
  // Pages without a name table take the label from the area of their first column. The row is not
  // checked against the table's length.
  if (fields.rowName) std::snprintf(name, recordLabelSize, "%s", fields.rowName[row]);
  else recordLabel(memoryAreas[editedAreaId[fields.columns[0].area]], row, name);
}

void areaRowHeading(AreaPage page, int row, char* heading) {
  char name[recordLabelSize];
  areaRowName(page, row, name);
  const char* word = areaPageFields[page].rowWord;
  std::snprintf(heading, areaRowHeadingSize, "%s%s%s", word ? word : "", word ? " " : "", name);
}

int areaValue(const uint8_t* bytes, const AreaField& field, int row) {
  const uint8_t* at = bytes + areaFieldOffset(field, row);
  // The masks keep 2 bits of group and 6 of number, so whatever the bytes hold the result stays in
  // 0..255. Bytes 2 and 10 give 138.
  if (field.kind == toneKind) return (at[0] & 3) * tonesPerGroup + (at[1] & (tonesPerGroup - 1));
  return at[0];
}

// The reverse of areaValue. The value must already lie in 0 .. the kind's maximum, as a larger one
// would be cut to a byte.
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
  if (field.kind == toneKind) *count = 2;
  if (field.kind == patchNameKind) *count = patchNameLength;
  // The run starts at the first part's byte whichever row was changed, so the caller cannot assume
  // that first belongs to row.
  if (field.kind == reserveKind) *first = systemReserveOffset, *count = reserveParts;
}

// The part's own reserve is left out of the sum, so the result is the highest value it may have,
// not how much may be added to it.
int partialsFree(const uint8_t* system, int part) {
  int used = 0;
  for (int other = 0; other < reserveParts; ++other)
    if (other != part) used += system[systemReserveOffset + other];
  // If the others hold 28, 4 are left; if they already hold 32 or more, the result is 0 and not a
  // negative number.
  return used >= partialsInAll ? 0 : partialsInAll - used;
}

// buffer must hold valueTextSize bytes. The text is built from the stored bytes, which may lie
// outside the kind's range.
void areaValueText(char* buffer, const uint8_t* bytes, const AreaField& field, int row) {
  int value = areaValue(bytes, field, row);
  switch (field.kind) {
    case keyModeKind:
      // A value past the names is shown as a number, which keeps the index inside the table.
      if (value < countOf(keyModeNames)) std::snprintf(buffer, valueTextSize, "%s", keyModeNames[value]);
      else std::snprintf(buffer, valueTextSize, "%d", value);
      break;
    case splitPointKind: formatKey(buffer, value + splitPointFirstKey); break;
    case reverbModeKind:
      if (value < countOf(reverbModeNames)) std::snprintf(buffer, valueTextSize, "%s", reverbModeNames[value]);
      else std::snprintf(buffer, valueTextSize, "%d", value);
      break;
    case patchNameKind: {
      const uint8_t* name = bytes + areaFieldOffset(field, row);
      int n = 0;
      // The all-zero start (or a name padded with zeros) shows blanks; a byte the display has no letter for, "?".
      for (; n < patchNameLength; ++n) buffer[n] = name[n] == 0 ? ' ' : name[n] >= 0x20 && name[n] < 0x7F ? char(name[n]) : '?';
      // The record's name is read by length and has no terminator of its own, so one is added
      // after the last character.
      buffer[n] = 0;
      break;
    }
    case toneKind:
      writeTone(buffer, value / tonesPerGroup, value % tonesPerGroup);
      // memoryToneName belongs to group i alone; tones of the other groups show just their number.
      if (value / tonesPerGroup == 2) appendToneName(buffer, value % tonesPerGroup);
      break;
    case onOffKind: std::snprintf(buffer, valueTextSize, "%s", switchWord(value)); break;
    case rhythmToneKind:
      // Values below 64 are group i tones: 10 shows as "i23", followed by its name if known.
      if (value < rhythmToneFirst) {
        writeTone(buffer, 2, value);
        appendToneName(buffer, value);
      } else if (value < rhythmToneOff) {
        // Taking off 64 gives the number within group r, so 64 shows as "r01" and 126 as "r63".
        writeTone(buffer, 3, value - rhythmToneFirst);
      } else {
        std::snprintf(buffer, valueTextSize, "Off");
      }
      break;
    case channelKind:
      if (value < 16) std::snprintf(buffer, valueTextSize, "%d", value + 1);
      else std::snprintf(buffer, valueTextSize, "Off");
      break;
    // The sign is printed even for zero and above: a centred 74 shows as "+24" and 50 as "+0".
    case centredKind:
    case keyShiftKind:
      std::snprintf(buffer, valueTextSize, "%+d", value + areaKinds[field.kind].displayBias);
      break;
    default: std::snprintf(buffer, valueTextSize, "%d", value + areaKinds[field.kind].displayBias); break;
  }
}

// Kinds whose own parser has checked the range return at once; those that break out of the switch
// are checked against the kind's maximum at the end.
int parseAreaText(const char* text, AreaKind kind) {
  int value = -1;
  switch (kind) {
    case keyModeKind: return parseWord(text, keyModeNames, countOf(keyModeNames));
    case reverbModeKind: return parseWord(text, reverbModeNames, countOf(reverbModeNames));
    case onOffKind: {
      const char* const words[] = {"Off", "On"};
      return parseWord(text, words, 2);
    }
    case splitPointKind: {
      int key = parseKey(text);
      // A key below the lowest split point gives a negative value, which the final range test
      // refuses.
      value = key < 0 ? -1 : key - splitPointFirstKey;
      break;
    }
    case toneKind: return parseTone(text);
    case rhythmToneKind:
      if (sameText(text, "Off")) return rhythmToneOff;
      value = parseTone(text);
      // Group i comes back from parseTone as 128..191 and is stored as 0..63: "i23" is 138 and
      // becomes 10.
      if (value >= 2 * tonesPerGroup && value < 3 * tonesPerGroup) return value - 2 * tonesPerGroup;
      // The upper bound leaves out "r64": its 255 would become 127, the value that stands for Off.
      // Groups a and b match neither test and give -1.
      if (value >= 3 * tonesPerGroup && value < 3 * tonesPerGroup + rhythmToneOff - rhythmToneFirst)
        return value - 3 * tonesPerGroup + rhythmToneFirst;
      return -1;
    case channelKind:
      if (sameText(text, "Off")) return 16;
      // Channels are typed from 1 and stored from 0, so "16" becomes 15, and 16 stays free to mean
      // Off.
      value = parseNumber(text) - 1;
      return value >= 0 && value < 16 ? value : -1;
    case patchNameKind: return -1;
    default: {  // the signed numbers are shown with their "+", which typed entry takes too
      while (*text == ' ') ++text;
      if (*text == '+') ++text;
      // Taking off a negative bias adds it: a key shift of "+12" becomes 12 + 24 = 36, and "-24"
      // becomes 0.
      value = parseNumber(text) - areaKinds[kind].displayBias;
      break;
    }
  }
  return value >= 0 && value <= areaKinds[kind].maximum ? value : -1;
}

bool stepAreaValue(uint8_t* bytes, const AreaField& field, int row, bool up) {
  int maximum = areaKinds[field.kind].maximum;
  // A reserve's limit depends on the other parts, so here bytes has to be the system area and row
  // the part.
  if (field.kind == reserveKind) maximum = partialsFree(bytes, row);
  int value = areaValue(bytes, field, row);
  if (field.kind == reserveKind && up && value >= maximum) return false;  // no partial left to reserve
  // Up from the maximum goes to 0, and down from 0 or from a value above the maximum goes to the
  // maximum. A tone steps as one number, so "a88" (63) goes up to "b11" (64). A reserve at 0 steps
  // down to all that is free.
  int next = up ? (value >= maximum ? 0 : value + 1) : (value == 0 || value > maximum ? maximum : value - 1);
  setAreaValue(bytes, field, row, next);
  return true;
}
