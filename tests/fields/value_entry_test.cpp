// Stepping, storing typed text by field kind, and the typed-entry reader
// driven through the headless keyboard.
#include "fields/value_entry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "editor/commands.h"
#include "editor/editor_session.h"
#include "editor/pages.h"
#include "editor/main_loop.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/timing.h"
#include "screens/partial_page.h"
#include "screens/world_drawing.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/recording_mpu.h"
#include "tests/support/speaker_recording.h"
#include "voice/voice_image.h"
#include "voice/voice_session.h"

namespace {

class ValueEntry : public ::testing::Test {
 protected:
  void SetUp() override {
    std::memset(voiceSession.workingVoice, 0, voiceImageSize);
  }
  static constexpr int partial = 1;  // the second
  static uint8_t& stored(PartialField field) { return partialByte(voiceSession.workingVoice, partial, fieldOffset[field]); }
};

TEST_F(ValueEntry, StepsWrapAroundTheKindsRange) {
  struct Case {
    PartialField field;
    int from;
    bool up;
    int to;
  };
  const Case cases[] = {
      {0, 100, true, 0},  {0, 0, false, 100},  {0, 41, true, 42},  // a TVA level
      {56, 0, false, 3},  {56, 3, true, 0},                         // waveform Squ1 <-> Saw2
      {54, 96, true, 0},  {54, 0, false, 96},                       // pitch C9 -> C1
      {13, 127, true, 0},                                           // bias point >C7 -> <A1
      {14, 12, true, 0},  {14, 0, false, 12},                       // bias level 0 -> -12
      {53, 1, true, 0},   {44, 10, true, 0},   {57, 0, false, 16},
      {0, 200, true, 0},  // a byte beyond the range steps up into it
  };
  for (const Case& c : cases) {
    stored(c.field) = uint8_t(c.from);
    int value = -1;
    if (c.up) {
      stepValueUp(partial, c.field, &value);
    } else {
      stepValueDown(partial, c.field, &value);
    }
    EXPECT_EQ(stored(c.field), c.to) << "field " << c.field << " from " << c.from;
    EXPECT_EQ(value, c.to);
  }
  EXPECT_EQ(partialByte(voiceSession.workingVoice, 0, fieldOffset[tvaLevel1Field]), 0);  // only the current partial
}

TEST_F(ValueEntry, TypedTextIsParsedByKindAndCheckedAgainstTheRange) {
  struct Case {
    PartialField field;
    const char* text;
    int stored;  // -1: rejected
  };
  const Case cases[] = {
      {0, "0", 0},       {0, "100", 100},    {0, "12abc", 12},  {0, "101", -1},   {0, "-0", -1},  {0, "          ", -1},
      {0, "-1", -1},     {11, "4", 4},       {11, "5", -1},     {13, "<C7", 63},  {13, ">A1", 64}, {13, "63", -1},
      {14, "-12", 0},    {14, "0", 12},      {14, "1", -1},     {28, "30", 30},   {28, "31", -1},
      {30, "14", 14},    {30, "15", -1},     {30, "1/2", 1},  // the index is typed, not the fraction   {52, "-7", 0},    {52, "7", 14},  {52, "8", -1},
      {10, "-50", 0},    {10, "50", 100},    {10, "51", -1},    {44, "10", 10},   {44, "11", -1},
      {50, "1", 0},      {50, "128", 127},   {50, "0", -1},     {50, "129", -1},  {53, "1", 1},   {53, "2", -1},
      {54, "c#4", 37},   {54, "C4", 36},     {54, "C 4", -1},   {54, "36", -1},   {56, "3", 3},   {56, "4", -1},
      {56, "Saw1", -1},  {57, "16", 16},     {57, "17", -1},
  };
  for (const Case& c : cases) {
    std::memset(voiceSession.workingVoice, 0x55, voiceImageSize);
    VoiceImage before;
    std::memcpy(before, voiceSession.workingVoice, voiceImageSize);
    int value = -1;
    int accepted = applyPartialText(c.text, partial, c.field, &value);
    SCOPED_TRACE(testing::Message() << "field " << c.field << " \"" << c.text << '"');
    if (c.stored < 0) {
      EXPECT_EQ(accepted, 0);
      EXPECT_EQ(std::memcmp(before, voiceSession.workingVoice, voiceImageSize), 0);
    } else {
      EXPECT_EQ(accepted, 1);
      EXPECT_EQ(value, c.stored);
      EXPECT_EQ(stored(c.field), c.stored);
      stored(c.field) = 0x55;
      EXPECT_EQ(std::memcmp(before, voiceSession.workingVoice, voiceImageSize), 0);  // no other byte
    }
  }
}

TEST_F(ValueEntry, CommonTextSetsNameStructuresSwitchesAndEnvelopeMode) {
  int value = -1;
  EXPECT_EQ(applyCommonText("Strings   ", 0, &value), 1);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(&commonByte(voiceSession.workingVoice, 0)), nameLength), "Strings   ");

  struct Case {
    CommonField field;
    const char* text;
    int before;
    int accepted;
    int after;  // the common byte the field writes
  };
  const Case cases[] = {
      {1, "1", 5, 1, 0},          {1, "13", 5, 1, 12},         {1, "0", 5, 0, 5},          {1, "14", 5, 0, 5},
      {2, "7", 0, 1, 6},          {4, "0", 0xFF, 1, 0x0D},     {4, "1", 0x00, 1, 0x02},    {3, "1", 0x08, 1, 0x09},
      {6, "0", 0x0F, 1, 0x07},    {5, "2", 0x00, 0, 0x00},     {5, "-0", 0x04, 0, 0x04},   {7, "1", 0, 1, 1},
      {7, "0", 1, 1, 0},          {7, "2", 0, 0, 0},           {7, "x", 1, 0, 1},
  };
  for (const Case& c : cases) {
    uint8_t& byte = commonByte(voiceSession.workingVoice, commonFieldParameter(c.field).offset);
    byte = uint8_t(c.before);
    SCOPED_TRACE(testing::Message() << "common field " << c.field << " \"" << c.text << '"');
    EXPECT_EQ(applyCommonText(c.text, c.field, &value), c.accepted);
    EXPECT_EQ(byte, c.after);
  }
}

