// Copy and Restore, Initialize and Random, on their own and through the key loop.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "editor/pages.h"
#include "operations/copy_restore.h"
#include "operations/initialize.h"
#include "operations/random_voice.h"
#include "platform/graphics.h"
#include "platform/timing.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/recording_mpu.h"
#include "voice/voice_image.h"
#include "voice/voice_session.h"

namespace {

using Image = std::vector<uint8_t>;
// Returns a copy, so an image taken before a command still holds the old bytes when the test
// compares afterwards.
Image working() { return Image(voiceSession.workingVoice, voiceSession.workingVoice + voiceImageSize); }
Image snapshot() { return Image(voiceSession.snapshotVoice, voiceSession.snapshotVoice + voiceImageSize); }

// Steps by 13 modulo 128, which keeps every byte 7-bit and makes the same offset differ from
// partial to partial. Neighbouring partials lie 58 bytes apart, and 58 * 13 = 754 leaves 114
// modulo 128, so copying one onto the other changes every byte copied.
void fillDistinct(VoiceImage image, int seed) {
  for (int i = 0; i < voiceImageSize; ++i) image[i] = static_cast<uint8_t>((i * 13 + seed) & 0x7F);
}

// The image bytes that differ between two images, counting every byte of
// [first, last] as changed (a new value may equal the old one).
std::vector<int> changedBytes(const Image& before, const Image& after, int first = -1, int last = -1) {
  std::vector<int> changed;
  // With the defaults of -1 the range part is never true, and only real differences count. Tests
  // pass a range where a new value may happen to equal the old one.
  for (int i = 0; i < voiceImageSize; ++i)
    if (before[i] != after[i] || (i >= first && i <= last)) changed.push_back(i);
  return changed;
}

std::vector<int> range(int first, int last) {
  std::vector<int> r;
  for (int i = first; i <= last; ++i) r.push_back(i);
  return r;
}

// The editor between start-up and shut-down: graphics on, the overview shown.
class OperationsTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // The seeds 1 and 50 are 49 apart modulo 128, so no snapshot byte equals the working byte at
    // the same index, and a restored byte can be told from an untouched one.
    fillDistinct(voiceSession.workingVoice, 1);
    fillDistinct(voiceSession.snapshotVoice, 50);
    startEditorOnOverview();
  }
};

// Each case copies one menu item between two partials and checks that just the item's offsets in
// the target changed, with the snapshot left alone.
TEST_F(OperationsTest, CopyChangesTheItemsBytesOfTheTargetOnly) {
  struct Case {
    int item, source, target;
    int first, last;  // partial offsets
  };
  const Case cases[] = {
      {6, 0, 1, 11, 19},  // Pitch - Envelope, partial 1 to 2
      {0, 3, 2, 0, 57},   {1, 1, 0, 41, 57}, {2, 2, 3, 49, 57}, {3, 0, 3, 23, 40},
      {4, 3, 0, 32, 40},  {5, 2, 1, 8, 22},  {7, 1, 2, 0, 7},
  };
  for (const Case& c : cases) {
    // Refilled for each case, since the case before has already made parts of two partials equal.
    fillDistinct(voiceSession.workingVoice, 1);
    Image before = working(), snap = snapshot();
    copyPartialItem(c.target, c.item, c.source, voiceSession.workingVoice, voiceSession.snapshotVoice);
    // The partials start at image byte 22, after 8 header bytes and 14 common ones, and take 58
    // bytes each. The first case, offsets 11 to 19 into partial index 1, gives 22 + 58 + 11 = 91
    // to 99.
    int first = 22 + 58 * c.target + c.first, last = 22 + 58 * c.target + c.last;
    EXPECT_EQ(changedBytes(before, working(), first, last), range(first, last)) << c.item;
    // Compared with the source bytes as they were before the copy, so a copy that disturbed its
    // own source would not pass.
    for (int o = c.first; o <= c.last; ++o) EXPECT_EQ(partialByte(voiceSession.workingVoice, c.target, o), before[22 + 58 * c.source + o]);
    EXPECT_EQ(snapshot(), snap);
  }
  fillDistinct(voiceSession.workingVoice, 1);
  Image before = working();
  copyPartialItem(2, 0, 2, voiceSession.workingVoice, voiceSession.snapshotVoice);  // onto itself
  EXPECT_EQ(working(), before);
}

