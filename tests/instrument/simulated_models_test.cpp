// Each simulated model of the LA family against its map as the family's
// documents give it, written out here: every area answers a request with its
// own address and size, takes a data set and gives it back; write requests
// where the model has them; what power-off keeps; the one-way instrument.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "instrument/simulated_instrument.h"
#include "tests/support/simulated_exchange.h"

namespace {

constexpr int at(int a, int b, int c) { return a << 14 | b << 7 | c; }

struct AreaCase {
  const char* what;
  int start, recordBytes, count;
};

struct ModelCase {
  simulated::Model model;
  const char* name;
  std::vector<AreaCase> areas;
  std::vector<int> absent;  // addresses the model has nothing at
};

const std::vector<AreaCase> d10Areas = {
    {"timbre temporary, parts 1-8 and R", at(0x03, 0x00, 0x00), 16, 9},
    {"rhythm setup temporary, keys 24-108", at(0x03, 0x01, 0x10), 4, 85},
    {"patch temporary", at(0x03, 0x04, 0x00), 38, 1},
    {"tone temporary, parts 1-8", at(0x04, 0x00, 0x00), 246, 8},
    {"timbre memory", at(0x05, 0x00, 0x00), 8, 128},
    {"patch memory", at(0x07, 0x00, 0x00), 38, 128},
    {"tone memory", at(0x08, 0x00, 0x00), 256, 64},
    {"rhythm setup memory", at(0x09, 0x00, 0x00), 4, 85},
    {"rhythm patterns", at(0x0A, 0x00, 0x00), 16384, 1},
    {"rhythm track", at(0x0B, 0x00, 0x00), 2432, 1},
    {"rhythm header", at(0x0C, 0x00, 0x00), 502, 1},
    {"system", at(0x10, 0x00, 0x00), 50, 1},
};

std::vector<AreaCase> d5Areas() {
  std::vector<AreaCase> areas(d10Areas.begin(), d10Areas.begin() + 8);  // no rhythm composer
  areas.push_back({"patch effects temporary", at(0x03, 0x04, 0x40), 6, 1});
  areas.push_back({"patch effects memory", at(0x0D, 0x00, 0x00), 6, 128});
  areas.push_back(d10Areas.back());
  return areas;
}

std::vector<AreaCase> mt32Areas(int rhythmKeys) {
  return {
      {"patch temporary, parts 1-8", at(0x03, 0x00, 0x00), 16, 8},
      {"rhythm setup temporary", at(0x03, 0x01, 0x10), 4, rhythmKeys},
      {"timbre temporary, parts 1-8", at(0x04, 0x00, 0x00), 246, 8},
      {"patch memory", at(0x05, 0x00, 0x00), 8, 128},
      {"timbre memory", at(0x08, 0x00, 0x00), 256, 64},
      {"system", at(0x10, 0x00, 0x00), 23, 1},
  };
}

const std::vector<ModelCase> models = {
    {simulated::d10, "D-10", d10Areas, {at(0x06, 0, 0), at(0x0D, 0, 0)}},
    {simulated::d20, "D-20", d10Areas, {at(0x06, 0, 0), at(0x0D, 0, 0)}},
    {simulated::d5, "D-5", d5Areas(), {at(0x0A, 0, 0), at(0x0B, 0, 0), at(0x0C, 0, 0), at(0x06, 0, 0)}},
    {simulated::d110,
     "D-110",
     {
         {"timbre temporary, parts 1-8 and R", at(0x03, 0x00, 0x00), 16, 9},
         {"rhythm setup", at(0x03, 0x01, 0x10), 4, 85},
         {"tone temporary, parts 1-8", at(0x04, 0x00, 0x00), 246, 8},
         {"timbre memory", at(0x05, 0x00, 0x00), 8, 128},
         {"patch memory", at(0x06, 0x00, 0x00), 128, 64},
         {"tone memory", at(0x08, 0x00, 0x00), 256, 64},
         {"system and the current patch's name", at(0x10, 0x00, 0x00), 33, 1},
     },
     {at(0x03, 0x04, 0x00), at(0x07, 0, 0), at(0x09, 0, 0), at(0x0A, 0, 0), at(0x10, 0x00, 0x21)}},
    {simulated::mt32, "MT-32", mt32Areas(64), {at(0x03, 0x01, 0x00), at(0x03, 0x03, 0x10), at(0x03, 0x04, 0x00), at(0x06, 0, 0), at(0x07, 0, 0), at(0x09, 0, 0), at(0x10, 0x00, 0x17)}},
    {simulated::cm32l, "CM-32L", mt32Areas(85), {at(0x03, 0x01, 0x00), at(0x03, 0x03, 0x64), at(0x07, 0, 0), at(0x09, 0, 0), at(0x10, 0x00, 0x17)}},
};

// What it answers to a request, all data sets' data one after another.
Bytes asked(SimulatedInstrument* instrument, int address, int size) {
  sendBytes(instrument, rolandRequest(address, size));
  return repliedData(repliesFrom(instrument));
}

TEST(SimulatedModels, EveryAreaAnswersWithItsOwnAddressAndSize) {
  for (const ModelCase& m : models) {
    SimulatedInstrument instrument(SimulatedInstrument::quiet, m.model);
    EXPECT_EQ(std::string(instrument.model().name), m.name);
    for (const AreaCase& area : m.areas) {
      std::string what = std::string(m.name) + " " + area.what;
      // Asked for more than it holds, from its start and from its last record:
      // the whole area (a part's tone temporary area only the part), then the record.
      int whole = area.recordBytes == 246 ? 246 : area.recordBytes * area.count;
      EXPECT_EQ(int(asked(&instrument, area.start, whole + 64).size()), whole) << what;
      int last = area.start + (area.count - 1) * area.recordBytes;
      EXPECT_EQ(int(asked(&instrument, last, area.recordBytes + 64).size()), area.recordBytes) << what << ", its last record";
      // A data set to its last three bytes is kept and answered back.
      int end = area.start + area.recordBytes * area.count;
      Bytes sent = asked(&instrument, end - 3, 3);
      ASSERT_EQ(sent.size(), 3u) << what;
      for (uint8_t& byte : sent) byte ^= 1;
      sendBytes(&instrument, rolandDataSet(0x10, end - 3, sent));
      EXPECT_EQ(asked(&instrument, end - 3, 3), sent) << what << ", a data set read back";
    }
    for (int address : m.absent) {
      EXPECT_TRUE(asked(&instrument, address, 16).empty()) << m.name << " answers at " << std::hex << address;
      EXPECT_EQ(instrument.memory(address), nullptr) << m.name << " holds " << std::hex << address;
    }
  }
}

// A write request stores the temporary record into memory and answers DT1
// 40 10 00 [0]; one the model does not have is passed over without a word.
TEST(SimulatedModels, TakeTheirOwnWriteRequests) {
  struct Case {
    simulated::Model model;
    const char* what;
    int place;  // after 40 00 00
    int record;
    int from, bytes, to;  // -1: not the model's request
  } cases[] = {
      {simulated::d20, "patch to B12", 0x180, 65, at(0x03, 0x04, 0x00), 38, at(0x07, 0, 0) + 65 * 38},
      {simulated::d5, "part 2's tone to i23", 0x002, 10, at(0x04, 0x01, 0x76), 246, at(0x08, 0, 0) + 10 * 256},
      {simulated::d110, "part 3's timbre to A47", 0x084, 30, at(0x03, 0x00, 0x20), 8, at(0x05, 0, 0) + 30 * 8},
      {simulated::d110, "a patch of the D-10's", 0x180, 1, -1, 0, -1},
      {simulated::mt32, "part 2's timbre to timbre 6", 0x002, 5, at(0x04, 0x01, 0x76), 246, at(0x08, 0x0A, 0x00)},
      {simulated::mt32, "part 8's patch to patch 128", 0x08E, 127, at(0x03, 0x00, 0x70), 8, at(0x05, 0, 0) + 127 * 8},
      {simulated::mt32, "timbre 65, past its 64", 0x000, 64, -1, 0, -1},
      {simulated::cm32l, "part 1's patch to patch 1", 0x080, 0, at(0x03, 0x00, 0x00), 8, at(0x05, 0, 0)},
  };
  for (const Case& c : cases) {
    SimulatedInstrument instrument(SimulatedInstrument::quiet, c.model);
    std::string what = std::string(instrument.model().name) + " " + c.what;
    Bytes record(static_cast<std::size_t>(c.bytes));
    for (int i = 0; i < c.bytes; ++i) record[i] = uint8_t((i * 3 + 1) & 0x7F);
    if (c.from >= 0) sendBytes(&instrument, rolandDataSet(0x10, c.from, record));
    sendBytes(&instrument, rolandDataSet(0x10, at(0x40, 0, 0) + c.place, {uint8_t(c.record), 0}));
    std::vector<Reply> sets = repliesFrom(&instrument);
    if (c.to < 0) {
      EXPECT_TRUE(sets.empty()) << what;
      continue;
    }
    ASSERT_EQ(sets.size(), 1u) << what;
    EXPECT_EQ(sets[0].address, at(0x40, 0x10, 0x00)) << what;
    EXPECT_EQ(sets[0].data, Bytes{0}) << what;
    EXPECT_EQ(asked(&instrument, c.to, c.bytes), record) << what;
  }
}

// An MT-32 or CM-32L keeps nothing over power-off; the D-series keep their
// memories and system, and start their temporary areas afresh.
TEST(SimulatedModels, PowerOffForgetsWhatTheModelCannotKeep) {
  struct Case {
    simulated::Model model;
    bool keepsMemory;
  } cases[] = {{simulated::d10, true}, {simulated::d20, true}, {simulated::d5, true}, {simulated::d110, true}, {simulated::mt32, false}, {simulated::cm32l, false}};
  const int memories[] = {at(0x05, 0x00, 0x08), at(0x08, 0x01, 0x00), at(0x10, 0x00, 0x04)};  // a timbre (MT-32: patch), a tone (timbre), the reserve
  const int temporary = at(0x04, 0x00, 0x00);  // part 1's tone (MT-32: timbre) name
  for (const Case& c : cases) {
    SimulatedInstrument instrument(SimulatedInstrument::quiet, c.model);
    std::string name = instrument.model().name;
    std::vector<Bytes> started;
    for (int address : memories) started.push_back(asked(&instrument, address, 3));
    Bytes startedTemporary = asked(&instrument, temporary, 3);
    const Bytes sent = {0x11, 0x22, 0x33};
    for (int address : memories) sendBytes(&instrument, rolandDataSet(0x10, address, sent));
    sendBytes(&instrument, rolandDataSet(0x10, temporary, sent));
    instrument.powerCycle();
    for (std::size_t i = 0; i < std::size(memories); ++i)
      EXPECT_EQ(asked(&instrument, memories[i], 3), c.keepsMemory ? sent : started[i]) << name << " at " << std::hex << memories[i];
    EXPECT_EQ(asked(&instrument, temporary, 3), startedTemporary) << name << ", the temporary area";
  }
}

// One-way, it takes data sets and write requests and sends nothing at all.
TEST(SimulatedModels, OneWayTakesEverythingAndAnswersNothing) {
  for (simulated::Model model : {simulated::d10, simulated::mt32}) {
    SimulatedInstrument instrument(SimulatedInstrument::oneWay, model);
    std::string name = instrument.model().name;
    int tone = at(0x04, 0x00, 0x00), slot = at(0x08, 0x02, 0x00);
    const Bytes sent = {'O', 'n', 'e'};
    sendBytes(&instrument, rolandDataSet(0x10, tone, sent));
    sendBytes(&instrument, rolandDataSet(0x10, at(0x40, 0x00, 0x00), {1, 0}));  // part 1's tone to memory slot 2
    sendBytes(&instrument, rolandRequest(at(0x10, 0, 0), 23));
    sendBytes(&instrument, rolandRequest(tone, 246));
    EXPECT_TRUE(repliesFrom(&instrument).empty()) << name;
    EXPECT_EQ(Bytes(instrument.memory(tone), instrument.memory(tone) + 3), sent) << name;
    EXPECT_EQ(Bytes(instrument.memory(slot), instrument.memory(slot) + 3), sent) << name << ", the write request";
  }
}

// What each model starts with keeps to that model's codings: an MT-32's
// waveform byte 0-1 and rhythm keys 0-93 or 94 for none; the D-series' and the
// CM-32L's rhythm keys 0-126 or 127; a D-5's patch effects within their
// ranges; a D-110's system ending in the name of patch 1, its parts over the
// whole keyboard.
TEST(SimulatedModels, StartWithinTheirOwnCodings) {
  struct Case {
    simulated::Model model;
    int rhythmKeys, lastRhythmTone, noRhythmTone, largestWaveform;
  } cases[] = {{simulated::d10, 85, 126, 127, 3}, {simulated::d5, 85, 126, 127, 3}, {simulated::d110, 85, 126, 127, 3},
               {simulated::mt32, 64, 93, 94, 1}, {simulated::cm32l, 85, 126, 127, 3}};
  for (const Case& c : cases) {
    SimulatedInstrument instrument(SimulatedInstrument::quiet, c.model);
    std::string name = instrument.model().name;
    Bytes keys = asked(&instrument, at(0x03, 0x01, 0x10), c.rhythmKeys * 4);
    ASSERT_EQ(int(keys.size()), c.rhythmKeys * 4) << name;
    int none = 0;
    for (int key = 0; key < c.rhythmKeys; ++key) {
      int tone = keys[key * 4];
      EXPECT_TRUE(tone <= c.lastRhythmTone || tone == c.noRhythmTone) << name << " key " << key + 24 << ": " << tone;
      none += tone == c.noRhythmTone;
    }
    EXPECT_GT(none, 0) << name;
    EXPECT_LT(none, c.rhythmKeys) << name;
    for (int slot = 0; slot < 64; ++slot)
      for (int partial = 0; partial < 4; ++partial) {
        const uint8_t* waveform = instrument.memory(at(0x08, 0, 0) + slot * 256 + 14 + partial * 58 + 4);
        ASSERT_NE(waveform, nullptr) << name;
        EXPECT_LE(*waveform, c.largestWaveform) << name << " slot " << slot << " partial " << partial + 1;
      }
  }

  SimulatedInstrument d5(SimulatedInstrument::quiet, simulated::d5);
  Bytes effects = asked(&d5, at(0x0D, 0, 0), 128 * 6);
  ASSERT_EQ(effects.size(), 128u * 6);
  const int largest[6] = {4, 100, 12, 24, 100, 3};  // mode, rate, harmony balance, chase shift, chase level, arpeggio
  for (std::size_t i = 0; i < effects.size(); ++i) EXPECT_LE(effects[i], largest[i % 6]) << "D-5 patch effects byte " << i;

  SimulatedInstrument d110(SimulatedInstrument::quiet, simulated::d110);
  Bytes system = asked(&d110, at(0x10, 0, 0), 33), patch = asked(&d110, at(0x06, 0, 0), 128);
  ASSERT_EQ(system.size(), 33u);
  ASSERT_EQ(patch.size(), 128u);
  EXPECT_EQ(Bytes(system.begin() + 23, system.end()), Bytes(patch.begin(), patch.begin() + 10));
  for (int part = 0; part < 8; ++part) EXPECT_LE(patch[31 + part * 12 + 10], patch[31 + part * 12 + 11]) << "D-110 part " << part + 1 << "'s keys";
}

}  // namespace
