#include "operations/instrument_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fields/field_sending.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "tests/support/file_text.h"
#include "tests/support/headless_fixture.h"
#include "tests/support/recording_mpu.h"
#include "tests/support/roland_data_set.h"
#include "voice/instrument_unit.h"
#include "voice/mpu401.h"
#include "voice/note_playing.h"
#include "voice/tone_temporary_sending.h"
#include "voice/voice_image.h"
#include "voice/voice_session.h"

namespace {

// A data set to the tone temporary area, 04 00 00 + address.
Bytes dataSet(int address, const Bytes& data, uint8_t device = 0x10) { return rolandDataSet(device, (0x04 << 14) + address, data); }

// A pattern whose values stay below 100, so that no data byte can pass for a status byte;
// neighbours differ, which shows up a shifted or dropped byte.
Bytes someVoiceData() {
  Bytes data(toneDataSize);
  for (int i = 0; i < toneDataSize; ++i) data[i] = static_cast<uint8_t>((i * 7 + 3) % 100);
  return data;
}

Bytes image(const VoiceImage voice) { return Bytes(voice, voice + voiceImageSize); }

class ExchangeTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    mpuEnterUart();
    mpu.clear();
    for (int i = 0; i < voiceImageSize; ++i) voiceSession.workingVoice[i] = static_cast<uint8_t>(i & 0x7F);
    voiceSession.currentPartial = 0;
    voiceSession.testNoteSounding = false;
  }
  RecordingMpu mpu;
};

TEST_F(ExchangeTest, GetSendsTheRequestAndTakesTheReplyAfterStrayBytes) {
  Bytes reply = dataSet(0, someVoiceData());
  Bytes stray = {0x90, 0x30, 0x40, 0xFE, 0x80, 0x30, 0x00};
  stray.insert(stray.end(), reply.begin(), reply.begin() + 100);
  stray.insert(stray.end(), 0xFE);
  stray.insert(stray.end(), reply.begin() + 100, reply.end());
  mpu.replyAfterNextSysEx(stray);
  fetchVoice();
  ASSERT_EQ(mpu.messages().size(), 1u);
  EXPECT_EQ(mpu.messages()[0], (Bytes{0xF0, 0x41, 0x10, 0x16, 0x11, 0x04, 0x00, 0x00, 0x00, 0x01, 0x76, 0x05, 0xF7}));
  EXPECT_EQ(mpu.commands(), (Bytes{0xFF, 0x3F}));
  EXPECT_EQ(image(voiceSession.workingVoice), reply);
  EXPECT_EQ(virtualMs(), 0u);  // no message box
}

// MIDI lets real-time bytes stand anywhere, inside a data set too.
TEST_F(ExchangeTest, GetDropsRealTimeBytesInsideTheReply) {
  Bytes reply = dataSet(0, someVoiceData());
  Bytes withRealTime = reply;
  for (uint8_t realTime : {0xF8, 0xF9, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE, 0xFF})
    withRealTime.insert(withRealTime.begin() + 1 + 30 * (realTime & 7), realTime);
  mpu.replyAfterNextSysEx(withRealTime);
  EXPECT_TRUE(fetchVoice());
  EXPECT_EQ(image(voiceSession.workingVoice), reply);
}

