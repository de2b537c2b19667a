/*
 * Describes, as constant tables, where each editable value sits in a model's memory records and
 * how it is coded, and reads and writes values through those tables. Rows are gathered into a map
 * per record layout, and mapsOf files the maps under the memory areas of one model. A lookup goes
 * from the current model to an area's map and then to the row that starts at a given offset;
 * parameterValue and setParameterValue use that row on raw record bytes. Nothing here is changed
 * at run time except the record a caller hands in.
 */
#include "voice/record_maps.h"

#include <iterator>

#include "voice/instrument_model.h"

namespace {

// Each row gives name, prompt, offset in the record, size in bytes, kind, and the number of parts
// the value repeats for, 0 for a single value. The range in a prompt is only text: the kind is
// what selects the coding, so a change to one has to be matched in the other. The D-5 uses this
// table too.
constexpr RecordParameter patchParameters[] = {
    {"Key Mode", "Key Mode (Whole/Dual/Split):", patchKeyModeOffset, 1, keyModeKind, 0},
    {"Split Point", "Split Point (C2:C#7):", patchSplitPointOffset, 1, splitPointKind, 0},
    {"Lower Tone", "Tone (a11:r64):", patchLowerToneOffset, 2, toneKind, 0},
    {"Upper Tone", "Tone (a11:r64):", patchUpperToneOffset, 2, toneKind, 0},
    {"Lower Key Shift", "Key Shift (-24:24):", patchLowerKeyShiftOffset, 1, keyShiftKind, 0},
    {"Upper Key Shift", "Key Shift (-24:24):", patchUpperKeyShiftOffset, 1, keyShiftKind, 0},
    {"Lower Fine Tune", "Fine Tune (-50:50):", patchLowerFineTuneOffset, 1, centredKind, 0},
    {"Upper Fine Tune", "Fine Tune (-50:50):", patchUpperFineTuneOffset, 1, centredKind, 0},
    {"Lower Bender Range", "Bender Range (0:24):", patchLowerBenderRangeOffset, 1, benderRangeKind, 0},
    {"Upper Bender Range", "Bender Range (0:24):", patchUpperBenderRangeOffset, 1, benderRangeKind, 0},
    {"Lower Assign Mode", "Assign Mode (POLY 1:POLY 4):", patchLowerAssignModeOffset, 1, assignModeKind, 0},
    {"Upper Assign Mode", "Assign Mode (POLY 1:POLY 4):", patchUpperAssignModeOffset, 1, assignModeKind, 0},
    {"Lower Reverb", "Reverb (Off/On):", patchLowerReverbOffset, 1, onOffKind, 0},
    {"Upper Reverb", "Reverb (Off/On):", patchUpperReverbOffset, 1, onOffKind, 0},
    {"Reverb Mode", "Reverb Mode (0:8 or its name):", patchReverbModeOffset, 1, reverbModeKind, 0},
    {"Reverb Time", "Reverb Time (1:8):", patchReverbTimeOffset, 1, reverbTimeKind, 0},
    {"Reverb Level", "Reverb Level (0:7):", patchReverbLevelOffset, 1, reverbLevelKind, 0},
    {"Balance", "Balance (-50:50, lower:upper):", patchBalanceOffset, 1, centredKind, 0},
    {"Patch Level", "Patch Level (0:100):", patchLevelOffset, 1, levelKind, 0},
    {"Name", "Patch Name (16 chars):", patchNameOffset, patchNameLength, patchNameKind, 0},
};
// The MT-32 patch table takes rows 1 to 5 from here by index, so a row inserted or moved changes
// that table without any compile error.
constexpr RecordParameter timbreParameters[] = {
    {"Tone", "Tone (a11:r64):", timbreToneOffset, 2, toneKind, 0},
    {"Key Shift", "Key Shift (-24:24):", timbreKeyShiftOffset, 1, keyShiftKind, 0},
    {"Fine Tune", "Fine Tune (-50:50):", timbreFineTuneOffset, 1, centredKind, 0},
    {"Bender Range", "Bender Range (0:24):", timbreBenderRangeOffset, 1, benderRangeKind, 0},
    {"Assign Mode", "Assign Mode (POLY 1:POLY 4):", timbreAssignModeOffset, 1, assignModeKind, 0},
    {"Reverb", "Reverb (Off/On):", timbreReverbOffset, 1, onOffKind, 0},
};
// Rows 1 to 3 are also copied by index into the MT-32 and CM-32L rhythm tables; only the first
// row, whose prompt differs, is their own. Keep the order.
constexpr RecordParameter rhythmParameters[] = {
    {"Tone", "Tone (i11:i88, r01:r63, Off):", rhythmToneOffset, 1, rhythmToneKind, 0},
    {"Level", "Level (0:100):", rhythmLevelOffset, 1, levelKind, 0},
    {"Pan", "Pan (0:14, 7 the centre):", rhythmPanOffset, 1, panKind, 0},
    {"Reverb", "Reverb (Off/On):", rhythmReverbOffset, 1, onOffKind, 0},
};
// The D-110 copies rows 0 to 5 by index, and the MT-32 copies rows 0 and 2 to 5, so new rows
// belong after these. Level and Pan come last and are left out by both. Pan has a part count of
// its own, separate from the one the other repeated values share.
constexpr RecordParameter systemParameters[] = {
    {"Master Tune", "Master Tune (0:127):", systemMasterTuneOffset, 1, masterTuneKind, 0},
    {"Reverb Mode", "Reverb Mode (0:8 or its name):", systemReverbModeOffset, 1, reverbModeKind, 0},
    {"Reverb Time", "Reverb Time (1:8):", systemReverbTimeOffset, 1, reverbTimeKind, 0},
    {"Reverb Level", "Reverb Level (0:7):", systemReverbLevelOffset, 1, reverbLevelKind, 0},
    {"Partial Reserve", "Partial Reserve (0:32):", systemReserveOffset, 1, reserveKind, systemParts},
    {"MIDI Channel", "MIDI Channel (1:16, Off):", systemChannelOffset, 1, channelKind, systemParts},
    {"Level", "Level (0:100):", systemLevelOffset, 1, levelKind, systemParts},
    {"Pan", "Pan (0:14, 7 the centre):", systemPanOffset, 1, panKind, systemPannedParts},
};


// The D-5's patch effects, a record for each patch.
constexpr RecordParameter patchEffectParameters[] = {
    {"Effect Mode", "Effect Mode (Off/Chord Play/Harmony/Chase/Arpeggio):", 0, 1, patchEffectModeKind, 0},
    {"Effect Rate", "Effect Rate (0:100):", 1, 1, levelKind, 0},
    {"Harmony Balance", "Harmony Balance (-12:0):", 2, 1, harmonyBalanceKind, 0},
    {"Chase Shift", "Chase Shift (-12:12):", 3, 1, chaseShiftKind, 0},
    {"Chase Level", "Chase Level (0:100):", 4, 1, levelKind, 0},
    {"Arpeggio Mode", "Arpeggio Mode (Up/Down/Up&Down/Random):", 5, 1, arpeggioModeKind, 0},
};

// The D-110's timbre: the D-10's with an output assign where the D-10 has
// its reverb switch; in a part's temporary record its level, pan and key range follow.
constexpr RecordParameter d110TimbreParameters[] = {
    {"Tone", "Tone (a01:r64):", timbreToneOffset, 2, toneKind, 0},
    {"Key Shift", "Key Shift (-24:24):", timbreKeyShiftOffset, 1, keyShiftKind, 0},
    {"Fine Tune", "Fine Tune (-50:50):", timbreFineTuneOffset, 1, centredKind, 0},
    {"Bender Range", "Bender Range (0:24):", timbreBenderRangeOffset, 1, benderRangeKind, 0},
    {"Assign Mode", "Assign Mode (POLY 1:POLY 4):", timbreAssignModeOffset, 1, assignModeKind, 0},
    {"Output Assign", "Output Assign (0:7, Mix, Multi 1:Multi 6):", timbreReverbOffset, 1, outputAssignKind, 0},
    {"Level", "Level (0:100):", 8, 1, levelKind, 0},
    {"Pan", "Pan (0:14, 7 the centre):", 9, 1, panKind, 0},
    {"Key Low", "Key Low (0:127):", 10, 1, noteNumberKind, 0},
    {"Key High", "Key High (0:127):", 11, 1, noteNumberKind, 0},
};
// The leading rows of the table above that a timbre in memory has, Tone to Output Assign. The four
// after them, at offsets 8 to 11, exist only in the temporary record, so a row added among the
// first six must raise this count.
constexpr int d110TimbreMemoryCount = 6;
// The last row reads the same byte as the D-10's reverb switch but with another kind, which is why
// the D-10's row is not reused here.
constexpr RecordParameter d110RhythmParameters[] = {
    {"Tone", "Tone (i01:i64, r01:r63, Off):", rhythmToneOffset, 1, rhythmToneKind, 0},
    {"Level", "Level (0:100):", rhythmLevelOffset, 1, levelKind, 0},
    {"Pan", "Pan (0:14, 7 the centre):", rhythmPanOffset, 1, panKind, 0},
    {"Output Assign", "Output Assign (0:7, Mix, Multi 1:Multi 6):", rhythmReverbOffset, 1, outputAssignKind, 0},
};
// The D-110's system: the D-10's first 22 bytes, one no source gives a
// meaning for, and the current patch's name.
constexpr RecordParameter d110SystemParameters[] = {
    systemParameters[0], systemParameters[1], systemParameters[2], systemParameters[3], systemParameters[4], systemParameters[5],
    {"Patch Name", "Patch Name (10 chars):", 23, 10, nameKind, 0},
};

// A value of each of the D-110 patch's eight parts, twelve bytes apart.
constexpr RecordParameter d110Part(const char* name, const char* prompt, int offset, int size, ValueKind kind) {
  // The parts' block starts at byte 31 of the patch and offset counts within one part. Key High,
  // at 11, is byte 42 for the first part and 42 + 7 * 12 = 126 for the eighth, just before Rhythm
  // Level at 127.
  RecordParameter parameter{name, prompt, 31 + offset, size, kind, 8};
  // The braces above fill only the fields up to the part count, so the stride has to be set by
  // name; it must stay equal to the size of one part's block.
  parameter.partStride = 12;
  return parameter;
}
// The D-110's patch: a multi of eight parts with the reverb and the parts'
// reserves and channels.
constexpr RecordParameter d110PatchParameters[] = {
    {"Name", "Patch Name (10 chars):", 0, 10, nameKind, 0},
    {"Reverb Mode", "Reverb Mode (0:8 or its name):", 10, 1, reverbModeKind, 0},
    {"Reverb Time", "Reverb Time (1:8):", 11, 1, reverbTimeKind, 0},
    {"Reverb Level", "Reverb Level (0:7):", 12, 1, reverbLevelKind, 0},
    {"Partial Reserve", "Partial Reserve (0:32):", 13, 1, reserveKind, systemParts},
    {"MIDI Channel", "MIDI Channel (1:16, Off):", 22, 1, channelKind, systemParts},
    d110Part("Tone", "Tone (a01:r64):", 0, 2, toneKind),
    d110Part("Key Shift", "Key Shift (-24:24):", 2, 1, keyShiftKind),
    d110Part("Fine Tune", "Fine Tune (-50:50):", 3, 1, centredKind),
    d110Part("Bender Range", "Bender Range (0:24):", 4, 1, benderRangeKind),
    d110Part("Assign Mode", "Assign Mode (POLY 1:POLY 4):", 5, 1, assignModeKind),
    d110Part("Output Assign", "Output Assign (0:7, Mix, Multi 1:Multi 6):", 6, 1, outputAssignKind),
    d110Part("Level", "Level (0:100):", 8, 1, levelKind),
    d110Part("Pan", "Pan (0:14, 7 the centre):", 9, 1, panKind),
    d110Part("Key Low", "Key Low (0:127):", 10, 1, noteNumberKind),
    d110Part("Key High", "Key High (0:127):", 11, 1, noteNumberKind),
    {"Rhythm Level", "Rhythm Level (0:100):", 127, 1, levelKind, 0},
};

// The MT-32's patch is the D-series' timbre, pointing at a timbre; a part's
// temporary record adds its level and pan.
constexpr RecordParameter mt32PatchParameters[] = {
    {"Timbre", "Timbre (a01:r64):", timbreToneOffset, 2, toneKind, 0},
    timbreParameters[1], timbreParameters[2], timbreParameters[3], timbreParameters[4], timbreParameters[5],
    {"Level", "Level (0:100):", 8, 1, levelKind, 0},
    {"Pan", "Pan (0:14, 7 the centre):", 9, 1, panKind, 0},
};
// As with the D-110's timbre, the first six rows are the record in memory; Level and Pan, at
// offsets 8 and 9, belong to the temporary record alone.
constexpr int mt32PatchMemoryCount = 6;
constexpr RecordParameter mt32RhythmParameters[] = {
    {"Timbre", "Timbre (i01:i64, r01:r30, Off):", rhythmToneOffset, 1, rhythmToneKind, 0},
    rhythmParameters[1], rhythmParameters[2], rhythmParameters[3],
};
// Differs from the MT-32's table only in the prompt, which offers rhythm sounds up to r63 instead
// of r30; the kind and offset are the same.
constexpr RecordParameter cm32lRhythmParameters[] = {
    {"Timbre", "Timbre (i01:i64, r01:r63, Off):", rhythmToneOffset, 1, rhythmToneKind, 0},
    rhythmParameters[1], rhythmParameters[2], rhythmParameters[3],
};
// The MT-32's system: the D-10's first 22 bytes, four reverb modes, and its master volume.
constexpr RecordParameter mt32SystemParameters[] = {
    systemParameters[0],
    {"Reverb Mode", "Reverb Mode (Room/Hall/Plate/Tap Delay):", systemReverbModeOffset, 1, fourReverbModesKind, 0},
    systemParameters[2], systemParameters[3], systemParameters[4], systemParameters[5],
    {"Master Volume", "Master Volume (0:100):", 22, 1, levelKind, 0},
};

// The array is taken by reference so that its length is deduced and a map always covers the whole
// table. A map of only the leading rows is written out as a pointer and a count instead. The map
// points at the table and does not copy it.
template <int n>
constexpr RecordMap mapOf(const RecordParameter (&parameters)[n]) { return {parameters, n}; }

// A map per area of a model whose patch and rhythm setup records stand in
// the temporary areas as in memory.
struct ModelMaps {
  // These are filled by position and all have one type, so two maps given in the wrong order would
  // still compile. An empty pair of braces stands for a record the model does not have.
  RecordMap patch, timbre, timbreTemporary, rhythm, system, patchEffect;
};
constexpr RecordMaps mapsOf(const ModelMaps& model) {
  // Areas not named below, such as the tones and the rhythm pattern, keep an empty map, and a
  // lookup in them finds nothing.
  RecordMaps maps = {};
  maps.of[patchMemoryArea] = maps.of[patchTemporaryArea] = model.patch;
  maps.of[timbreMemoryArea] = model.timbre;
  // Kept apart from the memory map because a part's temporary record can be longer: offset 8 is
  // Level in the D-110's temporary area but matches no row in its timbre memory.
  maps.of[timbreTemporaryArea] = model.timbreTemporary;
  maps.of[rhythmSetupMemoryArea] = maps.of[rhythmSetupTemporaryArea] = model.rhythm;
  maps.of[systemArea] = model.system;
  maps.of[patchEffectMemoryArea] = model.patchEffect;
  return maps;
}

}  // namespace

