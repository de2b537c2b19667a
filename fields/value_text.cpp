#include "fields/value_text.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "fields/area_fields.h"
#include "fields/value_format.h"
#include "fields/value_parsing.h"
#include "voice/instrument_model.h"
#include "voice/memory_areas.h"
#include "voice/record_name.h"
#include "voice/voice_map.h"

namespace {

const char offWord[] = "Off";
constexpr int maximumColumns = 8;

// The name the tone memory's tone at slot has as last read, after the text.
void appendToneName(char* buffer, int slot) {
  if (slot < 0 || slot >= memoryToneCount || !fieldsState.memoryToneName[slot][0]) return;
  std::size_t used = std::strlen(buffer);
  std::snprintf(buffer + used, valueTextSize - used, " %s", fieldsState.memoryToneName[slot]);
}

void wordText(char* buffer, const ValueKindRow& coding, int value) {
  if (value < coding.wordCount) std::snprintf(buffer, valueTextSize, "%s", coding.words[value]);
  else if (coding.otherWord >= 0) std::snprintf(buffer, valueTextSize, "%s", coding.words[coding.otherWord]);
  else std::snprintf(buffer, valueTextSize, "?%d", value);  // an index past the names only comes from outside
}

// Two halves of keys: the lower half names points below which the bias
// acts, the upper points above which it acts, both from the first key.
void biasPointText(char* buffer, const ValueKindRow& coding, int value) {
  int half = (coding.maximum + 1) / 2;
  buffer[0] = value < half ? '<' : '>';
  formatKey(buffer + 1, (value < half ? value : value - half) + coding.firstKey);
}

// The columns a number is aligned in: a row's, up to a few (a row asks for three).
int columnsOf(const ValueKindRow& coding) { return coding.columns < maximumColumns ? coding.columns : maximumColumns; }

void numberText(char* buffer, const ValueKindRow& coding, int value, ValueTextStyle style) {
  int shown = value + coding.displayBias;
  if (style == signedStyle || (style == pageStyle && coding.showsSign)) std::snprintf(buffer, valueTextSize, "%+d", shown);
  else if (style == pageStyle && coding.columns) std::snprintf(buffer, valueTextSize, "%*d", columnsOf(coding), shown);
  else std::snprintf(buffer, valueTextSize, "%d", shown);
}

// The wave's number in its columns and parentheses, then its name in the
// bank the partial's waveform plays.
void waveText(char* buffer, const ValueKindRow& coding, int value, const uint8_t* partial) {
  int written = std::snprintf(buffer, valueTextSize, "(%*d) ", columnsOf(coding), value + coding.displayBias);
  char name[valueTextSize];
  formatWaveName(name, partial ? partial[wgWaveformOffset] : 0, value);
  std::snprintf(buffer + written, valueTextSize - written, "%.*s", int(valueTextSize - 1 - written), name);
}

// The i tones, then the rhythm tones, in one byte: r01 at 64, the last just
// below Off (r63 on the D-series, r30 on an MT-32).
void rhythmToneText(char* buffer, int value) {
  int rhythmFirst = tonesPerGroup;
  toneReferenceText(buffer, value < rhythmFirst ? memoryToneGroup : rhythmToneGroup, value % rhythmFirst);
  if (value < rhythmFirst) appendToneName(buffer, value);
}

bool sameText(const char* a, const char* b) {
  while (*a == ' ') ++a;
  for (; *a && *b; ++a, ++b)
    if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b))) return false;
  if (*b) return false;
  while (*a == ' ' || *a == '\r') ++a;
  return *a == 0;
}

// A word of the kind's names, or its index typed as a number, as the row says.
int parseWord(const char* text, const ValueKindRow& coding) {
  if (coding.wordEntry != indexTyped)
    for (int i = 0; i < coding.wordCount; ++i)
      if (sameText(text, coding.words[i])) return i;
  return coding.wordEntry == wordTyped ? -1 : parseNumber(text);
}

// What follows a tone's reference ("i23 Soft Pad"): nothing, or the name the
// tone memory's tone at slot has as last read.
bool endsWithToneName(const char* rest, int slot) {
  while (*rest == ' ') ++rest;
  if (!*rest || *rest == '\r') return sameText(rest, "");
  return slot >= 0 && slot < memoryToneCount && fieldsState.memoryToneName[slot][0] && sameText(rest, fieldsState.memoryToneName[slot]);
}

