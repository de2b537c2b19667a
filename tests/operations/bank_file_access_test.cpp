/*
 * Checks loading and saving of tone bank files, as plain data sets and inside a MIDI file, and the
 * wording for what was refused or skipped. One computed pattern per slot feeds both the files
 * written and the values expected, so a tone in the wrong slot shows up. The helpers build on each
 * other: slot patterns make a bank file, whose data sets are then wrapped as MIDI events and
 * chunks. Loads go through a bank that already has one slot marked, which shows whether a refusal
 * touched it.
 */
#include "operations/bank_file_access.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tests/operations/scratch_directory.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes slotBytes(int slot) {
  Bytes b(toneSlotSize);
  // The mask keeps each value a 7-bit data byte, and the slot's share makes all 64 slots differ:
  // byte 3 of slot 2 is 15 + 14 = 29.
  for (int i = 0; i < toneSlotSize; ++i) b[i] = static_cast<uint8_t>((i * 5 + slot * 7) & 0x7F);
  return b;
}

Bytes bankFile() {
  ToneBank bank;
  clearBank(&bank);
  for (int s = 0; s < toneSlotCount; ++s) {
    std::memcpy(bank.slot[s], slotBytes(s).data(), toneSlotSize);
    bank.filled[s] = true;
  }
  // The buffer gets its full size first, because writeBankBytes is handed only a pointer to fill.
  Bytes out(bankFileSize);
  writeBankBytes(bank, 0x10, out.data());
  return out;
}

// Writes a MIDI file's variable-length number, built from the last byte forwards: 7 bits each,
// with the top bit set on all but the last. 200 becomes 81 48, as 1 * 128 + 72.
Bytes variableLength(uint32_t value) {
  Bytes out = {static_cast<uint8_t>(value & 0x7F)};
  while (value >>= 7) out.insert(out.begin(), static_cast<uint8_t>(0x80 | (value & 0x7F)));
  return out;
}

// Appends one event at delta time 0. The length counts the body alone, so the status byte must not
// be repeated in the body.
void exclusiveEvent(Bytes* track, uint8_t status, const Bytes& body) {
  track->insert(track->end(), {0x00, status});
  Bytes length = variableLength(static_cast<uint32_t>(body.size()));
  track->insert(track->end(), length.begin(), length.end());
  track->insert(track->end(), body.begin(), body.end());
}

void chunk(Bytes* file, const char* id, const Bytes& body) {
  file->insert(file->end(), id, id + 4);
  uint32_t n = static_cast<uint32_t>(body.size());
  // Chunk lengths are big-endian whatever the host's byte order: a 6-byte body gives 00 00 00 06.
  file->insert(file->end(), {static_cast<uint8_t>(n >> 24), static_cast<uint8_t>(n >> 16), static_cast<uint8_t>(n >> 8),
                             static_cast<uint8_t>(n)});
  file->insert(file->end(), body.begin(), body.end());
}

// A format 1 file: a tempo track, then a track with every data set of a bank
// file split in two, the first part an F0 event, the rest an F7 continuation.
Bytes midiBank() {
  Bytes sets = bankFile();
  Bytes tempo = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0xFF, 0x2F, 0x00};
  Bytes track;
  for (std::size_t at = 0; at < sets.size(); at += bankDataSetSize) {
    // Starts at + 1 because the event's own status byte stands for the data set's F0. This part
    // holds 99 bytes; the second runs from byte 100 to the end of the set, its closing F7
    // included.
    exclusiveEvent(&track, 0xF0, Bytes(sets.begin() + at + 1, sets.begin() + at + 100));
    exclusiveEvent(&track, 0xF7, Bytes(sets.begin() + at + 100, sets.begin() + at + bankDataSetSize));
  }
  track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});
  Bytes file;
  chunk(&file, "MThd", {0, 1, 0, 2, 0, 96});
  chunk(&file, "MTrk", tempo);
  chunk(&file, "MTrk", track);
  return file;
}

struct Loaded {
  BankLoad result;
  ToneBank bank;
  BankReadCounts counts;
  std::string problem;
};

Loaded load(const char* name) {
  Loaded l;
  clearBank(&l.bank);
  l.bank.filled[40] = true;  // what was shown before
  l.result = loadBankFile(name, &l.bank, &l.counts, &l.problem);
  return l;
}

// Each message is cut at byte 100, so the slots match only if the loader joins both events before
// it reads the data set.
TEST(BankFileAccess, MidiFileWithSplitMessagesLoadsTheBank) {
  ScratchDirectory scratch;
  writeFile("bank.mid", midiBank());
  Loaded l = load("bank.mid");
  ASSERT_EQ(l.result, bankLoaded) << l.problem;
  EXPECT_EQ(l.counts.tones, 64);
  for (int s = 0; s < toneSlotCount; ++s) EXPECT_EQ(Bytes(l.bank.slot[s], l.bank.slot[s] + toneSlotSize), slotBytes(s)) << s;
}

