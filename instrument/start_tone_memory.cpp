#include <cstdio>
#include <cstring>

#include "instrument/simulated_d10.h"
#include "voice/voice_map.h"

namespace {

// One family of sounds a bank, eight of each: "Bell 1" ... "Lead 8".
const char* const bankFamilies[toneSlotCount / slotsPerBank] = {"Bell", "Brass", "Strings", "Organ",
                                                                "Piano", "Bass", "Pad", "Lead"};

}  // namespace

// Each slot holds the start tone under a name of its own, with its own
// structure and brightness, so that tones taken from different slots differ;
// the 10 bytes after each tone are zero.
void makeSimulatedToneMemory(uint8_t* slots) {
  std::memset(slots, 0, toneSlotCount * toneSlotSize);
  for (int slot = 0; slot < toneSlotCount; ++slot) {
    uint8_t* tone = slots + slot * toneSlotSize;
    std::memcpy(tone, simulatedStartTone, toneDataSize);
    char name[nameLength + 1];
    int length = std::snprintf(name, sizeof name, "%s %d", bankFamilies[slot / slotsPerBank], slot % slotsPerBank + 1);
    std::memset(tone, ' ', nameLength);
    std::memcpy(tone, name, static_cast<std::size_t>(length));
    tone[structure12Offset] = static_cast<uint8_t>(slot % structureCount);
    tone[commonBlockSize + tvfCutoffOffset] = static_cast<uint8_t>(30 + slot);  // of partial 1
  }
}
