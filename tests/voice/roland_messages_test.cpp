/*
 * Tests the building and parsing of exclusive messages in two ways. The first tests compare single
 * messages with byte sequences written out by hand. The later ones set separate implementations
 * against each other: three builder functions turn the same slot contents into a message, and
 * three reader functions say whether they took it to that slot unchanged. All of them share one
 * device number and one slot address, so a disagreement points at an implementation and not at its
 * input. Each valid message is then damaged one byte at a time, and no reader may take the result.
 */
#include "voice/roland_messages.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "instrument/simulated_instrument.h"
#include "operations/bank_files.h"
#include "tests/support/roland_data_set.h"

namespace {

TEST(RolandMessages, ChecksumMakesAddressAndDataAMultipleOf128) {
  const uint8_t getRequestBody[] = {0x04, 0x00, 0x00, 0x00, 0x01, 0x76};
  // The bytes add up to 7B hex, which is 123, and 5 more make 128.
  EXPECT_EQ(rolandChecksum(getRequestBody, 6), 0x05);
  const uint8_t evenSum[] = {0x40, 0x40};
  // 40 and 40 hex make 128 already, so the answer must wrap to 0: a checksum of 80 hex would not
  // be a legal data byte. An empty range adds up to 0 and takes the same path.
  EXPECT_EQ(rolandChecksum(evenSum, 2), 0);
  EXPECT_EQ(rolandChecksum(evenSum, 0), 0);
}

TEST(RolandMessages, BuildsTheRequestAndDataSetTheInstrumentExpects) {
  uint8_t out[rolandDataSetLongest];
  // A size is sent as three seven-bit digits like an address: 246 is 1 * 128 + 118, hence the 00
  // 01 76 in the expected bytes.
  ASSERT_EQ(buildRolandRequest(out, 0x13, sevenBitAddress(0x04, 0x01, 0x76), 246), rolandRequestLength);
  EXPECT_EQ(Bytes(out, out + rolandRequestLength),
            withChecksum({0xF0, 0x41, 0x13, 0x16, 0x11, 0x04, 0x01, 0x76, 0x00, 0x01, 0x76}));

  const uint8_t data[] = {0x01, 0xFF, 0x7F};  // a byte above 7 bits goes out as its low 7
  // Eight bytes of header, three of data, the checksum and F7 make 13. The address and the masked
  // data add up to 265, which is 9 past a multiple of 128, so the checksum is 77 hex.
  ASSERT_EQ(buildRolandDataSet(out, 0x10, sevenBitAddress(0x08, 0x02, 0x00), data, 3), 13);
  EXPECT_EQ(Bytes(out, out + 13), rolandDataSet(0x10, sevenBitAddress(0x08, 0x02, 0x00), {0x01, 0x7F, 0x7F}));

  // Data that already stand after the header are kept where they are.
  uint8_t inPlace[rolandDataSetLongest] = {};
  // Source and destination are the same bytes here, so the builder must not write over that place
  // before it has used the data. One data byte gives a message of 8 + 1 + 2 = 11.
  inPlace[rolandHeaderLength] = 0x55;
  buildRolandDataSet(inPlace, 0x10, 0, inPlace + rolandHeaderLength, 1);
  EXPECT_EQ(Bytes(inPlace, inPlace + 11), rolandDataSet(0x10, 0, {0x55}));
}

TEST(RolandMessages, ParsingSaysWhatAMessageIsOrWhyItIsRefused) {
  const Bytes good = rolandDataSet(0x1F, sevenBitAddress(0x07, 0x01, 0x18), {1, 2, 3});
  // Replaces one byte without mending the checksum. The header up to the command is not summed, so
  // a changed maker, model, command or device still has a fitting checksum and has to be refused
  // by a check of its own.
  auto changed = [&](int at, uint8_t byte) {
    Bytes m = good;
    m[at] = byte;
    return m;
  };
  Bytes shortest = rolandDataSet(0x10, 0, {});
  // The checksum covers the extra digit and fits, so only the length can give this request away.
  Bytes longRequest = withChecksum({0xF0, 0x41, 0x10, 0x16, 0x11, 0x04, 0, 0, 0, 1, 0x76, 0});
  // In the message changed at byte 9, 02 becomes 82 hex. That adds exactly 128 to the sum and
  // leaves the checksum fitting, so the high bit has to be looked for separately.
  struct Case {
    Bytes message;
    RolandRefusal result;
    const char* what;
  } cases[] = {
      {good, rolandAccepted, "a data set"},
      {withChecksum({0xF0, 0x41, 0x10, 0x16, 0x11, 0x08, 0, 0, 0, 0x08, 0}), rolandAccepted, "a request"},
      {Bytes(good.begin(), good.end() - 1), refusedFraming, "no F7"},
      {changed(0, 0xF1), refusedFraming, "no F0"},
      {shortest, refusedFraming, "a data set without data"},
      {longRequest, refusedFraming, "a request with a fourth size digit"},
      {Bytes{0xF0, 0xF7}, refusedFraming, "nothing between"},
      {changed(1, 0x43), refusedMaker, "another maker"},
      {changed(3, 0x14), refusedModel, "another model"},
      {rolandDataSet(0x10, 0, {0x16, 0x13}), rolandAccepted, "data that look like a header"},
      {changed(4, 0x42), refusedCommand, "another command"},
      {changed(9, 0x82), refusedHighBit, "a data byte with its high bit"},
      {changed(2, 0x90), refusedHighBit, "a device with its high bit"},
      {changed(11, good[11] ^ 1), refusedChecksum, "a checksum one off"},
      {changed(6, good[6] ^ 1), refusedChecksum, "an address digit one off"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RolandMessage message{};
    EXPECT_EQ(parseRolandMessage(c.message.data(), static_cast<int>(c.message.size()), &message), c.result);
  }

  // The table above looks only at the verdicts; from here the parsed fields are checked. The
  // second parse reuses the same structure, so command and address must be overwritten, and the
  // size digits 00 08 00 must come out as 8 * 128 = 1024.
  RolandMessage m{};
  ASSERT_EQ(parseRolandMessage(good.data(), static_cast<int>(good.size()), &m), rolandAccepted);
  EXPECT_EQ(m.device, 0x1F);
  EXPECT_EQ(m.command, dt1Command);
  EXPECT_EQ(m.address, sevenBitAddress(0x07, 0x01, 0x18));
  EXPECT_EQ(Bytes(m.data, m.data + m.dataLength), (Bytes{1, 2, 3}));
  Bytes request = withChecksum({0xF0, 0x41, 0x10, 0x16, 0x11, 0x08, 0x02, 0x00, 0x00, 0x08, 0x00});
  ASSERT_EQ(parseRolandMessage(request.data(), static_cast<int>(request.size()), &m), rolandAccepted);
  EXPECT_EQ(m.command, rq1Command);
  EXPECT_EQ(m.address, sevenBitAddress(0x08, 0x02, 0x00));
  EXPECT_EQ(m.size, 1024);
}

// The agreement of everything in the tree that writes and reads data sets:
// the product's module, the tests' own builder and the simulated D-10 (whose
// builder and checking are written apart from the product's), and the bank
// reader. A data set any of them builds is taken by every reader; with one
// byte changed, by none.
constexpr uint8_t device = 0x10;
constexpr int slot = 5;
// A slot takes 256 bytes, two steps of the middle address digit, so slot 5 starts at 08 0A 00.
const int slotStart = recordAddress(memoryAreas[toneMemoryArea], slot);

// Every value stays within seven bits, so no builder has to mask anything and the data can be
// compared as they are. The values begin 7, 60, 113, 38 and differ from each other for 128 bytes
// before the pattern repeats, so a shift by a few bytes shows.
Bytes slotData() {
  Bytes data(toneSlotSize);
  for (int i = 0; i < toneSlotSize; ++i) data[i] = static_cast<uint8_t>((i * 53 + 7) & 0x7F);
  return data;
}

Bytes fromModule(const Bytes& data) {
  Bytes out(rolandDataSetLongest);
  // The buffer starts at the greatest length a data set can have and is then cut to the length the
  // builder returns.
  out.resize(buildRolandDataSet(out.data(), device, slotStart, data.data(), static_cast<int>(data.size())));
  return out;
}

Bytes fromTestBuilder(const Bytes& data) { return rolandDataSet(device, slotStart, data); }

// The simulator has no call here that builds a message directly, so its memory is loaded with the
// data in the one slot, a request for that slot is fed in, and the reply is collected until
// nothing more comes.
Bytes fromSimulatedInstrument(const Bytes& data) {
  SimulatedInstrument d10;
  std::vector<uint8_t> memory(toneSlotCount * toneSlotSize);
  std::copy(data.begin(), data.end(), memory.begin() + slot * toneSlotSize);
  d10.loadToneMemory(memory.data());
  uint8_t request[rolandRequestLength];
  buildRolandRequest(request, device, slotStart, toneSlotSize);
  for (uint8_t byte : request) d10.receive(byte, 0);
  Bytes reply;
  uint8_t byte;
  while (d10.transmit(1000000, &byte)) reply.push_back(byte);
  return reply;
}

// Each reader: did it take exactly these data to the slot?
bool moduleTakes(const Bytes& m, const Bytes& data) {
  RolandMessage message{};
  return parseRolandMessage(m.data(), static_cast<int>(m.size()), &message) == rolandAccepted &&
         message.device == device && message.command == dt1Command && message.address == slotStart &&
         Bytes(message.data, message.data + message.dataLength) == data;
}

// A new instrument for each message keeps the count and the memory free of earlier ones. The count
// must be exactly 1, and the slot must hold the data too.
bool simulatedD10Takes(const Bytes& m, const Bytes& data) {
  SimulatedInstrument d10;
  for (uint8_t byte : m) d10.receive(byte, 0);
  return d10.dataSetsApplied() == 1 && Bytes(d10.toneSlot(slot), d10.toneSlot(slot) + toneSlotSize) == data;
}

bool bankReaderTakes(const Bytes& m, const Bytes& data) {
  // The bank outlives the call and nothing here clears it, so the returned count of 1 is what ties
  // the answer to this message.
  static ToneBank bank;
  BankReadCounts counts;
  return readBankBytes(m.data(), m.size(), &bank, &counts) == 1 && bank.filled[slot] &&
         Bytes(bank.slot[slot], bank.slot[slot] + toneSlotSize) == data;
}

TEST(RolandMessages, EveryBuilderAndEveryReaderAgree) {
  const Bytes data = slotData();
  struct Builder {
    const char* name;
    Bytes (*build)(const Bytes&);
  } builders[] = {{"module", fromModule}, {"test builder", fromTestBuilder}, {"simulated D-10", fromSimulatedInstrument}};
  struct Reader {
    const char* name;
    bool (*takes)(const Bytes&, const Bytes&);
  } readers[] = {{"module", moduleTakes}, {"simulated D-10", simulatedD10Takes}, {"bank reader", bankReaderTakes}};

  const Bytes reference = fromTestBuilder(data);
  for (const Builder& builder : builders) {
    SCOPED_TRACE(builder.name);
    Bytes m = builder.build(data);
    // With equal bytes from every builder, a reader that fails below does so on a message they all
    // agree on.
    ASSERT_EQ(m, reference);
    for (const Reader& reader : readers) {
      SCOPED_TRACE(reader.name);
      ASSERT_TRUE(reader.takes(m, data));
      // One byte changed, anywhere. The device byte only loses its 7 bits:
      // the bank reader takes any device's data set on purpose.
      for (std::size_t at = 0; at < m.size(); ++at) {
        // Flipping 01 or 40 hex moves the sum by 1 or 64, which the checksum notices. Flipping 80
        // hex moves it by 128, which the checksum cannot see, so that flip tests the high-bit
        // rule.
        for (uint8_t flip : {uint8_t{0x01}, uint8_t{0x40}, uint8_t{0x80}}) {
          if (at == rolandDeviceAt && flip != 0x80) continue;
          Bytes corrupt = m;
          corrupt[at] ^= flip;
          // The flip is widened to int because a uint8_t would be printed as a character. The loop
          // goes on after a failure and so names every byte that was wrongly taken.
          if (reader.takes(corrupt, data)) ADD_FAILURE() << "byte " << at << " changed by " << int{flip} << " was taken";
        }
      }
    }
  }
}

TEST(RolandMessages, ARequestFromEitherBuilderIsAnsweredAndAChangedOneIsNot) {
  // This local vector hides the builder function of the same name for the rest of the test.
  Bytes fromModule(rolandRequestLength);
  buildRolandRequest(fromModule.data(), device, slotStart, 16);
  Bytes fromTests = withChecksum({0xF0, 0x41, device, 0x16, 0x11, rolandDigit(slotStart, 0), rolandDigit(slotStart, 1),
                                  rolandDigit(slotStart, 2), 0x00, 0x00, 0x10});
  ASSERT_EQ(fromModule, fromTests);
  // One byte of reply counts as an answer; its contents are not examined here.
  auto answered = [](const Bytes& request) {
    SimulatedInstrument d10;
    for (uint8_t byte : request) d10.receive(byte, 0);
    uint8_t byte;
    return d10.transmit(1000000, &byte);
  };
  // Every field is compared, so a request that still parses but asks for something else counts as
  // changed.
  auto parsed = [](const Bytes& request) {
    RolandMessage m{};
    return parseRolandMessage(request.data(), static_cast<int>(request.size()), &m) == rolandAccepted &&
           m.device == device && m.command == rq1Command && m.address == slotStart && m.size == 16;
  };
  EXPECT_TRUE(answered(fromModule));
  EXPECT_TRUE(parsed(fromModule));
  for (std::size_t at = 0; at < fromModule.size(); ++at) {
    for (uint8_t flip : {uint8_t{0x01}, uint8_t{0x40}, uint8_t{0x80}}) {
      if (at == rolandDeviceAt && flip != 0x80) continue;
      Bytes corrupt = fromModule;
      corrupt[at] ^= flip;
      SCOPED_TRACE(at);
      EXPECT_FALSE(answered(corrupt));
      EXPECT_FALSE(parsed(corrupt));
    }
  }
}

}  // namespace