// The D-10 and the D-5 give the same timbre map for memory and temporary area, so neither has a
// Level or Pan row for a part's temporary record.
constexpr RecordMaps d10RecordMaps = mapsOf({mapOf(patchParameters), mapOf(timbreParameters), mapOf(timbreParameters),
                                          mapOf(rhythmParameters), mapOf(systemParameters), {}});
constexpr RecordMaps d5RecordMaps = mapsOf({mapOf(patchParameters), mapOf(timbreParameters), mapOf(timbreParameters),
                                         mapOf(rhythmParameters), mapOf(systemParameters), mapOf(patchEffectParameters)});
constexpr RecordMaps d110RecordMaps = mapsOf({mapOf(d110PatchParameters), {d110TimbreParameters, d110TimbreMemoryCount},
                                           mapOf(d110TimbreParameters), mapOf(d110RhythmParameters),
                                           mapOf(d110SystemParameters), {}});
// The patch map is empty because what the MT-32 calls a patch stands in the timbre areas, the
// place where the D-series keeps the matching record.
constexpr RecordMaps mt32RecordMaps = mapsOf({{}, {mt32PatchParameters, mt32PatchMemoryCount}, mapOf(mt32PatchParameters),
                                           mapOf(mt32RhythmParameters), mapOf(mt32SystemParameters), {}});