// The reader under the headless keyboard, with the speaker recorded.
SpeakerTones& tones = speakerTones;

class TypedLine : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    recordSpeaker();
    grInit(vgaDriver, vgaHiMode);
    ASSERT_EQ(grResult(), graphicsOk);
    grMoveTo(100, 200);
  }

  // Runs the reader over the codes typed; 3 means it was still waiting.
  int read(const std::string& script) {
    typeScript(script);
    return runHeadless([this] { return readTypedLine(text); });
  }
  static int litPixels(int left, int top, int right, int bottom) {
    GraphicsPicture p = grPicture();
    int n = 0;
    for (int y = top; y <= bottom; ++y)
      for (int x = left; x <= right; ++x) n += p.pixels[y * p.width + x] != 0;
    return n;
  }
  char text[typedTextSize];
};

TEST_F(TypedLine, EnterEndsTheLineAndBlanksFillIt) {
  EXPECT_EQ(read("\"c#4\" Enter"), 13);
  EXPECT_STREQ(text, "c#4       ");
  // Echoed from the position the caller set, one character cell each.
  EXPECT_EQ(grGetX(), 124);
  EXPECT_EQ(grGetY(), 200);
  EXPECT_GT(litPixels(100, 200, 123, 207), 0);
  EXPECT_TRUE(tones.empty());
  EXPECT_EQ(read("Enter"), 13);
  EXPECT_STREQ(text, "          ");
}

TEST_F(TypedLine, TheEleventhCharacterBeepsAndIsDropped) {
  EXPECT_EQ(read("\"0123456789X\" Enter"), 13);
  EXPECT_STREQ(text, "0123456789");
  ASSERT_EQ(tones.size(), 2u);
  EXPECT_EQ(tones[0].first, 220u);
  EXPECT_EQ(tones[1].first, 0u);
  EXPECT_EQ(tones[1].second - tones[0].second, 20u);
  EXPECT_EQ(grGetX(), 180);  // the dropped character was not echoed
}