// "a11" and the like back to group x 64 + number, in the model's tone
// groups, with the name an i tone shows beside it or without; -1 for anything else.
int parseTone(const char* text) {
  while (*text == ' ') ++text;
  const InstrumentModel& model = currentModel();
  int group = 0, number = -1;
  while (group < model.toneGroupCount && (number = slotNumberOf(model.toneGroups[group], text)) < 0) ++group;
  if (number < 0) return -1;
  if (text[3] && text[3] != ' ' && text[3] != '\r') return -1;
  if (!endsWithToneName(text + 3, group == memoryToneGroup ? number : -1)) return -1;
  return group * tonesPerGroup + number;
}

// An i tone or a rhythm tone up to the one before Off.
int parseRhythmTone(const char* text, const ValueKindRow& coding) {
  int rhythmFirst = tonesPerGroup;
  int value = parseTone(text);
  int group = value / tonesPerGroup, number = value % tonesPerGroup;
  if (value >= 0 && group == memoryToneGroup) return number;
  if (value >= 0 && group == rhythmToneGroup && rhythmFirst + number < coding.offValue) return rhythmFirst + number;
  return -1;
}

}  // namespace

void toneReferenceText(char* buffer, int group, int number) {
  const InstrumentModel& model = currentModel();
  if (group >= 0 && group < model.toneGroupCount && number >= 0 && number < tonesPerGroup) slotName(model.toneGroups[group], number, buffer);
  else std::snprintf(buffer, valueTextSize, "?%d:%d", group, number);
}

void codedValueText(char* buffer, const uint8_t* at, ValueKind kind, ValueTextStyle style, const uint8_t* record) {
  const ValueKindRow coding = modelValueKind(kind);
  if (coding.form == nameForm) {
    std::snprintf(buffer, valueTextSize, "%s", nameText(at, coding.bytes).c_str());
    return;
  }
  if (coding.form == toneForm) {
    toneReferenceText(buffer, at[0], at[1]);
    if (at[0] == memoryToneGroup) appendToneName(buffer, at[1]);
    return;
  }
  int value = at[0];
  if (value == coding.offValue) {
    std::snprintf(buffer, valueTextSize, "%s", offWord);
  } else if (coding.numberPastRange && value > coding.maximum) {
    std::snprintf(buffer, valueTextSize, "%d", value);  // no name, key, tone or channel for it
  } else if (coding.form == rhythmToneForm) {
    rhythmToneText(buffer, value);
  } else if (coding.form == wordsForm) {
    wordText(buffer, coding, value);
  } else if (coding.form == keyForm) {
    formatKey(buffer, value + coding.firstKey);
  } else if (coding.form == biasPointForm) {
    biasPointText(buffer, coding, value);
  } else if (coding.form == pcmWaveForm) {
    waveText(buffer, coding, value, record);
  } else {
    numberText(buffer, coding, value, style);
  }
}

void parameterText(char* buffer, const uint8_t* record, const RecordParameter& parameter, ValueTextStyle style) {
  if (parameter.bit >= 0) {
    uint8_t bit = uint8_t(parameterValue(record, parameter));
    codedValueText(buffer, &bit, parameter.kind, style, record);
  } else {
    codedValueText(buffer, record + parameter.offset, parameter.kind, style, record);
  }
}

int parseCodedText(const char* text, ValueKind kind) {
  const ValueKindRow coding = modelValueKind(kind);
  if (coding.form == nameForm) return -1;
  if (coding.form == toneForm) return parseTone(text);
  if (coding.offValue >= 0 && sameText(text, offWord)) return coding.offValue;
  int value = -1;
  if (coding.form == wordsForm) {
    value = parseWord(text, coding);
  } else if (coding.form == rhythmToneForm) {
    value = parseRhythmTone(text, coding);
  } else if (coding.form == keyForm) {
    int key = parseKey(text);
    value = key < 0 ? -1 : key - coding.firstKey;
  } else if (coding.form == biasPointForm) {
    value = parseBiasPoint(text);
  } else {  // a number, a wave's too; a number shown with its "+" is typed with it
    if (coding.showsSign) {
      while (*text == ' ') ++text;
      if (*text == '+') ++text;
    }
    value = parseNumber(text) - coding.displayBias;
    if (value == coding.offValue) return -1;  // Off is typed as its word
  }
  return value >= 0 && value <= coding.maximum ? value : -1;
}