TEST(BankFileAccess, SavedFileIsTheBankLayoutAndLoadsBack) {
  ScratchDirectory scratch;
  ToneBank bank;
  clearBank(&bank);
  for (int s = 0; s < toneSlotCount; ++s) {
    std::memcpy(bank.slot[s], slotBytes(s).data(), toneSlotSize);
    bank.filled[s] = true;
  }
  std::string reason;
  ASSERT_TRUE(saveBankFile("out.syx", bank, 0x10, &reason)) << reason;
  // Byte equality needs the same 0x10 here as in bankFile(), since it is passed to both writers.
  EXPECT_EQ(readFile("out.syx"), bankFile());
  Loaded l = load("out.syx");
  ASSERT_EQ(l.result, bankLoaded);
  // Compares the whole struct, so the filled flags must come back as well as the tone data.
  EXPECT_EQ(std::memcmp(&l.bank, &bank, sizeof bank), 0);
}

TEST(BankFileAccess, RefusedFilesLeaveTheBankAsItWas) {
  ScratchDirectory scratch;
  Bytes big = bankFile();
  big.resize(bankFileLimit + 1, 0xF8);  // a bank followed by clock bytes, one byte too many
  writeFile("big.syx", big);
  Bytes justUnder = bankFile();
  justUnder.resize(bankFileLimit, 0xF8);
  writeFile("limit.syx", justUnder);
  // The first checksum is right: 07 + 01 = 8 and 128 - 8 = 0x78, so this set is skipped for its
  // area alone. The second would need 0x77 and has 00.
  Bytes junk = {0xF0, 0x41, 0x10, 0x16, 0x12, 0x07, 0x00, 0x00, 0x01, 0x78, 0xF7,  // a patch
                0xF0, 0x41, 0x10, 0x16, 0x12, 0x08, 0x00, 0x00, 0x01, 0x00, 0xF7}; // a bad checksum
  writeFile("junk.syx", junk);
  // Both chunk lengths match their bytes; the track holds just a tempo event of length 0, with no
  // end-of-track event.
  Bytes crash = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96, 'M', 'T', 'r', 'k', 0, 0, 0, 4, 0x00, 0xFF, 0x51, 0x00};
  writeFile("crash.mid", crash);
  struct Case {
    const char* name;
    BankLoad result;
    const char* problem;
  } cases[] = {
      {"big.syx", bankTooBig, "over 4 MB, not a bank file"},
      {"junk.syx", bankNoTone, "no D-10 tone in it, skipped 1 with a bad checksum, 1 for another area"},
      {"crash.mid", bankUnreadable, "not a readable MIDI file"},
      {"missing.syx", bankUnreadable, "No such file or directory"},
      {".", bankUnreadable, "Not an ordinary file"},
  };
  for (const Case& c : cases) {
    Loaded l = load(c.name);
    EXPECT_EQ(l.result, c.result) << c.name;
    EXPECT_EQ(l.problem, c.problem) << c.name;
    // Slot 40 still marked shows the bank was not cleared, and slot 0 still empty that no tone
    // went in before the refusal.
    EXPECT_TRUE(l.bank.filled[40]) << c.name;
    EXPECT_FALSE(l.bank.filled[0]) << c.name;
  }
  EXPECT_EQ(load("limit.syx").result, bankLoaded);  // 4 MB exactly is read
}

TEST(BankFileAccess, SkippedTextNamesEachReasonWithItsCount) {
  BankReadCounts counts = {};
  EXPECT_EQ(skippedText(counts), "");
  counts.skipped[skippedOtherMessage] = 1;
  EXPECT_EQ(skippedText(counts), "skipped 1 other message");
  counts.skipped[skippedChecksum] = 2;
  counts.skipped[skippedOtherArea] = 13;
  counts.skipped[skippedPartTone] = 1;
  counts.skipped[skippedNoRoom] = 3;
  // The order of the text is fixed, not that of the assignments: the other message, counted first,
  // comes third. Wording follows each count, so 13 gives "other areas" where the junk file's 1
  // gave "another area".
  EXPECT_EQ(skippedText(counts),
            "skipped 2 with a bad checksum, 13 for other areas, 1 other message, 1 part of a tone, 3 with no free slot");
  counts = {};
  counts.skipped[skippedStrayBytes] = 1;
  EXPECT_EQ(skippedText(counts), "skipped 1 stray byte");
  counts.skipped[skippedStrayBytes] = 9;
  EXPECT_EQ(skippedText(counts), "skipped 9 stray bytes");
}

}  // namespace