// Unit 20 (device ID 13h), part 2 (04 01 76): Get asks that unit for that
// part and takes the answer only from it; another unit's reply, a D-110's at
// another device ID or a data set of another part is not the one asked for.
TEST_F(ExchangeTest, GetAsksTheUnitForItsPartAndTakesOnlyItsAnswer) {
  ASSERT_TRUE(setUnitNumber(20));
  ASSERT_TRUE(setEditedPart(2));
  Bytes reply = dataSet(246, someVoiceData(), 0x13);
  mpu.replyAfterNextSysEx(reply);
  fetchVoice();
  ASSERT_EQ(mpu.messages().size(), 1u);
  EXPECT_EQ(mpu.messages()[0], (Bytes{0xF0, 0x41, 0x13, 0x16, 0x11, 0x04, 0x01, 0x76, 0x00, 0x01, 0x76, 0x0E, 0xF7}));
  EXPECT_EQ(image(voiceSession.workingVoice), reply);

  const std::pair<const char*, Bytes> others[] = {
      {"unit 17", dataSet(246, someVoiceData(), 0x10)},
      {"a D-110 at device 11h", dataSet(246, someVoiceData(), 0x11)},
      {"part 1", dataSet(0, someVoiceData(), 0x13)},
  };
  for (const auto& [name, other] : others) {
    SCOPED_TRACE(name);
    for (int i = 0; i < voiceImageSize; ++i) voiceSession.workingVoice[i] = 9;
    mpu.replyAfterNextSysEx(other);
    runHeadless([] {
      fetchVoice();
      return 0;
    });
    EXPECT_EQ(voiceSession.workingVoice[100], 9);
  }
  mpu.clear();
  sendParameter(5, 171);
  sendVoice(voiceSession.workingVoice);
  ASSERT_EQ(mpu.messages().size(), 2u);
  EXPECT_EQ(mpu.messages()[0], (Bytes{0xF0, 0x41, 0x13, 0x16, 0x12, 0x04, 0x03, 0x21, 0x05, 0x53, 0xF7}));  // 246 + 171
  EXPECT_EQ(Bytes(mpu.messages()[1].begin(), mpu.messages()[1].begin() + 8), (Bytes{0xF0, 0x41, 0x13, 0x16, 0x12, 0x04, 0x01, 0x76}));
}

// What the program shows during a failed Get, in text mode on the bottom line.
struct FailedGet {
  const char* name;
  Bytes reply;
  bool absent;
  const char* message;
};

TEST_F(ExchangeTest, AFailedGetShowsWhyAndLeavesTheVoice) {
  Bytes good = dataSet(0, someVoiceData());
  Bytes badChecksum = good;
  badChecksum[100] ^= 1;
  Bytes otherModel = good;
  otherModel[3] = 0x14;
  otherModel[254] = good[254];
  Bytes shortSet = dataSet(0, Bytes(20, 5));
  Bytes statusInside = good;
  statusInside[50] = 0x90;  // a note-on status byte inside cuts the message
  const FailedGet cases[] = {
      {"no card", {}, true, "No MIDI interface"},
      {"silent", {}, false, "The D-10 does not answer requests"},  // it has never answered
      {"checksum", badChecksum, false, "Bad reply from the D-10"},
      {"model", otherModel, false, "Bad reply from the D-10"},
      {"short", shortSet, false, "Bad reply from the D-10"},
      {"status inside", statusInside, false, "Bad reply from the D-10"},
  };
  for (const FailedGet& c : cases) {
    SCOPED_TRACE(c.name);
    resetHeadless();
    conGotoXY(1, 25);
    conPuts("bottom line");
    conGotoXY(5, 3);
    mpu.setAbsent(c.absent);
    mpu.replyAfterNextSysEx(c.reply);
    Bytes before = image(voiceSession.workingVoice);
    typeScript("wait:1250 shot:during-get");  // within each message's 1.5 s
    EXPECT_EQ(runHeadless([] {
                fetchVoice();
                return 0;
              }),
              0);
    EXPECT_LT(virtualMs(), 3000u);
    EXPECT_EQ(image(voiceSession.workingVoice), before);
    std::string during = fileText(shotDirectory() + "during-get.txt");
    EXPECT_NE(during.find(c.message), std::string::npos) << during;
    EXPECT_EQ(screenText()[24].substr(0, 12), "bottom line ");
    int column = 0, row = 0;
    conCursor(&column, &row);
    EXPECT_EQ(column, 5);
    EXPECT_EQ(row, 3);
  }
}

