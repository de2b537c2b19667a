#include "operations/bank_files.h"

#include <cstring>
#include <memory>

#include "operations/file_data_sets.h"
#include "voice/instrument_model.h"

namespace {

// What a file has put where, before it is known which tones are whole.
struct Gathered {
  uint8_t memory[toneSlotCount][toneSlotSize];
  bool memoryHas[toneSlotCount][toneSlotSize];
  uint8_t temporary[toneTemporaryParts][toneDataSize];
  bool temporaryHas[toneTemporaryParts][toneDataSize];
};

bool allSet(const bool* flags, int count) {
  for (int i = 0; i < count; ++i)
    if (!flags[i]) return false;
  return true;
}

bool anySet(const bool* flags, int count) {
  for (int i = 0; i < count; ++i)
    if (flags[i]) return true;
  return false;
}

// A data set longer than the whole tone memory and temporary area together
// carries nothing more for us.
enum { longestFileMessage = rolandHeaderLength + toneSlotCount * toneSlotSize + 2 };

// How a bank counts what the walk through a file passed over.
constexpr SkipReason bankSkipOf[passedOverCount] = {
    skippedStrayBytes,
    skippedOtherArea,  // too long
    skippedChecksum,
    skippedOtherMessage,
    skippedOtherArea,
};

// A data set's byte lands where the area table puts it.
bool landByte(int address, uint8_t byte, void* reader) {
  Gathered* g = static_cast<Gathered*>(reader);
  int record = 0, offset = 0;
  const MemoryArea* area = areaAt(address, &record, &offset);
  if (area == &modelArea(toneMemoryArea)) {
    g->memory[record][offset] = byte;
    g->memoryHas[record][offset] = true;
    return true;
  }
  if (area == &modelArea(toneTemporaryArea)) {
    g->temporary[record][offset] = byte;
    g->temporaryHas[record][offset] = true;
    return true;
  }
  return false;
}

// The whole tones gathered, into the bank.
void placeTones(const Gathered& g, ToneBank* bank, BankReadCounts* counts) {
  for (int s = 0; s < toneSlotCount; ++s) {
    if (allSet(g.memoryHas[s], toneDataSize)) {
      for (int i = 0; i < toneSlotSize; ++i) bank->slot[s][i] = g.memoryHas[s][i] ? g.memory[s][i] : 0;
      bank->filled[s] = true;
      ++counts->tones;
    } else if (anySet(g.memoryHas[s], toneSlotSize)) {
      ++counts->skipped[skippedPartTone];
    }
  }
  int nextFree = 0;
  for (int part = 0; part < toneTemporaryParts; ++part) {
    if (!allSet(g.temporaryHas[part], toneDataSize)) {
      if (anySet(g.temporaryHas[part], toneDataSize)) ++counts->skipped[skippedPartTone];
      continue;
    }
    while (nextFree < toneSlotCount && bank->filled[nextFree]) ++nextFree;
    if (nextFree == toneSlotCount) {
      ++counts->skipped[skippedNoRoom];
      continue;
    }
    std::memcpy(bank->slot[nextFree], g.temporary[part], toneDataSize);
    bank->filled[nextFree] = true;
    ++counts->tones;
  }
}

}  // namespace

void clearBank(ToneBank* bank) { std::memset(bank, 0, sizeof *bank); }

int readBankBytes(const uint8_t* bytes, std::size_t length, ToneBank* bank, BankReadCounts* counts) {
  auto gathered = std::make_unique<Gathered>();  // 33 KB: kept off the stack
  std::memset(counts, 0, sizeof *counts);
  clearBank(bank);

  int passed[passedOverCount];
  walkFileDataSets(bytes, length, longestFileMessage, landByte, gathered.get(), passed);
  for (int kind = 0; kind < passedOverCount; ++kind) counts->skipped[bankSkipOf[kind]] += passed[kind];
  placeTones(*gathered, bank, counts);
  return counts->tones;
}

std::size_t writeBankBytes(const ToneBank& bank, uint8_t deviceId, uint8_t* out) {
  std::size_t at = 0;
  for (int s = 0; s < toneSlotCount; ++s)
    if (bank.filled[s]) at += buildRolandDataSet(out + at, deviceId, slotAddress(s), bank.slot[s], toneSlotSize);
  return at;
}