TEST_F(TypedLine, BackspaceErasesAndOverTheOnlyCharacterCancels) {
  EXPECT_EQ(read("\"ab\" Backspace \"c\" Enter"), 13);
  EXPECT_STREQ(text, "ac        ");
  EXPECT_EQ(grGetX(), 116);

  grClearDevice();
  grMoveTo(100, 200);
  EXPECT_EQ(read("\"7\" Backspace"), -1);
  EXPECT_EQ(litPixels(100, 199, 120, 208), 0);  // the echo is erased
  EXPECT_EQ(grGetX(), 100);

  // Backspace as the very first key is ignored and the reader keeps waiting.
  EXPECT_EQ(read("Backspace"), 3);
}

TEST_F(TypedLine, BackspaceOnAFullLineStillWorks) {
  EXPECT_EQ(read("\"0123456789\" Backspace \"x\" Enter"), 13);
  EXPECT_STREQ(text, "012345678x");
  EXPECT_TRUE(tones.empty());
}

TEST_F(TypedLine, SixLettersForTheNameStoreFourBlanksAfterThem) {
  std::memset(voiceSession.workingVoice, 'x', voiceImageSize);
  ASSERT_EQ(read("\"Violin\" Enter"), 13);
  int value = -1;
  EXPECT_EQ(applyCommonText(text, 0, &value), 1);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(&commonByte(voiceSession.workingVoice, 0)), nameLength), "Violin    ");
  EXPECT_EQ(commonByte(voiceSession.workingVoice, nameLength), 'x');
}

// Only printable ASCII is stored, and every key refused beeps once; an
// extended key takes its scan code with it. Esc cancels wherever it comes.
TEST_F(TypedLine, TheLineHoldsWhatItShows) {
  struct Case {
    const char* script;
    int result;        // the reader's: 13 Enter, -1 cancelled
    const char* text;  // after Enter
    int echoed;        // characters shown
    int beeps;
  };
  const Case cases[] = {
      {"\"12\" Left Backspace \"3\" Enter", 13, "13        ", 2, 1},  // the arrow is not there to erase
      {"\"1\" F1 PgUp Del Alt-A \"2\" Enter", 13, "12        ", 2, 4},
      {"\"a\" Tab code:1 code:127 code:148 code:255 \"b\" Enter", 13, "ab        ", 2, 5},
      {"\"0123456789\" Left Enter", 13, "0123456789", 10, 1},   // full line: the arrow's scan code is not typed
      {"\"7\" Esc", -1, nullptr, 0, 0},
      {"\"0123456789\" Esc", -1, nullptr, 0, 0},
      {"Left", -1, nullptr, 0, 1},                                // refused at once: no entry to wait in
      {"code:148", -1, nullptr, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    grClearDevice();
    grMoveTo(100, 200);
    tones.clear();
    std::memset(text, 'x', sizeof text);
    EXPECT_EQ(read(c.script), c.result);
    if (c.text) {
      EXPECT_STREQ(text, c.text);
      EXPECT_EQ(grGetX(), 100 + 8 * c.echoed);
    }
    EXPECT_EQ(int(tones.size()), 2 * c.beeps);
    for (std::size_t i = 0; i < tones.size(); ++i) EXPECT_EQ(tones[i].first, i % 2 ? 0u : refusalBeepHz);
    EXPECT_FALSE(keyWaiting());  // nothing typed is left over for the key loop
  }
}

// Typed entry through the key loop, on partial 2's page with a recording interface.
class PartialTypedEntry : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    std::memset(voiceSession.workingVoice, 0, voiceImageSize);
    grInit(vgaDriver, vgaHiMode);
    ASSERT_EQ(grResult(), graphicsOk);
    grGetViewport(&drawing.screenViewport);
    drawing.lowResolution = false;
    session.running = true;
    showPartialPage(1);
    mpu.clear();
  }
  RecordingMpu mpu;
};

