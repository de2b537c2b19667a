#include "voice/record_maps.h"

#include <iterator>

namespace {

constexpr RecordParameter patchParameters[] = {
    {"Key Mode", patchKeyModeOffset, 1, keyModeKind, 0},
    {"Split Point", patchSplitPointOffset, 1, splitPointKind, 0},
    {"Lower Tone", patchLowerToneOffset, 2, toneKind, 0},
    {"Upper Tone", patchUpperToneOffset, 2, toneKind, 0},
    {"Lower Key Shift", patchLowerKeyShiftOffset, 1, keyShiftKind, 0},
    {"Upper Key Shift", patchUpperKeyShiftOffset, 1, keyShiftKind, 0},
    {"Lower Fine Tune", patchLowerFineTuneOffset, 1, centredKind, 0},
    {"Upper Fine Tune", patchUpperFineTuneOffset, 1, centredKind, 0},
    {"Lower Bender Range", patchLowerBenderRangeOffset, 1, benderRangeKind, 0},
    {"Upper Bender Range", patchUpperBenderRangeOffset, 1, benderRangeKind, 0},
    {"Lower Assign Mode", patchLowerAssignModeOffset, 1, assignModeKind, 0},
    {"Upper Assign Mode", patchUpperAssignModeOffset, 1, assignModeKind, 0},
    {"Lower Reverb", patchLowerReverbOffset, 1, onOffKind, 0},
    {"Upper Reverb", patchUpperReverbOffset, 1, onOffKind, 0},
    {"Reverb Mode", patchReverbModeOffset, 1, reverbModeKind, 0},
    {"Reverb Time", patchReverbTimeOffset, 1, reverbTimeKind, 0},
    {"Reverb Level", patchReverbLevelOffset, 1, reverbLevelKind, 0},
    {"Balance", patchBalanceOffset, 1, centredKind, 0},
    {"Patch Level", patchLevelOffset, 1, levelKind, 0},
    {"Name", patchNameOffset, patchNameLength, patchNameKind, 0},
};
constexpr RecordParameter timbreParameters[] = {
    {"Tone", timbreToneOffset, 2, toneKind, 0},
    {"Key Shift", timbreKeyShiftOffset, 1, keyShiftKind, 0},
    {"Fine Tune", timbreFineTuneOffset, 1, centredKind, 0},
    {"Bender Range", timbreBenderRangeOffset, 1, benderRangeKind, 0},
    {"Assign Mode", timbreAssignModeOffset, 1, assignModeKind, 0},
    {"Reverb", timbreReverbOffset, 1, onOffKind, 0},
};
constexpr RecordParameter rhythmParameters[] = {
    {"Tone", rhythmToneOffset, 1, rhythmToneKind, 0},
    {"Level", rhythmLevelOffset, 1, levelKind, 0},
    {"Pan", rhythmPanOffset, 1, panKind, 0},
    {"Reverb", rhythmReverbOffset, 1, onOffKind, 0},
};
constexpr RecordParameter systemParameters[] = {
    {"Master Tune", systemMasterTuneOffset, 1, masterTuneKind, 0},
    {"Reverb Mode", systemReverbModeOffset, 1, reverbModeKind, 0},
    {"Reverb Time", systemReverbTimeOffset, 1, reverbTimeKind, 0},
    {"Reverb Level", systemReverbLevelOffset, 1, reverbLevelKind, 0},
    {"Partial Reserve", systemReserveOffset, 1, reserveKind, systemParts},
    {"MIDI Channel", systemChannelOffset, 1, channelKind, systemParts},
    {"Level", systemLevelOffset, 1, levelKind, systemParts},
    {"Pan", systemPanOffset, 1, panKind, systemPannedParts},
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
