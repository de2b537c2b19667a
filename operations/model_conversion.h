#pragma once
// Records carried from one model of the LA family to another. Every model
// has the same 246-byte tone and 8-byte timbre, but the bytes do not all mean
// the same: the MT-32's PCM waves are other sounds, the keyboards keep no
// pitch sustain and no fourth TVF/TVA segment, the D-110 has an output
// assign where the others have a reverb switch, the MT-32 numbers its
// rhythm timbres and its "off" differently. One table of rows says, for each
// kind of record and each pair of models, which bytes map and how; bytes no
// row names copy as they are. What a conversion changed is counted by the
// row that changed it, so it can always be said.
#include <cstdint>
#include <string>
#include <vector>

#include "voice/instrument_model.h"

// The family's models as the conversion's rows name them: the index of each
// one's model row, in the rows' order.
enum LaModel { laD10, laD20, laD5, laD110, laMt32, laCm32l, laModelCount };
static_assert(laModelCount == instrumentModelCount, "the conversion knows every model row, and no other");

// The name a model is shown by, from its row: "MT-32", as --model and --to take it.
inline const char* laModelName(int model) { return instrumentModels[model].shownName; }
// The model whose row has that name (capitals or not, "d10" as "D-10"), or -1.
int laModelNamed(const char* name);
// "an MT-32", "a D-10".
std::string withArticle(int model);

// Kinds of record, each converted as a whole.
enum RecordKind {
  toneRecord,         // 246 bytes (a memory slot 256): the MT-32's "timbre"
  timbreRecord,       // 8 bytes: the MT-32's "patch"
  patchRecord,        // the keyboards' 38-byte patch, upper and lower
  multiPatchRecord,   // the D-110's 128-byte patch of 8 parts
  rhythmKeyRecord,    // 4 bytes a key
  systemRecord,       // the system area, of the model's size
  patchFxRecord,      // the D-5's 6 bytes of chord, harmony, chase, arpeggio
  rhythmPatternsRecord,
  rhythmTrackRecord,
  rhythmHeaderRecord,
  recordKindCount
};

// "timbre" on an MT-32, "tone" on a D-10; plural with several.
std::string recordWord(int kind, int model, bool several);

// A record's bytes with whether each is known: a conversion writes only what
// it knows, so the instrument keeps its own where a byte has no source.
struct KnownBytes {
  std::vector<uint8_t> bytes;
  std::vector<bool> known;
};

// What a run of conversions changed, each count kept by the row and the
// outcome that made it.
enum { outcomesPerRow = 3 };
struct ConversionTally {
  int converted[recordKindCount] = {};
  std::vector<int> outcomes;  // row * outcomesPerRow + outcome
};

// Converts one record of kind from one model to another into `size` bytes:
// the bytes both sizes hold copy, the table's rows for (kind, from, to)
// then map theirs; a byte beyond the source's size stays unknown.
KnownBytes convertRecord(int kind, int from, int to, const KnownBytes& record, int size, ConversionTally* tally);

// The report, a line per kind converted: "Converted from an MT-32 timbre:
// 2 PCM waves kept at their numbers (...), pitch sustain set to 50 in 4
// partials", "Converted from 64 D-10 timbres: copied as they are".
std::vector<std::string> conversionReport(const ConversionTally& tally, int from, int to);
