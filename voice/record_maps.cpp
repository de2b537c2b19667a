/*
 * Gives, for an area of the instrument's memory, the table that says where the parameters of its
 * records stand and how their values are coded. The tables are constant data, and recordMapOf
 * hands out a pointer to one with its row count, so nothing is copied or has to be freed. An area
 * without a table yields a null pointer and a count of 0, so a loop over the count does nothing.
 */
#include "voice/record_maps.h"

#include <iterator>

namespace {

// The rows cover bytes 0 to 36; the last of the 38, byte 37, has none. Biased values read as
// differences: a key shift byte of 12 is 12 - 24 = -12, a fine tune byte of 60 is +10.
constexpr RecordParameter patchParameters[] = {
    {"Key Mode", patchKeyModeOffset, 1, codedKeyMode, 0},
    {"Split Point", patchSplitPointOffset, 1, codedNumber, 0},
    {"Lower Tone", patchLowerToneOffset, 2, codedTone, 0},
    {"Upper Tone", patchUpperToneOffset, 2, codedTone, 0},
    {"Lower Key Shift", patchLowerKeyShiftOffset, 1, codedKeyShift, 0},
    {"Upper Key Shift", patchUpperKeyShiftOffset, 1, codedKeyShift, 0},
    {"Lower Fine Tune", patchLowerFineTuneOffset, 1, codedFineTune, 0},
    {"Upper Fine Tune", patchUpperFineTuneOffset, 1, codedFineTune, 0},
    {"Lower Bender Range", patchLowerBenderRangeOffset, 1, codedNumber, 0},
    {"Upper Bender Range", patchUpperBenderRangeOffset, 1, codedNumber, 0},
    {"Lower Assign Mode", patchLowerAssignModeOffset, 1, codedNumber, 0},
    {"Upper Assign Mode", patchUpperAssignModeOffset, 1, codedNumber, 0},
    {"Lower Reverb", patchLowerReverbOffset, 1, codedSwitch, 0},
    {"Upper Reverb", patchUpperReverbOffset, 1, codedSwitch, 0},
    {"Reverb Mode", patchReverbModeOffset, 1, codedNumber, 0},
    {"Reverb Time", patchReverbTimeOffset, 1, codedNumber, 0},
    {"Reverb Level", patchReverbLevelOffset, 1, codedNumber, 0},
    {"Balance", patchBalanceOffset, 1, codedNumber, 0},
    {"Patch Level", patchLevelOffset, 1, codedNumber, 0},
    {"Name", patchNameOffset, patchNameLength, codedText, 0},
};
constexpr RecordParameter timbreParameters[] = {
    {"Tone", timbreToneOffset, 2, codedTone, 0},
    {"Key Shift", timbreKeyShiftOffset, 1, codedKeyShift, 0},
    {"Fine Tune", timbreFineTuneOffset, 1, codedFineTune, 0},
    {"Bender Range", timbreBenderRangeOffset, 1, codedNumber, 0},
    {"Assign Mode", timbreAssignModeOffset, 1, codedNumber, 0},
    {"Reverb", timbreReverbOffset, 1, codedSwitch, 0},
};
// The tone is a single byte here, not a group and number pair: 5 is i16, 70 is r7.
constexpr RecordParameter rhythmParameters[] = {
    {"Tone", rhythmToneOffset, 1, codedRhythmTone, 0},
    {"Level", rhythmLevelOffset, 1, codedNumber, 0},
    {"Pan", rhythmPanOffset, 1, codedNumber, 0},
    {"Reverb", rhythmReverbOffset, 1, codedSwitch, 0},
};
// Where parts is not 0, size is the bytes of one part: Partial Reserve fills 4 to 12, and part R's
// level is at 33 + 8 = 41. The eight pans end the record at byte 49; bytes 22 to 32 have no row.
constexpr RecordParameter systemParameters[] = {
    {"Master Tune", systemMasterTuneOffset, 1, codedNumber, 0},
    {"Reverb Mode", systemReverbModeOffset, 1, codedNumber, 0},
    {"Reverb Time", systemReverbTimeOffset, 1, codedNumber, 0},
    {"Reverb Level", systemReverbLevelOffset, 1, codedNumber, 0},
    {"Partial Reserve", systemReserveOffset, 1, codedNumber, systemParts},
    {"MIDI Channel", systemChannelOffset, 1, codedChannel, systemParts},
    {"Level", systemLevelOffset, 1, codedNumber, systemParts},
    {"Pan", systemPanOffset, 1, codedNumber, systemPannedParts},
};

}  // namespace

// The temporary areas fall to the default too, even where their records start like the stored
// ones.
RecordMap recordMapOf(MemoryAreaId area) {
  switch (area) {
    case patchMemoryArea: return {patchParameters, int(std::size(patchParameters))};
    case timbreMemoryArea: return {timbreParameters, int(std::size(timbreParameters))};
    case rhythmSetupMemoryArea: return {rhythmParameters, int(std::size(rhythmParameters))};
    case systemArea: return {systemParameters, int(std::size(systemParameters))};
    default: return {nullptr, 0};
  }
}
