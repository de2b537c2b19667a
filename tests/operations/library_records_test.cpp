// The library's records and fingerprints, from data sets built here byte by
// byte from the instrument's memory map: tone memory at 08 00 00 (a slot of
// 256, the tone's 246 bytes first, its name the first 10), patch memory at
// 07 00 00 (38 bytes a patch, its name the 16 at +21), timbre memory at
// 05 00 00 (8 bytes, group and number first), the rhythm setup at 09 00 00
// (4 bytes a key from C1, the tone first: 0..63 i11..i88, 64 + n r(n + 1)).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "operations/library_export.h"
#include "operations/library_file_records.h"
#include "operations/memory_dump.h"
#include "tests/support/roland_data_set.h"

namespace {

// An address is three digits of seven bits, the first shifted by 14, so offsets add as plain
// numbers and carry by themselves: slot 5 of the tone memory is 5 * 256 = 1280, which makes 08 0A
// 00.
constexpr int toneMemory = 0x08 << 14, patchMemory = 0x07 << 14, timbreMemory = 0x05 << 14, rhythmSetup = 0x09 << 14;

// Fills the whole name field: a short name is padded with blanks, a long one is cut at nameLength.
// The record must already hold nameAt + nameLength bytes.
Bytes named(Bytes record, int nameAt, const std::string& name, int nameLength) {
  for (int i = 0; i < nameLength; ++i) record[nameAt + i] = i < static_cast<int>(name.size()) ? name[i] : ' ';
  return record;
}

Bytes tone(const std::string& name) {
  Bytes bytes(246);
  // The remainder keeps each value in 0..99, so it fits the seven bits of a data byte; the name
  // then replaces the first ten.
  for (int i = 0; i < 246; ++i) bytes[i] = static_cast<uint8_t>(i * 7 % 100);
  return named(bytes, 0, name, 10);
}

Bytes patch(const std::string& name) {
  // Group and number of the lower tone stand at 2 and 3 (2, 22 is i37), those of the upper at 4
  // and 5 (1, 5 is b16). The resize leaves 19, 20 and the spare byte 37 at zero, with the name
  // between them at 21..36.
  Bytes bytes = {0, 30, 2, 22, 1, 5, 24, 50, 2, 2, 0, 0, 1, 1, 0, 5, 3, 50, 100};
  bytes.resize(38);
  return named(bytes, 21, name, 16);
}

// The records a run of data sets holds, as an import reads them from a dump.
std::vector<LibraryRecord> recordsOf(const Bytes& file) {
  MemoryDump dump;
  DumpReadCounts counts;
  readDumpBytes(file.data(), file.size(), &dump, &counts);
  std::vector<LibraryRecord> records;
  dumpRecords(dump, &records);
  return records;
}

LibraryRecord onlyRecord(const Bytes& file) {
  std::vector<LibraryRecord> records = recordsOf(file);
  // An ASSERT cannot stand in a function that returns a value, so a wrong count is only reported
  // here, and an empty list gives a blank record instead of an access past the end.
  EXPECT_EQ(records.size(), 1u);
  return records.empty() ? LibraryRecord{} : records[0];
}

Bytes changed(Bytes bytes, int at) {
  // Flipping the lowest bit always changes the value and keeps it within seven bits: a tone's byte
  // 10 goes from 70 to 71.
  bytes[at] ^= 1;
  return bytes;
}

TEST(LibraryRecords, AFingerprintLeavesOutTheNameDeviceSlotAndChecksumAndNothingElse) {
  struct Case {
    const char* what;
    Bytes first, second;
    bool same;
  };
  // The tone offsets follow its layout of 14 common bytes and four partials of 58, together 246:
  // 14 + 58 + 3 is byte 3 of the second partial, and 10 is the first common byte after the name.
  const Case cases[] = {
      {"a tone under another name, device and slot", rolandDataSet(0x10, toneMemory, tone("Warm Pad")),
       rolandDataSet(0x11, toneMemory + 5 * 256, tone("Other Name")), true},
      {"a tone with one partial byte changed", rolandDataSet(0x10, toneMemory, tone("Warm Pad")),
       rolandDataSet(0x10, toneMemory, changed(tone("Warm Pad"), 14 + 58 + 3)), false},
      {"a tone with its structure byte changed", rolandDataSet(0x10, toneMemory, tone("Warm Pad")),
       rolandDataSet(0x10, toneMemory, changed(tone("Warm Pad"), 10)), false},
      {"a patch under another name in another slot", rolandDataSet(0x10, patchMemory, patch("Fantasia")),
       rolandDataSet(0x1F, patchMemory + 77 * 38, patch("Dream")), true},
      {"a patch with its level changed", rolandDataSet(0x10, patchMemory, patch("Fantasia")),
       rolandDataSet(0x10, patchMemory, changed(patch("Fantasia"), 20)), false},
      {"a patch with its spare byte changed", rolandDataSet(0x10, patchMemory, patch("Fantasia")),
       rolandDataSet(0x10, patchMemory, changed(patch("Fantasia"), 37)), false},
      {"a timbre in another slot", rolandDataSet(0x10, timbreMemory, {2, 12, 24, 50, 2, 2, 0, 0}),
       rolandDataSet(0x10, timbreMemory + 9 * 8, {2, 12, 24, 50, 2, 2, 0, 0}), true},
      {"a timbre playing another tone", rolandDataSet(0x10, timbreMemory, {2, 12, 24, 50, 2, 2, 0, 0}),
       rolandDataSet(0x10, timbreMemory, {2, 13, 24, 50, 2, 2, 0, 0}), false},
  };
  for (const Case& c : cases) {
    LibraryRecord first = onlyRecord(c.first), second = onlyRecord(c.second);
    EXPECT_EQ(libraryFingerprint(first) == libraryFingerprint(second), c.same) << c.what;
  }
}

TEST(LibraryRecords, ATonesOtherKindOrModelIsAnotherSound) {
  LibraryRecord record = onlyRecord(rolandDataSet(0x10, toneMemory, tone("Warm Pad")));
  // The copy differs in its model alone, so unequal fingerprints can only come from that.
  LibraryRecord otherModel = record;
  otherModel.model = "MT-32";
  EXPECT_NE(libraryFingerprint(record), libraryFingerprint(otherModel));
  EXPECT_EQ(libraryFingerprint(record).size(), 16u);
}

TEST(LibraryRecords, RecordsStandWhereTheFileHadThemWithTheirNames) {
  Bytes file = rolandDataSet(0x10, toneMemory + 12 * 256, tone("Warm Pad"));
  Bytes patches = rolandDataSet(0x10, patchMemory + 65 * 38, patch("Fantasia"));
  file.insert(file.end(), patches.begin(), patches.end());
  std::vector<LibraryRecord> records = recordsOf(file);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].kind, libraryTone);
  // Slot 12 is row 12 / 8 + 1 = 2 and column 12 % 8 + 1 = 5, hence i25.
  EXPECT_EQ(records[0].position, "Tone i25");
  EXPECT_EQ(records[0].name, "Warm Pad");
  // The name comes back without its padding, but the record's bytes keep the blanks.
  EXPECT_EQ(records[0].bytes, tone("Warm Pad"));
  EXPECT_EQ(records[1].kind, libraryPatch);
  // A bank holds 64 patches, so 65 is the second one of bank B: row 1, column 2.
  EXPECT_EQ(records[1].position, "Patch B12");
  EXPECT_EQ(records[1].name, "Fantasia");
  EXPECT_EQ(records[1].bytes, patch("Fantasia"));
}