// Source 4, one past the last partial index, stands for the snapshot. The bytes come from the
// target's own place there: partial index 2 spans 22 + 116 = 138 to 195.
TEST_F(OperationsTest, RestoreTakesTheTargetsOwnBytesFromTheSnapshot) {
  Image before = working();
  copyPartialItem(2, 0, 4, voiceSession.workingVoice, voiceSession.snapshotVoice);
  EXPECT_EQ(changedBytes(before, working(), 138, 195), range(138, 195));
  for (int i = 138; i <= 195; ++i) EXPECT_EQ(voiceSession.workingVoice[i], voiceSession.snapshotVoice[i]);
  // A restore obeys the item too: item 6 brings back offsets 11 to 19 and not the rest of the
  // partial.
  copyPartialItem(0, 6, 4, voiceSession.workingVoice, voiceSession.snapshotVoice);
  for (int i = 22 + 11; i <= 22 + 19; ++i) EXPECT_EQ(voiceSession.workingVoice[i], voiceSession.snapshotVoice[i]);
}

TEST_F(OperationsTest, TheCopyCommandThroughItsThreeMenus) {
  RecordingMpu mpu;
  Image before = working();
  // Six Downs reach item 6, the first Space picks it, the second takes partial 1 as the source,
  // and the last Down moves the target from 1 to 2.
  pressKeys("Alt-C Down Down Down Down Down Down Space Space shot:target Down Space");  // Pitch - Envelope, 1 to 2
  EXPECT_EQ(changedBytes(before, working(), 91, 99), range(91, 99));
  for (int o = 11; o <= 19; ++o) EXPECT_EQ(partialByte(voiceSession.workingVoice, 1, o), partialByte(voiceSession.workingVoice, 0, o));
  EXPECT_EQ(mpu.messages().size(), 1u) << "the voice is sent";
  EXPECT_TRUE(grActive()) << "back in graphics";
}

TEST_F(OperationsTest, TheTargetMenuStartsOnTheShownPartial) {
  // No Down is pressed in the target menu, so the last Space takes the entry highlighted when the
  // menu opens.
  pressKeys("F4 Alt-C Space Space Space");  // Entire Partial from 1 to the highlighted 4
  for (int o = 0; o < 58; ++o) EXPECT_EQ(partialByte(voiceSession.workingVoice, 3, o), partialByte(voiceSession.workingVoice, 0, o));
  fillDistinct(voiceSession.workingVoice, 1);
  pressKeys("Esc F5 Alt-C Space Down Space Space");  // from 2 onto the highlighted 1
  for (int o = 0; o < 58; ++o) EXPECT_EQ(partialByte(voiceSession.workingVoice, 0, o), partialByte(voiceSession.workingVoice, 1, o));
}

TEST_F(OperationsTest, EscInAnyMenuChangesNothingAndSendsNothing) {
  const char* scripts[] = {"Alt-C Esc", "Alt-C Space Esc", "Alt-C Space Space Esc", "Alt-I Esc", "Alt-I Down Down Esc"};
  for (const char* script : scripts) {
    // A new recorder for each script, so a message can be laid to the script that sent it.
    RecordingMpu mpu;
    Image before = working(), snap = snapshot();
    pressKeys(script);
    EXPECT_EQ(working(), before) << script;
    EXPECT_EQ(snapshot(), snap) << script;
    EXPECT_TRUE(mpu.messages().empty()) << script;
    EXPECT_TRUE(grActive()) << script;
  }
}

