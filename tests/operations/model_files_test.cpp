// Files of the LA family's models: told apart by the areas and sizes the
// family's maps give (a D-110 patch of 128 bytes at 06 00 00, a D-5's patch
// FX at 0D 00 00, a system of 23 bytes on the MT-32 and CM-32L, 33 on the
// D-110, 50 on the D-series), else taken as the fallback model; and
// converted whole, each record to where the target keeps it (the MT-32's
// rhythm setup of 64 keys at 03 01 10, the D-10's of 85 at 09 00 00).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "operations/bank_file_access.h"
#include "operations/memory_dump_file.h"
#include "operations/model_files.h"
#include "tests/operations/scratch_directory.h"
#include "tests/support/roland_data_set.h"

namespace {

constexpr int address(int a, int b, int c) { return a << 14 | b << 7 | c; }

struct Piece {
  int at;
  Bytes data;
};

Bytes joined(const std::vector<Piece>& pieces) {
  Bytes bytes;
  for (const Piece& piece : pieces) {
    Bytes message = rolandDataSet(0x10, piece.at, piece.data);
    bytes.insert(bytes.end(), message.begin(), message.end());
  }
  return bytes;
}

AddressedBytes fileOf(const std::vector<Piece>& pieces) {
  Bytes bytes = joined(pieces);
  AddressedBytes file;
  readAddressedBytes(bytes.data(), bytes.size(), &file);
  return file;
}

// The data sets a conversion wrote, byte by address.
std::vector<int> writtenBytes(const FileConversion& conversion) {
  std::vector<int> at(1 << 21, -1);
  const Bytes& out = conversion.dataSets;
  for (std::size_t i = 0; i + 10 <= out.size();) {
    EXPECT_EQ(out[i], 0xF0);
    EXPECT_EQ(out[i + 1], 0x41);
    EXPECT_EQ(out[i + 3], 0x16);
    EXPECT_EQ(out[i + 4], 0x12);
    std::size_t end = i + 8;
    while (end < out.size() && out[end] != 0xF7) ++end;
    int start = address(out[i + 5], out[i + 6], out[i + 7]);
    int sum = out[i + 5] + out[i + 6] + out[i + 7];
    for (std::size_t b = i + 8; b + 1 < end; ++b) {
      at[start + static_cast<int>(b - i - 8)] = out[b];
      sum += out[b];
    }
    EXPECT_EQ((sum + out[end - 1]) % 128, 0) << "checksum at " << start;
    i = end + 1;
  }
  return at;
}

TEST(ModelFiles, ModelToldByAreasOrTakenAsTheFallback) {
  struct Case {
    const char* what;
    std::vector<Piece> pieces;
    LaModel fallback;
    int model;
    bool assumed;
    std::string text;
  } cases[] = {
      {"a D-110 patch", {{address(0x06, 0, 0), Bytes(128, 0)}}, laD10, laD110, false,
       "a D-110 file (a patch at 06 00 00)"},
      {"a D-110 system and patch name", {{address(0x10, 0, 0), Bytes(33, 1)}}, laMt32, laD110, false,
       "a D-110 file (a system area of 33 bytes)"},
      {"an MT-32 rhythm setup of 64 keys", {{address(0x03, 0x01, 0x10), Bytes(64 * 4, 0)}}, laD10, laMt32, false,
       "an MT-32 file (a rhythm setup of 64 keys at 03 01 10)"},
      {"a rhythm setup of 85 keys", {{address(0x03, 0x01, 0x10), Bytes(85 * 4, 0)}}, laMt32, laD10, true,
       "taken as a D-10 file (a rhythm setup of 85 keys at 03 01 10: it could be a D-10's, a D-20's, a D-5's, a "
       "D-110's or a CM-32L's)"},
      {"a D-5 dump's areas", {{address(0x07, 0, 0), Bytes(38, 0)}, {address(0x0D, 0, 0), Bytes(6, 0)}}, laD10, laD5,
       false, "a D-5 file (patches at 07 00 00, patch FX at 0D 00 00)"},
      {"an MT-32 system", {{address(0x10, 0, 0), Bytes(23, 0)}}, laCm32l, laCm32l, true,
       "taken as a CM-32L file, as --model says (a system area of 23 bytes: it could be an MT-32's or a CM-32L's)"},
      {"an MT-32 system, --model ruled out", {{address(0x10, 0, 0), Bytes(23, 0)}}, laD10, laMt32, true,
       "taken as an MT-32 file (a system area of 23 bytes: it could be an MT-32's or a CM-32L's)"},
      {"a D-10 dump's system and rhythm composer", {{address(0x0A, 0, 0), Bytes(4, 0)}, {address(0x10, 0, 0), Bytes(50, 0)}},
       laD20, laD20, true,
       "taken as a D-20 file, as --model says (rhythm composer data at 0A-0C, a system area of 50 bytes: it could be "
       "a D-10's or a D-20's)"},
      {"MT-32 timbre memory", {{address(0x08, 0, 0), Bytes(246, 0)}}, laMt32, laMt32, true,
       "taken as an MT-32 file, as --model says (nothing in it tells the models apart)"},
      {"the same bytes by default", {{address(0x08, 0, 0), Bytes(246, 0)}}, laD10, laD10, true,
       "taken as a D-10 file, as --model says (nothing in it tells the models apart)"},
      {"areas of two models", {{address(0x06, 0, 0), Bytes(128, 0)}, {address(0x0D, 0, 0), Bytes(6, 0)}}, laD10,
       laD10, true,
       "taken as a D-10 file, as --model says (its areas fit no one model: a patch at 06 00 00, patch FX at 0D 00 00)"},
  };
  for (const Case& c : cases) {
    ModelRecognition recognised = recogniseModel(fileOf(c.pieces), c.fallback, "--model");
    EXPECT_EQ(recognised.model, c.model) << c.what;
    EXPECT_EQ(recognised.assumed, c.assumed) << c.what;
    EXPECT_EQ(recognised.text, c.text) << c.what;
  }
}

// A D-10 rhythm setup of 85 keys becomes the MT-32's 64 at 03 01 10, off
// (127) becoming 94; a patch has no MT-32 counterpart; the D-10's tone
// memory slot lands in the MT-32's timbre memory at the same address.
TEST(ModelFiles, D10FileToMt32PutsEachRecordWhereTheMt32KeepsIt) {
  Bytes rhythm(85 * 4, 0);
  for (int key = 0; key < 85; ++key) rhythm[key * 4] = 127;
  Bytes tone(256, 0);
  tone[14 + 18] = 50;
  AddressedBytes file = fileOf({{address(0x09, 0, 0), rhythm}, {address(0x07, 0, 0), Bytes(38, 0)},
                                {address(0x08, 0x02, 0), tone}, {address(0x03, 0x00, 0x00), Bytes(16, 0)}});
  FileConversion conversion = convertFile(file, laD10, laMt32, 0x11);
  std::vector<int> out = writtenBytes(conversion);
  int mtRhythm = address(0x03, 0x01, 0x10);
  for (int key = 0; key < 64; ++key) EXPECT_EQ(out[mtRhythm + key * 4], 94) << key;
  EXPECT_EQ(out[mtRhythm + 64 * 4], -1);
  for (int a = address(0x07, 0, 0); a < address(0x08, 0, 0); ++a) ASSERT_EQ(out[a], -1);
  for (int a = address(0x09, 0, 0); a < address(0x0A, 0, 0); ++a) ASSERT_EQ(out[a], -1);
  EXPECT_EQ(out[address(0x08, 0x02, 0x00) + 14 + 18], 50);
  EXPECT_EQ(out[address(0x08, 0x02, 0x00) + 255], 0);
  EXPECT_EQ(out[address(0x03, 0, 0)], -1);
  EXPECT_EQ(conversion.dataSets[2], 0x11);  // the device ID asked for
  EXPECT_EQ(conversion.report,
            (std::vector<std::string>{
                "Converted from a D-10 tone: copied as it is",
                "Converted from 64 D-10 rhythm keys: 64 keys off at 127 made off at 94",
                "Left out: 1 patch (no MT-32 counterpart)",
                "Left out: 21 rhythm keys (the MT-32 has 64)",
                "Left out: 16 bytes outside the areas carried (temporary areas but the tones', the display ...)",
            }));
}

// The MT-32's rhythm setup, its only one, becomes the D-10's memory at 09 00 00.
TEST(ModelFiles, Mt32RhythmSetupGoesToTheD10sMemory) {
  Bytes rhythm(64 * 4, 0);
  for (int key = 0; key < 64; ++key) rhythm[key * 4] = static_cast<uint8_t>(key == 0 ? 94 : key);
  FileConversion conversion = convertFile(fileOf({{address(0x03, 0x01, 0x10), rhythm}}), laMt32, laD10, 0x10);
  std::vector<int> out = writtenBytes(conversion);
  EXPECT_EQ(out[address(0x09, 0, 0)], 127);
  EXPECT_EQ(out[address(0x09, 0, 0) + 63 * 4], 63);
  EXPECT_EQ(out[address(0x09, 0, 0) + 64 * 4], -1);  // keys the MT-32 does not have stay as the D-10 has them
  EXPECT_EQ(out[address(0x03, 0x01, 0x10)], -1);
  EXPECT_EQ(conversion.report,
            (std::vector<std::string>{"Converted from 64 MT-32 rhythm keys: 1 key off at 94 made off at 127"}));
}

// An MT-32 file as its areas tell it: a 23-byte system (reverb mode 1, hall;
// master volume 80), 64 rhythm keys at 03 01 10 (the first off at 94) and a
// timbre in memory slot i01 whose pitch sustain is 30 in every partial.
Bytes mt32File() {
  Bytes system(23, 0);
  system[1] = 1;
  system[22] = 80;
  Bytes rhythm(64 * 4, 0);
  rhythm[0] = 94;
  Bytes timbre(246, 0);
  for (int k = 0; k < 4; ++k) timbre[14 + 58 * k + 18] = 30;
  return joined({{address(0x10, 0, 0), system}, {address(0x03, 0x01, 0x10), rhythm}, {address(0x08, 0, 0), timbre}});
}

// The editor's loading of dumps and banks carries a file of another model
// to its own before anything can reach the instrument, and says so; a file
// of its own model comes through as it was, with nothing said.
TEST(ModelFiles, LoadingAFileOfAnotherModelConvertsIt) {
  ScratchDirectory directory;
  writeFile("mt32.syx", mt32File());
  static MemoryDump dump;
  DumpReadCounts counts;
  std::string problem;
  std::vector<std::string> converted;
  ASSERT_TRUE(loadDumpFile("mt32.syx", &dump, &counts, &problem, &converted)) << problem;
  ASSERT_FALSE(converted.empty());
  EXPECT_EQ(converted[0],
            "An MT-32 file (a system area of 23 bytes, a rhythm setup of 64 keys at 03 01 10), converted for the D-10");
  int system = dumpIndexOf(address(0x10, 0, 0)), rhythm = dumpIndexOf(address(0x09, 0, 0)),
      tone = dumpIndexOf(address(0x08, 0, 0));
  EXPECT_EQ(dump.bytes[system + 1], 2);  // Hall 1
  EXPECT_FALSE(dump.known[system + 22]);  // no master volume on a D-10
  EXPECT_EQ(dump.bytes[rhythm], 127);
  EXPECT_TRUE(dump.known[rhythm + 63 * 4]);
  EXPECT_FALSE(dump.known[rhythm + 64 * 4]);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(dump.bytes[tone + 14 + 58 * k + 18], 50) << k;

  static ToneBank bank;
  BankReadCounts bankCounts;
  converted.clear();
  ASSERT_EQ(loadBankFile("mt32.syx", &bank, &bankCounts, &problem, &converted), bankLoaded) << problem;
  EXPECT_EQ(converted[0], "An MT-32 file (a system area of 23 bytes, a rhythm setup of 64 keys at 03 01 10), converted for the D-10");
  EXPECT_EQ(bank.slot[0][14 + 18], 50);

  Bytes d10 = joined({{address(0x10, 0, 0), Bytes(50, 1)}, {address(0x08, 0, 0), Bytes(246, 30)}});
  writeFile("d10.syx", d10);
  converted = {"stale"};
  ASSERT_TRUE(loadDumpFile("d10.syx", &dump, &counts, &problem, &converted)) << problem;
  EXPECT_TRUE(converted.empty());
  EXPECT_EQ(dump.bytes[tone + 14 + 18], 30);
  EXPECT_EQ(dump.bytes[system + 22], 1);
}

}  // namespace