TEST_F(ExchangeTest, AFailedGetInGraphicsShowsABoxAndPutsTheScreenBack) {
  grInit(vgaDriver, vgaHiMode);
  grSetColor(15);
  // Makes the screen differ from a blank one, so that clearing it after the box instead of
  // restoring it would fail the comparison.
  grBar(250, 200, 400, 280);
  GraphicsPicture picture = grPicture();
  Bytes screen(picture.pixels, picture.pixels + picture.width * picture.height);
  typeScript("wait:100 shot:box");
  uint64_t start = virtualMs();
  runHeadless([] {
    fetchVoice();
    return 0;
  });
  // A silent instrument costs the full wait for a reply, and then the box stands for 1.5 s.
  EXPECT_EQ(virtualMs() - start, mpuReplyMs + 1500);
  picture = grPicture();
  EXPECT_EQ(Bytes(picture.pixels, picture.pixels + picture.width * picture.height), screen);
  grClose();
}

TEST_F(ExchangeTest, ParameterGoesToTheToneAreaInSevenBitDigits) {
  sendPartialParameter(60, 2, 9);  // partial 3's TVA level, partial offset 41: address 171
  sendParameter(0, 0);
  sendParameter(127, 245);
  ASSERT_EQ(mpu.messages().size(), 3u);
  EXPECT_EQ(mpu.messages()[0], (Bytes{0xF0, 0x41, 0x10, 0x16, 0x12, 0x04, 0x01, 0x2B, 60, 0x14, 0xF7}));
  EXPECT_EQ(mpu.messages()[1], dataSet(0, {0}));
  EXPECT_EQ(mpu.messages()[2], dataSet(245, {127}));
  EXPECT_EQ(mpu.commands(), (Bytes{0xFF, 0x3F, 0xFF, 0x3F, 0xFF, 0x3F}));
}

TEST_F(ExchangeTest, CommonFieldsSendTheirBytesTheNameTenOfThem) {
  sendCommonParameter(0);
  ASSERT_EQ(mpu.messages().size(), 10u);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(mpu.messages()[i], dataSet(i, {voiceSession.workingVoice[8 + i]}));
  mpu.clear();
  sendCommonParameter(3);  // a partial switch: the on/off byte, address 12
  ASSERT_EQ(mpu.messages().size(), 1u);
  EXPECT_EQ(mpu.messages()[0], dataSet(12, {voiceSession.workingVoice[20]}));
}

TEST_F(ExchangeTest, VoiceIsOneDataSetWhateverTheImageHeaderHolds) {
  voiceSession.workingVoice[0] = 0x12, voiceSession.workingVoice[3] = 0x55, voiceSession.workingVoice[254] = 0x77, voiceSession.workingVoice[255] = 0;
  Bytes before = image(voiceSession.workingVoice);
  sendVoice(voiceSession.workingVoice);
  ASSERT_EQ(mpu.messages().size(), 1u);
  EXPECT_EQ(mpu.messages()[0], dataSet(0, Bytes(voiceSession.workingVoice + 8, voiceSession.workingVoice + 254)));
  EXPECT_EQ(image(voiceSession.workingVoice), before);
}

// A short voice file leaves FF bytes in the image; inside a data set they
// would be status bytes (FF a system reset) that cut the message off.
TEST_F(ExchangeTest, VoiceDataGoesOutAsSevenBitBytes) {
  voiceSession.workingVoice[8] = 0xFF, voiceSession.workingVoice[100] = 0x90, voiceSession.workingVoice[253] = 0xF7;
  Bytes before = image(voiceSession.workingVoice);
  sendVoice(voiceSession.workingVoice);
  Bytes data(voiceSession.workingVoice + 8, voiceSession.workingVoice + 254);
  for (uint8_t& byte : data) byte &= 0x7F;
  data[0] = '?';  // a name's letter the instrument cannot show
  ASSERT_EQ(mpu.messages().size(), 1u);
  EXPECT_EQ(mpu.messages()[0], dataSet(0, data));
  EXPECT_EQ(image(voiceSession.workingVoice), before);
}