TEST_F(OperationsTest, RestoreAfterMemorizeReturnsToTheMemorizedState) {
  pressKeys("Alt-M");
  Image memorized = working();
  // Randomizing without touching the snapshot is what lets the restores below bring the memorized
  // partials back.
  pressKeys("Alt-R");  // changes every partial, leaves the snapshot
  EXPECT_NE(working(), memorized);
  EXPECT_EQ(snapshot(), memorized);
  for (int partial = 1; partial <= 4; ++partial) {
    std::string target;
    for (int i = 1; i < partial; ++i) target += "Down ";
    // Four Downs in the source menu pass the four partials and reach the snapshot. The target
    // takes one Down fewer than its number, so partial 3 needs two.
    pressKeys("Alt-C Space Down Down Down Down Space " + target + "Space");
  }
  // Starts at 22 because restoring partials leaves the common block as the random voice set it,
  // name included, and ends before the two closing bytes.
  for (int i = 22; i < 254; ++i) EXPECT_EQ(voiceSession.workingVoice[i], memorized[i]) << "image byte " << i;
}

TEST_F(OperationsTest, InitializeResetsTheScopeOnly) {
  Image before = working();
  pressKeys("Alt-I Down Down Down Space");  // Partial 3
  // The range is passed because a filled byte may already hold its neutral value and would not
  // show as a difference.
  EXPECT_EQ(changedBytes(before, working(), 138, 195), range(138, 195));
  const uint8_t neutral[58] = {36, 50, 11, 0, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 50, 50, 50, 50, 50, 0, 0, 0, 0, 0, 11, 0, 7, 0,
                               0,  0,  0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 50, 0, 12, 0, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(Image(voiceSession.workingVoice + 138, voiceSession.workingVoice + 196), Image(neutral, neutral + 58));

  pressKeys("Alt-I Space");  // Everything
  Image once = working();
  EXPECT_EQ(std::string(reinterpret_cast<char*>(voiceSession.workingVoice + 8), 10), "New Voice ");
  EXPECT_EQ(Image(voiceSession.workingVoice + 18, voiceSession.workingVoice + 22), (Image{0, 0, 15, 0}));
  for (int p = 0; p < 4; ++p) EXPECT_EQ(Image(voiceSession.workingVoice + 22 + 58 * p, voiceSession.workingVoice + 80 + 58 * p), Image(neutral, neutral + 58));
  // Even Everything leaves the 8 header bytes and the last two bytes of the image as they were.
  EXPECT_EQ(Image(voiceSession.workingVoice, voiceSession.workingVoice + 8), Image(before.begin(), before.begin() + 8));
  EXPECT_EQ(Image(voiceSession.workingVoice + 254, voiceSession.workingVoice + 256), Image(before.begin() + 254, before.end()));
  newVoice(0);
  EXPECT_EQ(working(), once);
}

// The structure numbers for which the second partial of a pair must repeat the first one's bytes
// 49 to 57.
bool isTied(int structure) {
  for (int s : {1, 3, 4, 9, 10, 11, 12})
    if (structure == s) return true;
  return false;
}

TEST_F(OperationsTest, EveryRandomVoiceKeepsTheRules) {
  const uint8_t neutral[58] = {36, 50, 11, 0, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 50, 50, 50, 50, 50, 0, 0, 0, 0, 0, 11, 0, 7, 0,
                               0,  0,  0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 50, 0, 12, 0, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  // Offsets the random voice must leave at their neutral value, which holds only because
  // newVoice(0) runs before each draw.
  const int undrawn[] = {8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 25, 26, 27, 30, 31, 43, 44, 45, 46, 47, 48};
  int untiedDiffer = 0, narrowSustain = 0, wideSustain = 0;
  runHeadless([&] {
    for (int draw = 0; draw < 3000; ++draw) {
      // The seed changes with the draw, so the header check meets different bytes; newVoice(0)
      // then resets the name, the common bytes and the partials.
      fillDistinct(voiceSession.workingVoice, draw);
      Image header(voiceSession.workingVoice, voiceSession.workingVoice + 8);
      newVoice(0);
      randomVoice();
      delayMs(1000);  // the next second: another seed
      SCOPED_TRACE(draw);
      EXPECT_EQ(Image(voiceSession.workingVoice, voiceSession.workingVoice + 8), header);
      EXPECT_EQ(std::string(reinterpret_cast<char*>(voiceSession.workingVoice + 8), 10), "Rand Voice");
      int s12 = commonByte(voiceSession.workingVoice, 10), s34 = commonByte(voiceSession.workingVoice, 11), switches = commonByte(voiceSession.workingVoice, 12);
      EXPECT_LE(s12, 12);
      EXPECT_LE(s34, 12);
      // These values are runs of low bits without a gap, one to four of them; 5, for instance,
      // would fail.
      EXPECT_TRUE(switches == 1 || switches == 3 || switches == 7 || switches == 15) << switches;
      EXPECT_EQ(commonByte(voiceSession.workingVoice, 13), 0);
      for (int p = 0; p < 4; ++p) {
        auto b = [p](int o) { return partialByte(voiceSession.workingVoice, p, o); };
        // Only partial indexes 1 and 3 can follow, each by its own pair's structure, so p - 1
        // below is never negative.
        bool follower = (p == 1 && isTied(s12)) || (p == 3 && isTied(s34));
        if (follower) {
          EXPECT_TRUE(b(0) == 43 || b(0) == 36 || b(0) == 41) << int(b(0));
          for (int o = 49; o <= 57; ++o) EXPECT_EQ(b(o), partialByte(voiceSession.workingVoice, p - 1, o));
        } else {
          EXPECT_TRUE(b(0) == 36 || b(0) == 24 || b(0) == 48 || (b(0) >= 15 && b(0) <= 23)) << int(b(0));
          // Counted rather than required, since two separate draws may come out equal; the test
          // asks only that some differ.
          if (p % 2 == 1 && std::memcmp(&partialByte(voiceSession.workingVoice, p, 49), &partialByte(voiceSession.workingVoice, p - 1, 49), 9) != 0) ++untiedDiffer;
        }
        EXPECT_LE(b(1), 100);
        EXPECT_EQ(b(2), 11);
        EXPECT_EQ(b(3), 1);
        EXPECT_LE(b(4), 3);
        EXPECT_LE(b(5), 127);
        EXPECT_LE(b(6), 100);
        EXPECT_LE(b(7), 14);
        EXPECT_LE(b(24), 30);
        for (int o : {23, 28, 29, 41, 42}) EXPECT_LE(b(o), 100);
        for (int o = 32; o <= 40; ++o) EXPECT_LE(b(o), 100);
        for (int o = 49; o <= 57; ++o) EXPECT_LE(b(o), 100);
        for (int o : undrawn) EXPECT_EQ(b(o), neutral[o]) << o;
        // Byte 57 is split at 50, and the closing check wants more values from 50 up than below
        // it.
        if (b(57) < 50) ++wideSustain;
        else ++narrowSustain;
      }
    }
    return 0;
  });
  EXPECT_GT(untiedDiffer, 0) << "untied second partials draw their own envelope";
  EXPECT_GT(wideSustain, 0);
  EXPECT_GT(narrowSustain, wideSustain);
}

TEST_F(OperationsTest, RandomVoicesWithinOneSecondAreTheSame) {
  runHeadless([] {
    newVoice(0);
    randomVoice();
    Image first = working();
    delayMs(100);
    // Both draws start from the same neutral voice, so the result depends on the seed alone.
    newVoice(0);
    randomVoice();
    EXPECT_EQ(working(), first);
    return 0;
  });
}

// The snapshot has to survive the command, or Restore could not undo a random voice.
TEST_F(OperationsTest, TheRandomCommandSendsTheVoiceAndKeepsTheSnapshot) {
  RecordingMpu mpu;
  Image snap = snapshot();
  pressKeys("Alt-R");
  EXPECT_EQ(std::string(reinterpret_cast<char*>(voiceSession.workingVoice + 8), 10), "Rand Voice");
  EXPECT_EQ(snapshot(), snap);
  EXPECT_EQ(mpu.messages().size(), 1u);
}

}  // namespace
