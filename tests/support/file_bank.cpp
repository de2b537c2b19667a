/*
 * Fills every slot of a bank with an instrument's tone under a numbered name.
 */
#include "tests/support/file_bank.h"

#include <cstdio>
#include <cstring>

void fillFileBank(ToneBank* bank, const SimulatedInstrument& d10) {
  clearBank(bank);
  for (int n = 0; n < toneSlotCount; ++n) {
    std::memcpy(bank->slot[n], d10.toneSlot(n), toneSlotSize);
    char name[11];
    // Padded to ten characters; the eleventh byte holds the terminator, which is not copied.
    std::snprintf(name, sizeof name, "File %-5d", n + 1);
    std::memcpy(bank->slot[n], name, 10);
    bank->filled[n] = true;
  }
}