TEST(LibraryRecords, APatchTimbreOrRhythmKeyRefersToTheUserTonesItPlays) {
  Bytes keys(85 * 4, 0);
  // The keys start as off because a zero would mean i11, and every key would then count as a
  // reference.
  for (int key = 0; key < 85; ++key) keys[key * 4] = 127;  // off
  keys[0] = 5;         // C1 plays i16
  // C#2 is 13 semitones above C1, and each key takes four bytes, so its tone is at 13 * 4 and that
  // of D2 four bytes further on.
  keys[13 * 4] = 64;   // C#2 plays r1: no user tone
  keys[13 * 4 + 4] = 63;  // D2 plays i88
  struct Case {
    const char* what;
    Bytes file;
    std::vector<std::pair<std::string, std::string>> played;  // player, slot
  };
  // Only group 2 of a patch or timbre leads to a user tone here, so upper b16 and the timbre on
  // b13 give no reference. A timbre has a single tone, and its player is the empty string.
  const Case cases[] = {
      {"a patch, lower i37 and upper b16", rolandDataSet(0x10, patchMemory, patch("Fantasia")), {{"lower", "i37"}}},
      {"a timbre playing i13", rolandDataSet(0x10, timbreMemory, {2, 2, 24, 50, 2, 2, 0, 0}), {{"", "i13"}}},
      {"a timbre playing b13", rolandDataSet(0x10, timbreMemory, {1, 2, 24, 50, 2, 2, 0, 0}), {}},
      {"the rhythm setup's keys", rolandDataSet(0x10, rhythmSetup, keys), {{"C1", "i16"}, {"D2", "i88"}}},
  };
  for (const Case& c : cases) {
    std::vector<std::pair<std::string, std::string>> played;
    for (const ToneReference& reference : userToneReferences(onlyRecord(c.file)))
      played.push_back({reference.player, userToneLabel(reference.slot)});
    EXPECT_EQ(played, c.played) << c.what;
  }
}

}  // namespace

