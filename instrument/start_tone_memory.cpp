#include <cstdio>
#include <cstring>

#include "instrument/simulated_instrument.h"

using namespace simulated;

namespace {

constexpr int slotsPerBank = 8, structures = 13;

// One family of sounds a bank, eight of each: "Bell 1" ... "Lead 8".
const char* const bankFamilies[toneSlots / slotsPerBank] = {"Bell", "Brass", "Strings", "Organ",
                                                            "Piano", "Bass", "Pad", "Lead"};

}  // namespace

// Each slot holds the start tone under a name of its own, with its own
// structure and brightness, so that tones taken from different slots differ;
// the 10 bytes after each tone are zero.
void makeSimulatedToneMemory(uint8_t* slots) {
  std::memset(slots, 0, toneSlots * toneSlotBytes);
  for (int slot = 0; slot < toneSlots; ++slot) {
    uint8_t* tone = slots + slot * toneSlotBytes;
    std::memcpy(tone, simulatedStartTone, toneBytes);
    char name[toneNameBytes + 1];
    int length = std::snprintf(name, sizeof name, "%s %d", bankFamilies[slot / slotsPerBank], slot % slotsPerBank + 1);
    std::memset(tone, ' ', toneNameBytes);
    std::memcpy(tone, name, static_cast<std::size_t>(length));
    tone[toneStructure12At] = static_cast<uint8_t>(slot % structures);
    tone[partialsAt + partialCutoffAt] = static_cast<uint8_t>(30 + slot);  // of partial 1
  }
}
