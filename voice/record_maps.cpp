#include "voice/record_maps.h"

#include <iterator>

namespace {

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
constexpr RecordParameter timbreParameters[] = {
    {"Tone", "Tone (a11:r64):", timbreToneOffset, 2, toneKind, 0},
    {"Key Shift", "Key Shift (-24:24):", timbreKeyShiftOffset, 1, keyShiftKind, 0},
    {"Fine Tune", "Fine Tune (-50:50):", timbreFineTuneOffset, 1, centredKind, 0},
    {"Bender Range", "Bender Range (0:24):", timbreBenderRangeOffset, 1, benderRangeKind, 0},
    {"Assign Mode", "Assign Mode (POLY 1:POLY 4):", timbreAssignModeOffset, 1, assignModeKind, 0},
    {"Reverb", "Reverb (Off/On):", timbreReverbOffset, 1, onOffKind, 0},
};
constexpr RecordParameter rhythmParameters[] = {
    {"Tone", "Tone (i11:i88, r01:r63, Off):", rhythmToneOffset, 1, rhythmToneKind, 0},
    {"Level", "Level (0:100):", rhythmLevelOffset, 1, levelKind, 0},
    {"Pan", "Pan (0:14, 7 the centre):", rhythmPanOffset, 1, panKind, 0},
    {"Reverb", "Reverb (Off/On):", rhythmReverbOffset, 1, onOffKind, 0},
};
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

}  // namespace

RecordMap recordMapOf(MemoryAreaId area) {
  switch (area) {
    case patchMemoryArea:
    case patchTemporaryArea: return {patchParameters, int(std::size(patchParameters))};
    case timbreMemoryArea:
    case timbreTemporaryArea: return {timbreParameters, int(std::size(timbreParameters))};
    case rhythmSetupMemoryArea:
    case rhythmSetupTemporaryArea: return {rhythmParameters, int(std::size(rhythmParameters))};
    case systemArea: return {systemParameters, int(std::size(systemParameters))};
    default: return {nullptr, 0};
  }
}

const RecordParameter* recordParameterAt(MemoryAreaId area, int offset) {
  RecordMap map = recordMapOf(area);
  for (int p = 0; p < map.count; ++p) {
    const RecordParameter& parameter = map.parameters[p];
    int span = parameter.size * (parameter.parts ? parameter.parts : 1);
    if (offset >= parameter.offset && offset < parameter.offset + span && (offset - parameter.offset) % parameter.size == 0)
      return &parameter;
  }
  return nullptr;
}

int parameterValue(const uint8_t* record, const RecordParameter& parameter) {
  const uint8_t* at = record + parameter.offset;
  if (parameter.bit >= 0) return (at[0] >> parameter.bit) & 1;
  return codedValue(at, parameter.kind);
}

void setParameterValue(uint8_t* record, const RecordParameter& parameter, int value) {
  uint8_t* at = record + parameter.offset;
  if (parameter.bit >= 0) at[0] = value ? uint8_t(at[0] | 1 << parameter.bit) : uint8_t(at[0] & ~(1 << parameter.bit));
  else setCodedValue(at, parameter.kind, value);
}