TEST_F(ExchangeTest, MemorizeSendsTheVoiceAndShowsItsBoxForASecond) {
  grInit(vgaDriver, vgaHiMode);
  GraphicsPicture picture = grPicture();
  Bytes screen(picture.pixels, picture.pixels + picture.width * picture.height);
  Bytes data(voiceSession.workingVoice + 8, voiceSession.workingVoice + 254);
  mpu.replyAfterEachSysEx({{}, dataSet(0, data)});  // the read-back finds the voice
  typeScript("wait:500 shot:memorizing");
  runHeadless([] {
    memorize();
    return 0;
  });
  ASSERT_EQ(mpu.messages().size(), 2u);
  EXPECT_EQ(mpu.messages()[0].size(), 256u);
  EXPECT_EQ(mpu.messages()[1], (Bytes{0xF0, 0x41, 0x10, 0x16, 0x11, 0x04, 0x00, 0x00, 0x00, 0x01, 0x76, 0x05, 0xF7}));
  EXPECT_EQ(virtualMs(), 1000u);
  picture = grPicture();
  EXPECT_EQ(Bytes(picture.pixels, picture.pixels + picture.width * picture.height), screen);
  grClose();
}

// An instrument that never answers: the first read-back waits its bound and
// finds the link one-way; from then on Memorize sends the voice and asks for
// nothing, and says so. Get still asks, and says once what one-way means,
// then that it cannot read; an answer ends it. (Memorize in graphics, Get
// on the text screen's bottom line.)
TEST_F(ExchangeTest, MemorizeAndGetOnAnInstrumentThatDoesNotAnswer) {
  const std::string notVerified = "Sent, not verified: the instrument does not answer requests";
  const Bytes request = {0xF0, 0x41, 0x10, 0x16, 0x11, 0x04, 0x00, 0x00, 0x00, 0x01, 0x76, 0x05, 0xF7};
  struct Step {
    const char* what;
    bool get;                   // Get, or Memorize
    std::vector<Bytes> replies; // after each message sent
    std::vector<bool> asks;     // each message sent: a request, or the voice
    std::string said;           // Memorize's verdict or Get's notice
    uint64_t ms;                // the wait for a reply and the verdict's 1.5 s
  };
  const Bytes answer = dataSet(0, someVoiceData());
  const Step steps[] = {
      {"the first Memorize waits for the read-back", false, {}, {false, true}, notVerified, 1200 + 1500},
      {"then asks for nothing", false, {}, {false}, notVerified, 1000 + 1500},
      {"Get asks and says what it means", true, {}, {true}, "The D-10 does not answer requests: changes are sent, nothing is read back", 1200 + 1500},
      {"once", true, {}, {true}, "Cannot read the D-10: it does not answer requests", 1200 + 1500},
      {"an answer ends it", true, {answer}, {true}, "", 0},
      {"and Memorize reads back again", false, {}, {false, true}, "Not verified: no reply", 1200 + 1500},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    mpu.clear();
    mpu.replyAfterEachSysEx(step.replies);
    if (!step.get) grInit(vgaDriver, vgaHiMode);
    typeScript("wait:1300 shot:notice");
    uint64_t before = virtualMs();
    std::string said;
    runHeadless([&] {
      if (step.get) fetchVoice();
      else said = memorize();
      return 0;
    });
    if (!step.get) grClose();
    ASSERT_EQ(mpu.messages().size(), step.asks.size());
    for (std::size_t i = 0; i < step.asks.size(); ++i) {
      if (step.asks[i]) EXPECT_EQ(mpu.messages()[i], request) << i;
      else EXPECT_EQ(mpu.messages()[i].size(), 256u) << i;
    }
    if (step.get && !step.said.empty()) {
      std::string shown = fileText(shotDirectory() + "notice.txt");
      EXPECT_NE(shown.find(step.said), std::string::npos) << shown;
    }
    if (!step.get) EXPECT_EQ(said, step.said);
    if (step.ms > 0) EXPECT_EQ(virtualMs() - before, step.ms);
  }
}

