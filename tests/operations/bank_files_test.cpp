#include "operations/bank_files.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tests/support/roland_data_set.h"

namespace {

using Bytes = std::vector<uint8_t>;

int address(int a1, int a2, int a3) { return a1 << 14 | a2 << 7 | a3; }

// A slot's 256 bytes: a named tone and 10 bytes after it, all distinct per slot.
Bytes slotBytes(int slot) {
  Bytes b(toneSlotSize);
  for (int i = 0; i < toneSlotSize; ++i) b[i] = static_cast<uint8_t>((i * 3 + slot * 11) & 0x7F);
  char name[11];
  std::snprintf(name, sizeof name, "Tone %02d   ", slot);
  std::memcpy(b.data(), name, 10);
  return b;
}

Bytes slice(const Bytes& b, std::size_t first, std::size_t count) { return Bytes(b.begin() + first, b.begin() + first + count); }

void append(Bytes* to, const Bytes& more) { to->insert(to->end(), more.begin(), more.end()); }

Bytes fullDump(uint8_t device) {
  Bytes file;
  for (int s = 0; s < toneSlotCount; ++s) append(&file, rolandDataSet(device, address(0x08, 2 * s, 0), slotBytes(s)));
  return file;
}

struct Read {
  ToneBank bank;
  BankReadCounts counts;
  int tones;
};

Read readAll(const Bytes& file) {
  Read r;
  r.tones = readBankBytes(file.data(), file.size(), &r.bank, &r.counts);
  return r;
}

Bytes slotOf(const ToneBank& bank, int slot) { return Bytes(bank.slot[slot], bank.slot[slot] + toneSlotSize); }

int skippedTotal(const BankReadCounts& c) {
  int total = 0;
  for (int n : c.skipped) total += n;
  return total;
}

TEST(BankFiles, WrittenBankIs64DataSetsThatReadBackByteForByte) {
  ToneBank bank;
  clearBank(&bank);
  for (int s = 0; s < toneSlotCount; ++s) {
    std::memcpy(bank.slot[s], slotBytes(s).data(), toneSlotSize);
    bank.filled[s] = true;
  }
  bank.slot[3][20] = 0xFF;  // a byte above 127 goes out as 7 bits
  static uint8_t out[bankFileSize];
  ASSERT_EQ(writeBankBytes(bank, 0x13, out), std::size_t{17024});
  Bytes file(out, out + bankFileSize);
  for (int s = 0; s < toneSlotCount; ++s) {
    Bytes expected = slotBytes(s);
    if (s == 3) expected[20] = 0x7F;
    EXPECT_EQ(slice(file, s * bankDataSetSize, bankDataSetSize), rolandDataSet(0x13, address(0x08, 2 * s, 0), expected)) << s;
  }
  Read back = readAll(file);
  EXPECT_EQ(back.tones, 64);
  EXPECT_EQ(skippedTotal(back.counts), 0);
  bank.slot[3][20] = 0x7F;
  EXPECT_EQ(std::memcmp(&back.bank, &bank, sizeof bank), 0);

  static uint8_t again[bankFileSize];
  ASSERT_EQ(writeBankBytes(back.bank, 0x13, again), bankFileSize);
  EXPECT_EQ(std::memcmp(out, again, bankFileSize), 0);
}

TEST(BankFiles, EmptySlotsAreNotWritten) {
  ToneBank bank;
  clearBank(&bank);
  bank.filled[9] = true;
  std::memcpy(bank.slot[9], slotBytes(9).data(), toneSlotSize);
  static uint8_t out[bankFileSize];
  ASSERT_EQ(writeBankBytes(bank, 0x10, out), bankDataSetSize);
  EXPECT_EQ(Bytes(out, out + bankDataSetSize), rolandDataSet(0x10, address(0x08, 18, 0), slotBytes(9)));
}

TEST(BankFiles, AnyDeviceIdReads) {
  for (uint8_t device : {0x00, 0x10, 0x11, 0x1F, 0x7F}) {
    Read r = readAll(fullDump(device));
    EXPECT_EQ(r.tones, 64) << int(device);
    EXPECT_EQ(slotOf(r.bank, 63), slotBytes(63));
  }
}

TEST(BankFiles, WholeMemoryDumpKeepsTheTonesAndCountsTheRest) {
  Bytes file = {0x12, 0x34, 0x00};                                   // junk before anything
  append(&file, rolandDataSet(0x10, address(0x03, 0x00, 0x00), Bytes(128, 1)));  // timbre temporary area
  append(&file, rolandDataSet(0x10, address(0x03, 0x01, 0x10), Bytes(4, 2)));     // rhythm set-up
  for (int i = 0; i < 4; ++i) append(&file, rolandDataSet(0x10, address(0x05, 2 * i, 0), Bytes(256, 3)));  // timbres
  for (int i = 0; i < 6; ++i) append(&file, rolandDataSet(0x10, address(0x07, 2 * i, 0), Bytes(256, 4)));  // patches
  Bytes tones = fullDump(0x10);
  tones.insert(tones.begin() + 300, 0xF8);  // a clock byte inside a data set
  tones.insert(tones.begin() + 270, 0xFE);  // active sensing between data sets
  append(&file, tones);
  append(&file, rolandDataSet(0x10, address(0x10, 0x00, 0x00), Bytes(23, 5)));  // system area
  append(&file, {0xF0, 0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E, 0x00, 0xF7});   // another maker's message
  append(&file, {0xF0, 0x41, 0x10, 0x14, 0x12, 0x00, 0x00, 0x00, 0x01, 0x7F, 0xF7});  // another model
  append(&file, {0x90, 0x3C, 0x40, 0x80, 0x3C, 0x00});  // notes between messages

  Read r = readAll(file);
  EXPECT_EQ(r.tones, 64);
  for (int s = 0; s < toneSlotCount; ++s) {
    EXPECT_TRUE(r.bank.filled[s]);
    EXPECT_EQ(slotOf(r.bank, s), slotBytes(s)) << s;
  }
  EXPECT_EQ(r.counts.skipped[skippedOtherArea], 13);
  EXPECT_EQ(r.counts.skipped[skippedOtherMessage], 2);
  EXPECT_EQ(r.counts.skipped[skippedChecksum], 0);
  EXPECT_EQ(r.counts.skipped[skippedStrayBytes], 3 + 6);  // the junk and the notes; real-time bytes are not stray
}

TEST(BankFiles, DataSetWithAWrongChecksumIsSkipped) {
  Bytes file = fullDump(0x10);
  file[5 * bankDataSetSize + bankDataSetSize - 2] ^= 0x01;  // slot 5's checksum
  file[9 * bankDataSetSize + 100] ^= 0x02;                  // a data byte of slot 9
  Read r = readAll(file);
  EXPECT_EQ(r.tones, 62);
  EXPECT_FALSE(r.bank.filled[5]);
  EXPECT_FALSE(r.bank.filled[9]);
  EXPECT_EQ(slotOf(r.bank, 5), Bytes(toneSlotSize, 0));
  EXPECT_EQ(r.counts.skipped[skippedChecksum], 2);
  EXPECT_EQ(skippedTotal(r.counts), 2);
}

TEST(BankFiles, DataSetsCoverPartsOfTonesOrSeveralInSevenBitAddresses) {
  Bytes tones;
  for (int s = 0; s < 4; ++s) append(&tones, slotBytes(s));
  Bytes file = rolandDataSet(0x10, address(0x08, 0x00, 0x00), tones);  // slots 0..3 in one data set
  // Slot 4 in two halves, the second from 08 09 00; slot 5 from 08 0A 00 in
  // pieces whose addresses carry across a digit: 08 0A 7E then 08 0B 00.
  Bytes four = slotBytes(4), five = slotBytes(5);
  append(&file, rolandDataSet(0x10, address(0x08, 0x08, 0x00), slice(four, 0, 128)));
  append(&file, rolandDataSet(0x10, address(0x08, 0x09, 0x00), slice(four, 128, 128)));
  append(&file, rolandDataSet(0x10, address(0x08, 0x0A, 0x00), slice(five, 0, 126)));
  append(&file, rolandDataSet(0x10, address(0x08, 0x0A, 0x7E), slice(five, 126, 4)));
  append(&file, rolandDataSet(0x10, address(0x08, 0x0B, 0x02), slice(five, 130, 116)));  // the 10 after the tone missing
  // Slot 6: only its first 100 bytes.
  append(&file, rolandDataSet(0x10, address(0x08, 0x0C, 0x00), slice(slotBytes(6), 0, 100)));

  Read r = readAll(file);
  EXPECT_EQ(r.tones, 6);
  for (int s = 0; s < 5; ++s) EXPECT_EQ(slotOf(r.bank, s), slotBytes(s)) << s;
  Bytes expectedFive = five;
  std::fill(expectedFive.begin() + toneDataSize, expectedFive.end(), 0);
  EXPECT_EQ(slotOf(r.bank, 5), expectedFive);
  EXPECT_FALSE(r.bank.filled[6]);
  EXPECT_EQ(r.counts.skipped[skippedPartTone], 1);
}

TEST(BankFiles, FilesOfOneToneAreBanksOfOne) {
  // A voice file: the 256-byte data set of 246 bytes to the temporary area.
  Bytes tone = slice(slotBytes(7), 0, toneDataSize);
  Bytes voiceFile = rolandDataSet(0x10, address(0x04, 0x00, 0x00), tone);
  ASSERT_EQ(voiceFile.size(), 256u);
  Read r = readAll(voiceFile);
  EXPECT_EQ(r.tones, 1);
  EXPECT_TRUE(r.bank.filled[0]);
  Bytes expected = tone;
  expected.resize(toneSlotSize, 0);
  EXPECT_EQ(slotOf(r.bank, 0), expected);

  // One slot's data set, as a librarian keeps a single tone: the slot it names.
  Bytes slotFile = rolandDataSet(0x11, address(0x08, 2 * 22, 0), slotBytes(22));
  ASSERT_EQ(slotFile.size(), 266u);
  r = readAll(slotFile);
  EXPECT_EQ(r.tones, 1);
  EXPECT_TRUE(r.bank.filled[22]);
  EXPECT_EQ(slotOf(r.bank, 22), slotBytes(22));
}

TEST(BankFiles, TemporaryAreaTonesTakeTheFreeSlots) {
  // Parts 1 and 2 (04 00 00 and 04 01 76) besides tones for slots 0 and 2.
  Bytes file = rolandDataSet(0x10, address(0x08, 0, 0), slotBytes(0));
  append(&file, rolandDataSet(0x10, address(0x04, 0x01, 0x76), slice(slotBytes(41), 0, toneDataSize)));
  append(&file, rolandDataSet(0x10, address(0x04, 0x00, 0x00), slice(slotBytes(40), 0, toneDataSize)));
  append(&file, rolandDataSet(0x10, address(0x08, 4, 0), slotBytes(2)));
  Read r = readAll(file);
  EXPECT_EQ(r.tones, 4);
  EXPECT_EQ(slice(slotOf(r.bank, 1), 0, toneDataSize), slice(slotBytes(40), 0, toneDataSize));
  EXPECT_EQ(slice(slotOf(r.bank, 3), 0, toneDataSize), slice(slotBytes(41), 0, toneDataSize));

  // With every slot taken, a temporary-area tone has no room.
  file = fullDump(0x10);
  append(&file, rolandDataSet(0x10, address(0x04, 0x00, 0x00), slice(slotBytes(40), 0, toneDataSize)));
  r = readAll(file);
  EXPECT_EQ(r.tones, 64);
  EXPECT_EQ(r.counts.skipped[skippedNoRoom], 1);
}

TEST(BankFiles, BrokenAndForeignInputGivesNoTone) {
  Bytes full = rolandDataSet(0x10, address(0x08, 0, 0), slotBytes(0));
  Bytes cutByStatus = slice(full, 0, 100);
  cutByStatus.push_back(0x90);  // a note-on status inside the data set
  append(&cutByStatus, slice(full, 100, full.size() - 100));
  Bytes cutByStart = slice(full, 0, 100);
  append(&cutByStart, {0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7});  // a new message starts
  Bytes endsInside = slice(full, 0, 200);
  Bytes requestOnly = {0xF0, 0x41, 0x10, 0x16, 0x11, 0x08, 0x00, 0x00, 0x00, 0x02, 0x00, 0x76, 0xF7};
  Bytes tiny = {0xF0, 0xF7, 0xF0, 0x41, 0xF7, 0xF7, 0x00};
  struct Case {
    const char* what;
    Bytes file;
    int otherMessages;
  } cases[] = {
      {"empty", {}, 0},
      {"cut off by a status byte", cutByStatus, 1},
      {"cut off by the next message", cutByStart, 2},
      {"ends inside a data set", endsInside, 1},
      {"a request, not a data set", requestOnly, 1},
      {"too short", tiny, 2},
  };
  for (const Case& c : cases) {
    Read r = readAll(c.file);
    EXPECT_EQ(r.tones, 0) << c.what;
    EXPECT_EQ(r.counts.skipped[skippedOtherMessage], c.otherMessages) << c.what;
    // What follows a message cut off by a status byte, up to the next F0, is stray.
    int stray = c.file == cutByStatus ? static_cast<int>(full.size()) - 100 : c.file == tiny ? 2 : 0;
    EXPECT_EQ(r.counts.skipped[skippedStrayBytes], stray) << c.what;
    for (int s = 0; s < toneSlotCount; ++s) EXPECT_FALSE(r.bank.filled[s]) << c.what;
  }
}

TEST(BankFiles, SlotLabels) {
  char label[slotLabelSize];
  const char* expected[][2] = {{"0", "i11"}, {"7", "i18"}, {"8", "i21"}, {"22", "i37"}, {"63", "i88"}};
  for (auto& e : expected) {
    slotLabel(std::atoi(e[0]), label);
    EXPECT_STREQ(label, e[1]);
  }
}

}  // namespace
