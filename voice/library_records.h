#pragma once
// What the library keeps of a sound: a record of one kind (tone, timbre,
// patch, rhythm setup, system) as the instrument lays it out, its name, and
// its fingerprint, the hash that finds the same sound under another name, in
// another file or in another slot. A timbre, a patch or a rhythm key plays a
// tone by its slot; a user tone's slot (i11 ... i88) is kept as a reference.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "voice/memory_areas.h"

enum LibraryKind { libraryTone, libraryTimbre, libraryPatch, libraryRhythmSetup, librarySystem, libraryKindCount };

// One row a kind: its word, the memory area its records come from (the
// record's size is that area's), and where its name stands in it (length 0:
// it has none). The name is all the fingerprint leaves out of a record's
// bytes: the device ID, the slot and the checksums are the message's, not
// the record's, and never reach it.
struct LibraryKindRow {
  const char* word;
  const char* plural;
  MemoryAreaId area;
  int nameOffset, nameLength;
};
extern const LibraryKindRow libraryKinds[libraryKindCount];

// The kind a word names ("tone", "patch", "rhythm setup"), or -1.
int libraryKindNamed(const std::string& word);

// A record found in a file: its model's name, kind, name as text, its bytes
// (the record's size) and where in the file it stood ("Patch A12", "Tone i23",
// "the rhythm setup").
struct LibraryRecord {
  std::string model;
  LibraryKind kind;
  std::string name;
  std::vector<uint8_t> bytes;
  std::string position;
};

// The fingerprint of a record of that model and kind: 16 hexadecimal digits
// of a 64-bit FNV-1a hash over the model, the kind and the record's bytes
// with its name left out.
std::string libraryFingerprint(const std::string& model, LibraryKind kind, const uint8_t* bytes, std::size_t count);
inline std::string libraryFingerprint(const LibraryRecord& record) {
  return libraryFingerprint(record.model, record.kind, record.bytes.data(), record.bytes.size());
}

// A user tone a record plays: who plays it ("lower", "upper", the rhythm
// key "C#4", "" for a timbre) and the slot, 0..63 for i11 ... i88.
struct ToneReference {
  std::string player;
  int slot;
};
std::vector<ToneReference> userToneReferences(const LibraryRecord& record);

// "i23": a user tone's slot as the tone memory names it.
std::string userToneLabel(int slot);
// "Tone i23": the position a tone of that slot has in a whole memory.
std::string userTonePosition(int slot);