TEST_F(ExchangeTest, SpaceThreeTimesLeavesTheTestNoteOn) {
  toggleTestNote();
  toggleTestNote();
  toggleTestNote();
  EXPECT_TRUE(voiceSession.testNoteSounding);
  EXPECT_EQ(mpu.messages(), (std::vector<Bytes>{{0x90, 0x3C, 0x40}, {0x90, 0x3C, 0x00}, {0x90, 0x3C, 0x40}}));
  toggleTestNote();
  EXPECT_FALSE(voiceSession.testNoteSounding);
}

TEST_F(ExchangeTest, NoteRunsPlaySixtyOneNotesEachAfterItsOwnReset) {
  for (bool rising : {true, false}) {
    SCOPED_TRACE(rising ? "rising" : "falling");
    resetHeadless();
    // The recorder is shared by both rounds; without this the falling run would be counted on top
    // of the rising one.
    mpu.clear();
    uint64_t start = virtualMs();
    runHeadless([rising] {
      playNoteRun(rising);
      return 0;
    });
    ASSERT_EQ(mpu.messages().size(), 122u);
    for (int n = 0; n < 61; ++n) {
      // Rising runs from 24h to 60h and falling from 60h to 24h, 61 keys with both ends included.
      uint8_t key = static_cast<uint8_t>(rising ? 0x24 + n : 0x60 - n);
      EXPECT_EQ(mpu.messages()[2 * n], (Bytes{0x90, key, 0x40}));
      EXPECT_EQ(mpu.messages()[2 * n + 1], (Bytes{0x90, key, 0x00}));
    }
    Bytes resets;
    // One pair for each message, the note's end included, not one for each note.
    for (int i = 0; i < 122; ++i) resets.insert(resets.end(), {0xFF, 0x3F});
    EXPECT_EQ(mpu.commands(), resets);
    EXPECT_EQ(virtualMs() - start, 61u * 125);
  }
}

TEST_F(ExchangeTest, AKeyDuringARunStopsItAndIsUsedUp) {
  // Notes last 125 ms, so 300 ms falls in the third one, which runs from 250 to 375 ms.
  typeScript("wait:300 Up");
  runHeadless([] {
    playNoteRun(true);
    return 0;
  });
  // The key came during the third note, which still ends.
  ASSERT_EQ(mpu.messages().size(), 6u);
  EXPECT_EQ(mpu.messages()[5], (Bytes{0x90, 0x26, 0x00}));
  EXPECT_EQ(virtualMs(), 375u);
  typeCodes({'x'});
  EXPECT_EQ(runHeadless([] { return readKeyCode(); }), 'x');  // both codes of Up were taken
}

// Two keys typed together during a run: the first stops it and is taken, the
// second is left for whoever reads next, whichever kind each key is.
TEST_F(ExchangeTest, OnlyTheKeyThatStopsARunIsTaken) {
  // A key without a character is read as two codes, 0 and then its scan code. A run that took just
  // the 0 would leave 72 behind, to be read as the letter H.
  enum { upScanCode = 72 };
  struct Case {
    const char* keys;
    std::vector<int> left;
  } cases[] = {
      {"\"x\" \"y\"", {'y'}},
      {"\"x\" Up", {0, upScanCode}},
      {"Up \"x\"", {'x'}},
      {"Up Up", {0, upScanCode}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    resetHeadless();
    mpu.clear();
    typeScript(std::string("wait:300 ") + c.keys);
    std::vector<int> left;
    runHeadless([&left] {
      playNoteRun(true);
      while (keyWaiting()) left.push_back(readKeyCode());
      return 0;
    });
    EXPECT_EQ(mpu.messages().size(), 6u);  // stopped after the third note
    EXPECT_EQ(left, c.left);
  }
}

}  // namespace
