// Records carried between the models of the LA family, on small records
// built here byte by byte. Offsets and codings are the family's maps': a
// tone's partial k at 14 + 58k, its waveform at +4 (bit 1 the PCM bank), PCM
// wave +5, pitch sustain +18, TVF T3/T4 +34/+35, L3/sustain +39/+40, TVA
// T3/T4 +51/+52, L3/sustain +56/+57; a timbre's (the MT-32's patch's) group
// and number at 0-1, reverb switch or output assign at 6; a rhythm key's tone
// at 0 (MT-32 94 off, the others 127), reverb or output at 3; the system's
// reverb mode at 1 (MT-32 0-3, the D-series 0-8 with 8 Off), level at 3 and
// the MT-32's master volume at 22.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "operations/model_conversion.h"

namespace {

// Turns an offset within a partial into one within the whole tone record. k counts from 0, while
// the reports' wording counts partials from 1: partial(3, 52) = 14 + 174 + 52 = 240. The last
// partial ends at 14 + 4 * 58 - 1 = 245, which is why a tone is 246 bytes and a 256-byte slot has
// 246-255 to spare.
constexpr int partial(int k, int offset) { return 14 + 58 * k + offset; }

// Builds a zero-filled record and sets the listed offsets, which must lie below size since nothing
// checks them. Without knownSize every byte counts as known; with it only the first knownSize do,
// as when a file holds just the start of an area. A value listed past knownSize is stored but
// stays unknown.
KnownBytes record(int size, const std::map<int, int>& bytes, int knownSize = -1) {
  KnownBytes r{std::vector<uint8_t>(size, 0), std::vector<bool>(size, false)};
  for (int i = 0; i < (knownSize < 0 ? size : knownSize); ++i) r.known[i] = true;
  for (auto [offset, value] : bytes) r.bytes[offset] = static_cast<uint8_t>(value);
  return r;
}

// A tone whose partials 1 and 2 are PCM (structure 6, byte 5) and 3 and 4
// synth (structure 1, byte 0), in a 256-byte memory slot.
std::map<int, int> pcmAndSynthTone() {
  // Offsets left out of the map become 0 in record(), so every waveform byte at +4 starts with the
  // bank bit clear. The structure bytes hold the structure's number less one.
  std::map<int, int> bytes = {{10, 5}, {11, 0}, {12, 15}};
  // All four partials get a wave number, though only the first two are PCM. A report of 2 PCM
  // waves therefore shows that synth partials are not counted.
  for (int k = 0; k < 4; ++k) {
    bytes[partial(k, 5)] = 20 + k;  // PCM wave
    // 50 is also what the conversions to the D-10 write, so a tone left at this value adds nothing
    // to the pitch sustain count.
    bytes[partial(k, 18)] = 50;     // pitch sustain, flat
    // Equal T3 and T4, and equal L3 and sustain, are what the reports call a flat 4th segment. A
    // test makes a partial count by changing one byte of a pair.
    for (int offset : {34, 35, 40, 39, 51, 52, 57, 56}) bytes[partial(k, offset)] = 60;  // T4 and L3 as copies
  }
  return bytes;
}

// One conversion of a single record, with the bytes and the exact report line it must give.
struct Case {
  const char* what;
  RecordKind kind;
  LaModel from, to;
  KnownBytes in;
  // Size asked of the output, which can differ from the input's: an MT-32 system of 23 bytes
  // becomes a D-10's of 50.
  int size;
  std::map<int, int> expected;  // offset -> value out; -1: not written
  std::string report;
};

// Takes base by value, so the shared tone stays as it was for the next variant. A change replaces
// an offset already listed or adds a new one, such as spare byte 250.
std::map<int, int> with(std::map<int, int> base, const std::map<int, int>& changes) {
  for (auto [offset, value] : changes) base[offset] = value;
  return base;
}

TEST(ModelConversion, EachPairBothWaysWithItsReport) {
  std::map<int, int> tone = pcmAndSynthTone();
  // Four pitch sustains other than 50, one in each partial, give the report's 4 partials. T4 at
  // partial(0, 35) must fall back to T3's 60 and L3 at partial(1, 56) to the sustain's 60, giving
  // 2 partials made flat.
  std::map<int, int> mtTone = with(tone, {{partial(0, 18), 30}, {partial(1, 18), 64}, {partial(2, 18), 0},
                                          {partial(3, 18), 100}, {partial(0, 35), 70}, {partial(1, 56), 10},
                                          {250, 7}});
  // Two zero pitch sustains and one TVA T4 that differs from its T3, for the counts of 2 partials
  // and 1 partial.
  std::map<int, int> oldEdisynTone = with(tone, {{partial(0, 18), 0}, {partial(1, 18), 0}, {partial(3, 52), 1}});
  // Waveform 2 has only the bank bit set, so the PCM partial 0 comes out as 0. Partial 2 holds 3
  // with the same bit set, but as a synth partial it must keep it.
  std::map<int, int> bankTwoTone = with(tone, {{partial(0, 4), 2}, {partial(2, 4), 3}, {248, 1}});
  // Rhythm tones count from 64: key value 70 is r07 (70 - 64 + 1) and 103 is r40, beyond the
  // MT-32's r30, so it turns into off, 94. Reverb modes move by name, not number: the MT-32's 1
  // becomes the D-10's 2, and the D-10's 3 becomes 1. The D-10's Off, 8, has no such mode to go
  // to, so it becomes mode 0 with the level forced from 7 to 0.
  const Case cases[] = {
      {"MT-32 timbre to D-10 tone", toneRecord, laMt32, laD10, record(256, mtTone), 256,
       {{partial(0, 18), 50}, {partial(1, 18), 50}, {partial(2, 18), 50}, {partial(3, 18), 50},
        {partial(0, 35), 60}, {partial(1, 56), 60}, {partial(0, 5), 20}, {partial(1, 5), 21}, {250, 0}},
       "Converted from an MT-32 timbre: 2 PCM waves kept at their numbers (no MT-32 wave list here to map them by "
       "name), pitch sustain set to 50 in 4 partials, the 4th TVF/TVA envelope segment made flat in 2 partials, "
       "spare bytes 246-255 written 0 in 1 memory slot"},
      {"D-10 tone to MT-32 timbre", toneRecord, laD10, laMt32, record(256, bankTwoTone), 256,
       {{partial(0, 4), 0}, {partial(2, 4), 3}, {partial(0, 18), 50}, {partial(0, 35), 60}, {248, 0}},
       "Converted from a D-10 tone: 1 PCM wave kept at its number (no MT-32 wave list here to map it by name), "
       "1 wave of PCM bank 2 has no MT-32 counterpart (bank bit cleared), spare bytes 246-255 written 0 in "
       "1 memory slot"},
      {"D-110 tone to D-10", toneRecord, laD110, laD10, record(246, oldEdisynTone), 246,
       {{partial(0, 18), 50}, {partial(1, 18), 50}, {partial(3, 52), 60}, {partial(0, 5), 20}},
       "Converted from a D-110 tone: pitch sustain set to 50 in 2 partials, the 4th TVF/TVA envelope segment "
       "made flat in 1 partial"},
      {"D-10 tone to D-110", toneRecord, laD10, laD110, record(256, with(tone, {{255, 9}})), 256,
       {{255, 0}, {partial(0, 18), 50}, {partial(0, 5), 20}},
       "Converted from a D-10 tone: spare bytes 246-255 written 0 in 1 memory slot"},
      {"D-5 tone to D-10", toneRecord, laD5, laD10, record(256, with(tone, {{255, 9}})), 256,
       {{255, 9}}, "Converted from a D-5 tone: copied as it is"},
      {"D-10 tone to D-20", toneRecord, laD10, laD20, record(256, with(tone, {{255, 9}})), 256,
       {{255, 9}}, "Converted from a D-10 tone: copied as it is"},
      {"MT-32 patch to D-10 timbre", timbreRecord, laMt32, laD10,
       record(8, {{0, 1}, {1, 5}, {2, 24}, {3, 50}, {4, 12}, {5, 0}, {6, 1}}), 8,
       {{0, 1}, {1, 5}, {2, 24}, {6, 1}},
       "Converted from an MT-32 patch: 1 points at a preset or rhythm timbre of the MT-32, kept at its number "
       "(the D-10's are other sounds)"},
      {"D-10 timbre of an internal tone to MT-32", timbreRecord, laD10, laMt32, record(8, {{0, 2}, {1, 63}, {6, 1}}),
       8, {{0, 2}, {1, 63}, {6, 1}}, "Converted from a D-10 timbre: copied as it is"},
      {"D-10 timbre to D-110", timbreRecord, laD10, laD110, record(8, {{0, 2}, {1, 3}, {6, 1}}), 8,
       {{6, 0}, {1, 3}}, "Converted from a D-10 timbre: the reverb switch made output assign Mix in 1 timbre"},
      {"D-110 timbre on a multi out to D-10", timbreRecord, laD110, laD10, record(8, {{0, 2}, {6, 3}}), 8, {{6, 0}},
       "Converted from a D-110 timbre: 1 output assign to a multi out made reverb off"},
      {"D-110 timbre on Mix to D-10", timbreRecord, laD110, laD10, record(8, {{0, 2}, {6, 1}}), 8, {{6, 1}},
       "Converted from a D-110 timbre: 1 output assign Mix (0/1) kept as the reverb switch"},
      {"MT-32 rhythm key off to D-10", rhythmKeyRecord, laMt32, laD10, record(4, {{0, 94}, {1, 100}, {2, 7}, {3, 1}}),
       4, {{0, 127}, {1, 100}, {3, 1}}, "Converted from an MT-32 rhythm key: 1 key off at 94 made off at 127"},
      {"MT-32 rhythm key of r07 to D-10", rhythmKeyRecord, laMt32, laD10, record(4, {{0, 70}}), 4, {{0, 70}},
       "Converted from an MT-32 rhythm key: 1 key plays an MT-32 rhythm timbre (r01-r30), kept at its number "
       "(the D-10's r tones are other sounds)"},
      {"D-10 rhythm key off to MT-32", rhythmKeyRecord, laD10, laMt32, record(4, {{0, 127}}), 4, {{0, 94}},
       "Converted from a D-10 rhythm key: 1 key off at 127 made off at 94"},
      {"D-10 rhythm key of r40 to MT-32", rhythmKeyRecord, laD10, laMt32, record(4, {{0, 103}}), 4, {{0, 94}},
       "Converted from a D-10 rhythm key: 1 key of rhythm tone r31-r63 made off (no MT-32 counterpart)"},
      {"D-10 rhythm key to D-110", rhythmKeyRecord, laD10, laD110, record(4, {{0, 64}, {3, 1}}), 4, {{0, 64}, {3, 0}},
       "Converted from a D-10 rhythm key: the reverb switch made output assign Mix in 1 key"},
      {"D-110 rhythm key to D-10", rhythmKeyRecord, laD110, laD10, record(4, {{0, 127}, {3, 5}}), 4,
       {{0, 127}, {3, 0}}, "Converted from a D-110 rhythm key: 1 key's output assign to a multi out made reverb off"},
      {"MT-32 system to D-10", systemRecord, laMt32, laD10, record(23, {{0, 64}, {1, 1}, {3, 5}, {22, 80}}), 50,
       {{0, 64}, {1, 2}, {3, 5}, {22, -1}, {23, -1}, {49, -1}},
       "Converted from an MT-32 system area: reverb mode mapped by name, master volume left out (no D-10 "
       "counterpart)"},
      {"D-10 system with reverb off to MT-32", systemRecord, laD10, laMt32, record(50, {{1, 8}, {2, 3}, {3, 7}}), 23,
       {{1, 0}, {2, 3}, {3, 0}, {22, -1}},
       "Converted from a D-10 system area: reverb Off made room at level 0, master volume not written (the D-10 has "
       "none), the parts' levels and pans left out (no place in the MT-32's system)"},
      {"D-10 system of Hall 2 to MT-32", systemRecord, laD10, laMt32, record(50, {{1, 3}, {3, 7}}, 22), 23,
       {{1, 1}, {3, 7}, {22, -1}}, "Converted from a D-10 system area: reverb mode mapped by name"},
      {"D-110 system to D-10", systemRecord, laD110, laD10, record(33, {{1, 4}, {23, 'P'}}), 50,
       {{1, 4}, {23, -1}, {32, -1}}, "Converted from a D-110 system area: the current patch's name left out"},
      {"D-10 system to D-110", systemRecord, laD10, laD110, record(50, {{1, 4}}), 33, {{1, 4}, {22, -1}, {32, -1}},
       "Converted from a D-10 system area: bytes 22-32 not written (the D-110's current patch name there), the "
       "parts' levels and pans left out (no place in the D-110's system)"},
      {"D-5 system to D-10", systemRecord, laD5, laD10, record(50, {{1, 0}, {40, 100}}), 50, {{40, 100}},
       "Converted from a D-5 system area: copied as it is"},
      {"D-10 system to D-20", systemRecord, laD10, laD20, record(50, {{13, 0}, {21, 9}}), 50, {{13, 0}, {21, 9}},
       "Converted from a D-10 system area: MIDI channels kept at bytes 13-21 (where a D-20 keeps them is not "
       "certain)"},
      {"D-20 system to D-10", systemRecord, laD20, laD10, record(50, {{21, 9}}), 50, {{21, 9}},
       "Converted from a D-20 system area: MIDI channels taken from bytes 13-21 (where a D-20 keeps them is not "
       "certain)"},
      {"D-5 patch to D-10", patchRecord, laD5, laD10, record(38, {{16, 0}, {37, 5}}), 38, {{37, 5}},
       "Converted from a D-5 patch: copied as it is"},
  };
  for (const Case& c : cases) {
    // A fresh tally for each row, since counts add up across calls and the report must speak of
    // this record alone.
    ConversionTally tally;
    KnownBytes out = convertRecord(c.kind, c.from, c.to, c.in, c.size, &tally);
    // Stops the test on a wrong size, because the checks below index the output by offset.
    ASSERT_EQ(out.bytes.size(), static_cast<std::size_t>(c.size)) << c.what;
    for (auto [offset, value] : c.expected) {
      // For an unwritten byte only the flag matters; its value is not looked at.
      if (value < 0) {
        EXPECT_FALSE(out.known[offset]) << c.what << " byte " << offset;
        continue;
      }
      // The flag is checked along with the value, or a byte never written could pass where 0 is
      // expected.
      EXPECT_TRUE(out.known[offset]) << c.what << " byte " << offset;
      EXPECT_EQ(out.bytes[offset], value) << c.what << " byte " << offset;
    }
    // Bytes no row maps copy as they are.
    for (int offset = 0; offset < c.size && offset < static_cast<int>(c.in.bytes.size()); ++offset)
      if (!c.expected.count(offset) && c.in.known[offset])
        EXPECT_EQ(out.bytes[offset], c.in.bytes[offset]) << c.what << " byte " << offset;
    std::vector<std::string> report = conversionReport(tally, c.from, c.to);
    // One kind of record gives one line, and report[0] below needs it to exist.
    ASSERT_EQ(report.size(), 1u) << c.what;
    EXPECT_EQ(report[0], c.report) << c.what;
  }
}

// A file's worth of records adds up by kind, and the words are the source
// model's own: the MT-32's patches and timbres, the D-series' timbres and tones.
TEST(ModelConversion, ReportCountsSeveralRecordsInTheSourcesWords) {
  // One tally takes all five conversions; the converted records themselves are not looked at here.
  ConversionTally tally;
  for (int i = 0; i < 3; ++i) convertRecord(timbreRecord, laMt32, laD10, record(8, {{0, 2}}), 8, &tally);
  // Each tone has two PCM partials, so two tones make 4 waves. Pitch, envelopes and spare bytes
  // already suit the D-10 and add no words.
  convertRecord(toneRecord, laMt32, laD10, record(256, pcmAndSynthTone()), 256, &tally);
  convertRecord(toneRecord, laMt32, laD10, record(256, pcmAndSynthTone()), 256, &tally);
  // Comparing whole vectors fixes the order too: the timbres' line comes first although the
  // patches were converted first.
  EXPECT_EQ(conversionReport(tally, laMt32, laD10),
            (std::vector<std::string>{
                "Converted from 2 MT-32 timbres: 4 PCM waves kept at their numbers (no MT-32 wave list here to map "
                "them by name)",
                "Converted from 3 MT-32 patches: copied as they are"}));
}

// Case and the hyphen make no difference to a name, but the rest must match in full: "D-100" is
// not taken for a D-10, and an empty name matches nothing.
TEST(ModelConversion, ModelsByTheirNames) {
  struct Named {
    const char* typed;
    // An int rather than LaModel, so that -1 can stand for no such model.
    int model;
  } names[] = {{"D-10", laD10}, {"d10", laD10}, {"D-110", laD110}, {"mt-32", laMt32}, {"MT32", laMt32},
               {"cm32l", laCm32l}, {"D-5", laD5}, {"D-20", laD20}, {"D-100", -1}, {"", -1}};
  for (const Named& n : names) EXPECT_EQ(laModelNamed(n.typed), n.model) << n.typed;
  // The article follows the sound of the name's first letter, as the report lines need it.
  EXPECT_EQ(withArticle(laMt32), "an MT-32");
  EXPECT_EQ(withArticle(laD110), "a D-110");
}

}  // namespace