constexpr RecordMaps cm32lRecordMaps = mapsOf({{}, {mt32PatchParameters, mt32PatchMemoryCount}, mapOf(mt32PatchParameters),
                                            mapOf(cm32lRhythmParameters), mapOf(mt32SystemParameters), {}});

// The model is looked up on every call. The map returned points at constant tables, so it stays
// readable after a change of model but then describes the earlier one.
RecordMap recordMapOf(MemoryAreaId area) { return currentModel().recordMaps->of[area]; }

const RecordParameter* recordParameterAt(MemoryAreaId area, int offset) {
  return recordParameterIn(*currentModel().recordMaps, area, offset);
}

// Finds the row whose value starts exactly at offset, or null. The second byte of a two-byte tone
// matches nothing, nor does a byte no row describes, such as offset 7 within a D-110 part. The row
// is the same for every part: in a D-110 patch, 31 and 43 both give Tone, and the caller must work
// out the part from the offset.
const RecordParameter* recordParameterIn(const RecordMaps& maps, MemoryAreaId area, int offset) {
  RecordMap map = maps.of[area];
  for (int p = 0; p < map.count; ++p) {
    const RecordParameter& parameter = map.parameters[p];
    // A part count of 0 still needs one pass, or single values would never be found.
    for (int part = 0; part < (parameter.parts ? parameter.parts : 1); ++part)
      if (offset == partOffset(parameter, part)) return &parameter;
  }
  return nullptr;
}

// Uses the row's own offset, which is that of the first part; to read a later part the caller has
// to pass a record pointer or a row already moved on.
int parameterValue(const uint8_t* record, const RecordParameter& parameter) {
  const uint8_t* at = record + parameter.offset;
  // Bit 0 is a valid bit, so a negative number is what marks a value that is not a single bit.
  // With bit 3, a byte of 0x28 gives (0x28 >> 3) & 1 = 1.
  if (parameter.bit >= 0) return (at[0] >> parameter.bit) & 1;
  return codedValue(at, parameter.kind);
}

void setParameterValue(uint8_t* record, const RecordParameter& parameter, int value) {
  uint8_t* at = record + parameter.offset;
  // Any value other than 0 sets the bit, and the byte's other bits are kept because they may hold
  // other values: with bit 3, 0x41 becomes 0x49 when set, and 0x49 goes back to 0x41 when cleared.
  if (parameter.bit >= 0) at[0] = value ? uint8_t(at[0] | 1 << parameter.bit) : uint8_t(at[0] & ~(1 << parameter.bit));
  else setCodedValue(at, parameter.kind, value);
}