TEST_F(PartialTypedEntry, AnAcceptedValueIsStoredShownAndSent) {
  pressKeys("\"12abc\" Enter");
  EXPECT_EQ(partialByte(voiceSession.workingVoice, 1, 54), 12);
  ASSERT_EQ(mpu.messages().size(), 1u);
  // Partial 2's TVA level 1: parameter address 14 + 58 + 54 = 126, after the timbre's base 04 00 00.
  EXPECT_EQ(Bytes(mpu.messages()[0].begin() + 5, mpu.messages()[0].begin() + 9), (Bytes{0x04, 0x00, 0x7E, 12}));
  // The page shows exactly what drawing it afresh with the field selected shows.
  std::vector<uint8_t> shown = screenPixels();
  drawPartialPage(1, pageHelpLine(partialPage));
  highlightPartialField(tvaLevel1Field);
  EXPECT_EQ(screenPixels(), shown);
}

TEST_F(PartialTypedEntry, ARejectedValueLeavesTheVoiceAndTheFieldAsTheyWere) {
  partialByte(voiceSession.workingVoice, 1, 54) = 33;
  drawPartialPage(1, pageHelpLine(partialPage));
  highlightPartialField(tvaLevel1Field);
  std::vector<uint8_t> before = screenPixels();
  VoiceImage voice;
  std::memcpy(voice, voiceSession.workingVoice, voiceImageSize);
  for (const char* script :
       {"\"-0\" Enter", "Enter", "\"101\" Enter", "\"4\" Backspace", "\"-\" Enter", "\"7\" Esc Enter", "\"1\" Up Backspace"}) {
    pressKeys(script);
    EXPECT_EQ(std::memcmp(voice, voiceSession.workingVoice, voiceImageSize), 0) << script;
    EXPECT_EQ(screenPixels(), before) << script;  // old value shown again, echo and prompt restored
  }
  EXPECT_TRUE(mpu.messages().empty());
}

TEST_F(PartialTypedEntry, AnArrowInTheLineIsNeitherStoredNorErased) {
  pressKeys("\"12\" Left Backspace \"3\" Enter");
  EXPECT_EQ(partialByte(voiceSession.workingVoice, 1, 54), 13);
  ASSERT_EQ(mpu.messages().size(), 1u);
  EXPECT_EQ(mpu.messages()[0][8], 13);
}

// A letter the instrument's display lacks is refused as it is typed, so
// neither the instrument nor a saved voice ever gets a byte above 7Fh.
TEST_F(PartialTypedEntry, TheNameTakesOnlyWhatTheD10CanShow) {
  pressKeys("F5 \"Gl\" code:148 \"ckchen\" Enter");
  EXPECT_EQ(std::string(reinterpret_cast<char*>(&commonByte(voiceSession.workingVoice, 0)), nameLength), "Glckchen  ");
  std::string sentName;  // a data set a letter
  for (const Bytes& sent : mpu.messages()) {
    sentName += char(sent[8]);
    for (std::size_t i = 1; i + 1 < sent.size(); ++i) EXPECT_LT(sent[i], 0x80) << "byte " << i;
  }
  EXPECT_EQ(sentName, "Glckchen  ");
}

TEST_F(PartialTypedEntry, TheReaderEchoesAfterThePromptOfTheSelectedField) {
  pressKeys("Right Right");  // field 2, prompt "Level3:"
  std::vector<uint8_t> before = screenPixels();
  typeScript("\"9\"");
  runHeadless([] {
    handleKey();  // stops in the reader, waiting for more
    return 0;
  });
  GraphicsPicture p = grPicture();
  int changed = 0, left = 640, right = -1;
  for (int i = 0; i < p.width * p.height; ++i)
    if (p.pixels[i] != before[i]) {
      ++changed;
      left = std::min(left, i % p.width);
      right = std::max(right, i % p.width);
      EXPECT_GE(i / p.width, drawing.promptPosition.y);
      EXPECT_LE(i / p.width, drawing.promptPosition.y + 7);
    }
  EXPECT_GT(changed, 0);
  EXPECT_EQ(drawing.promptPosition.x, 4 + 8 * 7);
  EXPECT_GE(left, drawing.promptPosition.x);
  EXPECT_LT(right, drawing.promptPosition.x + 8);
}

}  // namespace
