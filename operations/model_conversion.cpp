#include "operations/model_conversion.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "screens/structure_diagrams.h"
#include "voice/voice_map.h"

int laModelNamed(const char* name) {
  auto squeezed = [](const char* text) {
    std::string plain;
    for (; *text; ++text)
      if (*text != '-') plain += static_cast<char>(std::toupper(static_cast<unsigned char>(*text)));
    return plain;
  };
  for (int model = 0; model < laModelCount; ++model)
    if (squeezed(name) == squeezed(laModelName(model))) return model;
  return -1;
}

std::string withArticle(int model) { return std::string(instrumentModels[model].article) + " " + laModelName(model); }

namespace {

constexpr unsigned bit(int model) { return 1u << model; }
constexpr unsigned keyboards = bit(laD10) | bit(laD20) | bit(laD5);
constexpr unsigned mtFamily = bit(laMt32) | bit(laCm32l);
constexpr unsigned dSeriesWaves = keyboards | bit(laD110);  // one PCM ROM and wave list
constexpr unsigned fullEnvelopes = mtFamily | bit(laD110);  // pitch sustain, TVF/TVA T4 and L3 in use
constexpr unsigned reverbSwitches = keyboards | mtFamily;   // timbre byte 6 and rhythm byte 3: reverb on/off
constexpr unsigned anyModel = (1u << laModelCount) - 1;

// Per kind: the MT-32's words, one and several, then the D-series'.
const char* const kindWords[recordKindCount][4] = {
    {"timbre", "timbres", "tone", "tones"},
    {"patch", "patches", "timbre", "timbres"},
    {"patch", "patches", "patch", "patches"},
    {"patch", "patches", "patch", "patches"},
    {"rhythm key", "rhythm keys", "rhythm key", "rhythm keys"},
    {"system area", "system areas", "system area", "system areas"},
    {"patch FX record", "patch FX records", "patch FX record", "patch FX records"},
    {"rhythm pattern area", "rhythm pattern areas", "rhythm pattern area", "rhythm pattern areas"},
    {"rhythm track", "rhythm tracks", "rhythm track", "rhythm tracks"},
    {"rhythm header", "rhythm headers", "rhythm header", "rhythm headers"},
};

enum ConversionStep {
  setBytes,          // the run becomes value
  forgetBytes,       // the run is not written: the target keeps its own
  collapseSegments,  // the 4th TVF/TVA segment made flat, as the keyboards' factory tones keep it
  keepPcmWave,       // a PCM partial's wave kept at its number; value 1: bank 2 bit cleared
  presetTone,        // a timbre's preset or rhythm tone kept at its number
  reverbToMix,       // a reverb switch becomes output assign 0, "Mix"
  outputToReverb,    // output assign 0/1 kept as the switch, a multi out (2..7) made 0
  rhythmToneMtToD,   // 94 and above (off) become 127
  rhythmToneDToMt,   // 127 (off) becomes 94; r31..r63 have no counterpart: off
  reverbModeMtToD,   // room, hall, plate, tap delay as Room 1, Hall 1, Plate, Tap Delay 1
  reverbModeDToMt,   // the inverse by name; Off becomes room at level 0
  sayOnly,           // nothing changed, something said once a record whose run is known
};

// A count's words, one and several; "#" stands for the count, {from} and
// {to} for the models' names.
struct Outcome {
  const char* one;
  const char* several;
};

struct ConversionRow {
  RecordKind kind;
  unsigned from, to;  // the models, as bits, the row converts from and to
  ConversionStep step;
  int first, count;   // the run of bytes, in each partial where eachPartial
  bool eachPartial;
  int value;
  Outcome outcomes[outcomesPerRow];
};

// Bytes no row names copy as they are. Offsets as the maps of each model
// give them; the reasons beside the rows.
const ConversionRow conversionRows[] = {
    // The MT-32's PCM ROM is another set of waves; no list of its names is
    // at hand to map them by, so each keeps its number, said.
    {toneRecord, mtFamily, dSeriesWaves, keepPcmWave, wgWaveformOffset, 2, true, 0,
     {{"# PCM wave kept at its number (no {from} wave list here to map it by name)",
       "# PCM waves kept at their numbers (no {from} wave list here to map them by name)"}}},
    {toneRecord, dSeriesWaves, bit(laMt32), keepPcmWave, wgWaveformOffset, 2, true, 1,
     {{"# PCM wave kept at its number (no {to} wave list here to map it by name)",
       "# PCM waves kept at their numbers (no {to} wave list here to map them by name)"},
      {"# wave of PCM bank 2 has no {to} counterpart (bank bit cleared)",
       "# waves of PCM bank 2 have no {to} counterpart (bank bit cleared)"}}},
    {toneRecord, dSeriesWaves, bit(laCm32l), keepPcmWave, wgWaveformOffset, 2, true, 0,
     {{"# PCM wave kept at its number (no {to} wave list here to map it by name)",
       "# PCM waves kept at their numbers (no {to} wave list here to map them by name)"}}},
    // The keyboards ignore the pitch sustain; their factory tones hold 50.
    {toneRecord, fullEnvelopes, keyboards, setBytes, pitchEnvSustainLevelOffset, 1, true, 50,
     {{"pitch sustain set to 50 in # partial", "pitch sustain set to 50 in # partials"}}},
    {toneRecord, fullEnvelopes, keyboards, collapseSegments, tvfEnvTime4Offset, 1, true, 0,
     {{"the 4th TVF/TVA envelope segment made flat in # partial",
       "the 4th TVF/TVA envelope segment made flat in # partials"}}},
    // A memory slot's spare bytes, past the 246 a tone uses.
    {toneRecord, fullEnvelopes, anyModel, setBytes, toneDataSize, 10, false, 0,
     {{"spare bytes 246-255 written 0 in # memory slot", "spare bytes 246-255 written 0 in # memory slots"}}},
    {toneRecord, keyboards, fullEnvelopes, setBytes, toneDataSize, 10, false, 0,
     {{"spare bytes 246-255 written 0 in # memory slot", "spare bytes 246-255 written 0 in # memory slots"}}},
    // The preset tones a and b and the rhythm tones are other sounds in
    // another order on the MT-32; the internal ones (i) carry over.
    {timbreRecord, mtFamily, dSeriesWaves, presetTone, 0, 2, false, 0,
     {{"# points at a preset or rhythm timbre of the {from}, kept at its number (the {to}'s are other sounds)",
       "# point at preset or rhythm timbres of the {from}, kept at their numbers (the {to}'s are other sounds)"}}},
    {timbreRecord, dSeriesWaves, mtFamily, presetTone, 0, 2, false, 0,
     {{"# points at a preset or rhythm tone of the {from}, kept at its number (the {to}'s are other sounds)",
       "# point at preset or rhythm tones of the {from}, kept at their numbers (the {to}'s are other sounds)"}}},
    {timbreRecord, reverbSwitches, bit(laD110), reverbToMix, 6, 1, false, 0,
     {{"the reverb switch made output assign Mix in # timbre", "the reverb switch made output assign Mix in # timbres"}}},
    {timbreRecord, bit(laD110), reverbSwitches, outputToReverb, 6, 1, false, 0,
     {{"# output assign to a multi out made reverb off", "# output assigns to a multi out made reverb off"},
      {"# output assign Mix (0/1) kept as the reverb switch", "# output assigns Mix (0/1) kept as the reverb switch"}}},
    // Rhythm keys: the MT-32 plays off at 94, the others at 127.
    {rhythmKeyRecord, bit(laMt32), anyModel & ~bit(laMt32), rhythmToneMtToD, 0, 1, false, 0,
     {{"# key off at 94 made off at 127", "# keys off at 94 made off at 127"},
      {"# key plays an MT-32 rhythm timbre (r01-r30), kept at its number (the {to}'s r tones are other sounds)",
       "# keys play MT-32 rhythm timbres (r01-r30), kept at their numbers (the {to}'s r tones are other sounds)"}}},
    {rhythmKeyRecord, anyModel & ~bit(laMt32), bit(laMt32), rhythmToneDToMt, 0, 1, false, 0,
     {{"# key off at 127 made off at 94", "# keys off at 127 made off at 94"},
      {"# key of rhythm tone r31-r63 made off (no MT-32 counterpart)",
       "# keys of rhythm tones r31-r63 made off (no MT-32 counterpart)"},
      {"# key plays a rhythm tone of the {from}, kept at its number (the MT-32's r timbres are other sounds)",
       "# keys play rhythm tones of the {from}, kept at their numbers (the MT-32's r timbres are other sounds)"}}},
    {rhythmKeyRecord, reverbSwitches, bit(laD110), reverbToMix, 3, 1, false, 0,
     {{"the reverb switch made output assign Mix in # key", "the reverb switch made output assign Mix in # keys"}}},
    {rhythmKeyRecord, bit(laD110), reverbSwitches, outputToReverb, 3, 1, false, 0,
     {{"# key's output assign to a multi out made reverb off", "# keys' output assigns to a multi out made reverb off"},
      {"# key's output assign Mix (0/1) kept as the reverb switch",
       "# keys' output assigns Mix (0/1) kept as the reverb switch"}}},
    // The system: the MT-32 has four reverb modes, the D-series nine.
    {systemRecord, mtFamily, dSeriesWaves, reverbModeMtToD, 1, 1, false, 0,
     {{"reverb mode mapped by name", "reverb modes mapped by name"}}},
    {systemRecord, dSeriesWaves, mtFamily, reverbModeDToMt, 1, 1, false, 0,
     {{"reverb mode mapped by name", "reverb modes mapped by name"},
      {"reverb Off made room at level 0", "reverb Off made room at level 0 in # system areas"}}},
    // Byte 22: the MT-32's master volume, unused on the others.
    {systemRecord, mtFamily, dSeriesWaves, forgetBytes, 22, 1, false, 0,
     {{"master volume left out (no {to} counterpart)", "master volume left out (no {to} counterpart) in # system areas"}}},
    {systemRecord, dSeriesWaves, mtFamily, forgetBytes, 22, 1, false, 0,
     {{"master volume not written (the {from} has none)", "master volume not written (the {from} has none)"}}},
    // The D-110 keeps the current patch's name after its 23 system bytes.
    {systemRecord, bit(laD110), anyModel & ~bit(laD110), forgetBytes, 23, 10, false, 0,
     {{"the current patch's name left out", "the current patch's name left out in # system areas"}}},
    {systemRecord, keyboards, bit(laD110), forgetBytes, 22, 11, false, 0,
     {{"bytes 22-32 not written (the D-110's current patch name there)",
       "bytes 22-32 not written (the D-110's current patch name there) in # system areas"}}},
    {systemRecord, keyboards, fullEnvelopes, sayOnly, 33, 17, false, 0,
     {{"the parts' levels and pans left out (no place in the {to}'s system)",
       "the parts' levels and pans left out (no place in the {to}'s system) in # system areas"}}},
    {systemRecord, keyboards & ~bit(laD20), bit(laD20), sayOnly, 13, 9, false, 0,
     {{"MIDI channels kept at bytes 13-21 (where a D-20 keeps them is not certain)",
       "MIDI channels kept at bytes 13-21 (where a D-20 keeps them is not certain) in # system areas"}}},
    {systemRecord, bit(laD20), keyboards & ~bit(laD20), sayOnly, 13, 9, false, 0,
     {{"MIDI channels taken from bytes 13-21 (where a D-20 keeps them is not certain)",
       "MIDI channels taken from bytes 13-21 (where a D-20 keeps them is not certain) in # system areas"}}},
};
constexpr int conversionRowCount = sizeof conversionRows / sizeof conversionRows[0];

// TVF and TVA: T4 takes T3's value, L3 the sustain level's.
constexpr int collapsedSegments[][2] = {
    {tvfEnvTime4Offset, tvfEnvTime3Offset},
    {tvfEnvLevel3Offset, tvfEnvSustainLevelOffset},
    {tvaEnvTime4Offset, tvaEnvTime3Offset},
    {tvaEnvLevel3Offset, tvaEnvSustainLevelOffset},
};

// The record being converted, with where the step's run starts in it.
struct StepPlace {
  const KnownBytes& in;
  KnownBytes& out;
  int at;
  int partial;  // -1 for a whole record's row
};

bool inKnown(const StepPlace& place, int offset) {
  return offset < static_cast<int>(place.in.known.size()) && place.in.known[offset];
}
bool outHas(const StepPlace& place, int offset) { return offset < static_cast<int>(place.out.bytes.size()); }
void put(StepPlace& place, int offset, int value) {
  if (!outHas(place, offset)) return;
  place.out.bytes[offset] = static_cast<uint8_t>(value);
  place.out.known[offset] = true;
}

bool isPcmPartial(const KnownBytes& tone, int partial) {
  int structure = tone.bytes[partial < 2 ? structure12Offset : structure34Offset];
  return structureHasPcm(structure, partial % 2 == 1);
}

// Which of the row's outcomes the step came to, or -1 for none.
int applyStep(const ConversionRow& row, StepPlace& place) {
  int at = place.at;
  bool any = false;
  for (int i = 0; i < row.count; ++i) any |= inKnown(place, at + i);
  switch (row.step) {
    case setBytes: {
      bool changed = false;
      for (int i = 0; i < row.count; ++i) {
        if (!outHas(place, at + i)) continue;
        changed |= inKnown(place, at + i) && place.in.bytes[at + i] != row.value;
        put(place, at + i, row.value);
      }
      return changed ? 0 : -1;
    }
    case forgetBytes:
      for (int i = 0; i < row.count; ++i)
        if (outHas(place, at + i)) place.out.known[at + i] = false;
      return any ? 0 : -1;
    case collapseSegments: {
      int base = at - tvfEnvTime4Offset;
      bool changed = false;
      for (const auto& pair : collapsedSegments) {
        if (!inKnown(place, base + pair[1])) continue;
        changed |= place.out.bytes[base + pair[0]] != place.out.bytes[base + pair[1]];
        put(place, base + pair[0], place.out.bytes[base + pair[1]]);
      }
      return changed ? 0 : -1;
    }
    case keepPcmWave:
      if (!any || !isPcmPartial(place.in, place.partial)) return -1;
      if (row.value == 1 && (place.out.bytes[at] & 2)) {
        put(place, at, place.out.bytes[at] & ~2);
        return 1;
      }
      return 0;
    case presetTone:
      return any && place.in.bytes[at] != 2 ? 0 : -1;  // group 2 is the internal tones, i
    case reverbToMix:
      if (!any) return -1;
      put(place, at, 0);
      return 0;
    case outputToReverb:
      if (!any) return -1;
      if (place.in.bytes[at] >= 2) {
        put(place, at, 0);
        return 0;
      }
      return 1;
    case rhythmToneMtToD: {
      if (!any) return -1;
      int tone = place.in.bytes[at];
      if (tone >= 94) {
        put(place, at, 127);
        return 0;
      }
      return tone >= 64 ? 1 : -1;
    }
    case rhythmToneDToMt: {
      if (!any) return -1;
      int tone = place.in.bytes[at];
      if (tone == 127) {
        put(place, at, 94);
        return 0;
      }
      if (tone >= 94) {
        put(place, at, 94);
        return 1;
      }
      return tone >= 64 ? 2 : -1;
    }
    case reverbModeMtToD: {
      if (!any) return -1;
      constexpr int byName[] = {0, 2, 4, 5};  // room, hall, plate, tap delay
      int mode = place.in.bytes[at];
      if (mode < 4) put(place, at, byName[mode]);
      return 0;
    }
    case reverbModeDToMt: {
      if (!any) return -1;
      constexpr int byName[] = {0, 0, 1, 1, 2, 3, 3, 3};  // Room 1/2, Hall 1/2, Plate, Tap Delay 1-3
      int mode = place.in.bytes[at];
      if (mode < 8) {
        put(place, at, byName[mode]);
        return 0;
      }
      put(place, at, 0);
      put(place, at + 2, 0);  // the reverb level: no reverb, as Off was
      return 1;
    }
    case sayOnly:
      return any ? 0 : -1;
  }
  return -1;
}

bool rowApplies(const ConversionRow& row, int kind, int from, int to) {
  return row.kind == kind && (row.from & bit(from)) && (row.to & bit(to));
}

std::string replaced(std::string text, const char* mark, const std::string& by) {
  for (std::size_t at; (at = text.find(mark)) != std::string::npos;) text.replace(at, std::strlen(mark), by);
  return text;
}

std::string outcomeText(const Outcome& outcome, int count, int from, int to) {
  std::string text = count == 1 ? outcome.one : outcome.several;
  text = replaced(text, "#", std::to_string(count));
  text = replaced(text, "{from}", laModelName(from));
  return replaced(text, "{to}", laModelName(to));
}

}  // namespace

