/*
 * Reduces a record to a fingerprint and lists the user tones it plays. Both work on the raw bytes
 * by the layout of the record's kind: the table of kinds says where the name lies, and the offsets
 * of timbre, patch and rhythm key say where a tone is named. Tones are given as slots 0..63, which
 * the label functions write as the current model does.
 */
#include "voice/library_records.h"

#include <cstdio>

#include "voice/instrument_model.h"
#include "voice/record_maps.h"
#include "voice/voice_map.h"

// The rows stand in the order of LibraryKind, because the enum value is the index.
const LibraryKindRow libraryKinds[libraryKindCount] = {
    {"tone", "tones", toneMemoryArea, nameOffset, nameLength},
    {"timbre", "timbres", timbreMemoryArea, 0, 0},
    {"patch", "patches", patchMemoryArea, patchNameOffset, patchNameLength},
    {"rhythm setup", "rhythm setups", rhythmSetupMemoryArea, 0, 0},
    {"system", "systems", systemArea, 0, 0},
};

int libraryKindNamed(const std::string& word) {
  for (int kind = 0; kind < libraryKindCount; ++kind)
    if (word == libraryKinds[kind].word) return kind;
  return -1;
}

namespace {

constexpr uint64_t fnvOffsetBasis = 0xcbf29ce484222325ull, fnvPrime = 0x100000001b3ull;

void hashByte(uint64_t* hash, uint8_t byte) {
  *hash ^= byte;
  *hash *= fnvPrime;
}

// The group byte of a timbre's or a patch's tone that says "i", a user tone.
constexpr uint8_t userToneGroup = 2;
// Rhythm keys play i11 ... i88 as 0..63.
constexpr uint8_t rhythmUserToneEnd = 64;

}  // namespace

std::string libraryFingerprint(const std::string& model, LibraryKind kind, const uint8_t* bytes, std::size_t count) {
  uint64_t hash = fnvOffsetBasis;
  for (char c : model) hashByte(&hash, static_cast<uint8_t>(c));
  // Marks where the model's name ends, so that the bytes after it cannot be taken for more of the
  // name.
  hashByte(&hash, 0);
  hashByte(&hash, static_cast<uint8_t>(kind));
  const LibraryKindRow& row = libraryKinds[kind];
  for (std::size_t i = 0; i < count; ++i) {
    // With a nameLength of 0 no offset passes both tests, so a kind without a name has all its
    // bytes hashed.
    bool inName = static_cast<int>(i) >= row.nameOffset && static_cast<int>(i) < row.nameOffset + row.nameLength;
    if (!inName) hashByte(&hash, bytes[i]);
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

std::vector<ToneReference> userToneReferences(const LibraryRecord& record) {
  std::vector<ToneReference> references;
  const std::vector<uint8_t>& b = record.bytes;
  auto groupAndNumber = [&](const char* player, int offset) {
    // A record too short for both bytes gives no reference instead of a read past its end; other
    // groups and numbers from 64 up are passed over.
    if (static_cast<int>(b.size()) >= offset + 2 && b[offset] == userToneGroup && b[offset + 1] < 64)
      references.push_back({player, b[offset + 1]});
  };
  switch (record.kind) {
    case libraryTimbre:
      groupAndNumber("", timbreToneOffset);
      break;
    case libraryPatch:
      // Both, whatever the key mode: a change of mode plays the other one.
      groupAndNumber("lower", patchLowerToneOffset);
      groupAndNumber("upper", patchUpperToneOffset);
      break;
    case libraryRhythmSetup: {
      const MemoryArea& keys = modelArea(rhythmSetupMemoryArea);
      // Stops after the last whole key: with 4-byte keys, 10 bytes give keys 0 and 1.
      for (int key = 0; key < keys.recordCount && (key + 1) * keys.recordSize <= static_cast<int>(b.size()); ++key) {
        uint8_t tone = b[key * keys.recordSize + rhythmToneOffset];
        if (tone >= rhythmUserToneEnd) continue;
        char label[recordLabelSize];
        recordLabel(keys, key, label);
        references.push_back({label, tone});
      }
      break;
    }
    default:
      break;
  }
  return references;
}

std::string userToneLabel(int slot) {
  char label[recordLabelSize];
  recordLabel(modelArea(toneMemoryArea), slot, label);
  return label;
}

std::string userTonePosition(int slot) { return "Tone " + userToneLabel(slot); }