namespace {

// Dump bytes at an address of the memory map, as the export leaves them.
Bytes dumpBytesAt(const MemoryDump& dump, int address, int count) {
  // The address is one of the memory map and has to be turned into an index before it can be used
  // on the dump's bytes.
  int at = dumpIndexOf(address);
  return Bytes(dump.bytes + at, dump.bytes + at + count);
}

// Both tones want i88: "Other" was stored there, and key D2 plays "Kick" from there. "Other" keeps
// the slot, "Kick" goes to the first free one, and the key's tone byte has to follow it.
TEST(LibraryExport, ARhythmKeysToneMovesWithItAndTooManyTonesAreRefused) {
  Bytes keys(85 * 4, 127);
  keys[13 * 4 + 4] = 63;  // D2 plays i88
  ExportedTone kick{7, "Kick", tone("Kick")};
  ExportedTone other{8, "Other", tone("Other")};
  // Without this the two tones would differ in their names alone, which a fingerprint leaves out.
  other.bytes[100] ^= 1;
  std::vector<ExportedEntry> entries = {
      {8, {"D-10", libraryTone, "Other", other.bytes, "Tone i88"}, {}},
      {9, {"D-10", libraryRhythmSetup, "", keys, "the rhythm setup"}, {{"D2", 63, true, kick}}},
  };
  static MemoryDump dump;
  std::vector<std::string> said;
  std::string refusal;
  ASSERT_TRUE(planLibraryExport(entries, &dump, &said, &refusal)) << refusal;
  EXPECT_EQ(dumpBytesAt(dump, toneMemory + 63 * 256, 246), other.bytes);
  EXPECT_EQ(dumpBytesAt(dump, toneMemory, 246), kick.bytes);  // i11, the first free slot
  Bytes moved = keys;
  // The expected setup differs from the given one in this byte only: 63 (i88) becomes 0 (i11).
  moved[13 * 4 + 4] = 0;
  EXPECT_EQ(dumpBytesAt(dump, rhythmSetup, 85 * 4), moved);
  EXPECT_EQ(said, std::vector<std::string>{"rhythm setup key D2 plays i88 'Kick': carried to i11, the reference rewritten"});

  std::vector<ExportedEntry> many;
  // 65 tones are one more than the slots. Byte 200 takes a different value in each, so they are 65
  // different sounds under one name, and none of them names a position.
  for (int n = 0; n < 65; ++n) {
    Bytes bytes = tone("Many");
    bytes[200] = static_cast<uint8_t>(n);
    many.push_back({n + 100, {"D-10", libraryTone, "Many", bytes, ""}, {}});
  }
  EXPECT_FALSE(planLibraryExport(many, &dump, &said, &refusal));
  EXPECT_EQ(refusal, "more tones than the tone memory's 64 slots");
}

}  // namespace