std::string recordWord(int kind, int model, bool several) {
  bool mt = bit(model) & mtFamily;
  return kindWords[kind][(mt ? 0 : 2) + (several ? 1 : 0)];
}

KnownBytes convertRecord(int kind, int from, int to, const KnownBytes& record, int size, ConversionTally* tally) {
  KnownBytes out{std::vector<uint8_t>(size, 0), std::vector<bool>(size, false)};
  int common = std::min(size, static_cast<int>(record.bytes.size()));
  for (int i = 0; i < common; ++i) {
    out.bytes[i] = record.bytes[i];
    out.known[i] = record.known[i];
  }
  if (tally->outcomes.empty()) tally->outcomes.assign(conversionRowCount * outcomesPerRow, 0);
  ++tally->converted[kind];
  if (from == to) return out;
  for (int r = 0; r < conversionRowCount; ++r) {
    const ConversionRow& row = conversionRows[r];
    if (!rowApplies(row, kind, from, to)) continue;
    int partials = row.eachPartial ? 4 : 1;
    int units[outcomesPerRow] = {};
    for (int partial = 0; partial < partials; ++partial) {
      int at = row.eachPartial ? commonBlockSize + partial * partialBlockSize + row.first : row.first;
      if (at + row.count > static_cast<int>(std::max(record.bytes.size(), out.bytes.size()))) continue;
      StepPlace place{record, out, at, row.eachPartial ? partial : -1};
      int outcome = applyStep(row, place);
      if (outcome >= 0) ++units[outcome];
    }
    for (int o = 0; o < outcomesPerRow; ++o) tally->outcomes[r * outcomesPerRow + o] += units[o];
  }
  return out;
}

std::vector<std::string> conversionReport(const ConversionTally& tally, int from, int to) {
  std::vector<std::string> lines;
  for (int kind = 0; kind < recordKindCount; ++kind) {
    int count = tally.converted[kind];
    if (count == 0) continue;
    std::string line = "Converted from " +
                       (count == 1 ? withArticle(from) : std::to_string(count) + " " + laModelName(from)) + " " +
                       recordWord(kind, from, count != 1) + ":";
    std::string changes;
    for (int r = 0; r < conversionRowCount && !tally.outcomes.empty(); ++r) {
      if (!rowApplies(conversionRows[r], kind, from, to)) continue;
      for (int o = 0; o < outcomesPerRow; ++o) {
        int n = tally.outcomes[r * outcomesPerRow + o];
        if (n == 0) continue;
        changes += (changes.empty() ? " " : ", ") + outcomeText(conversionRows[r].outcomes[o], n, from, to);
      }
    }
    lines.push_back(line + (changes.empty() ? (count == 1 ? " copied as it is" : " copied as they are") : changes));
  }
  return lines;
}
