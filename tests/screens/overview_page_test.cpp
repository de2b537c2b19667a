// The overview page: its areas on every adapter, the header, the partial
// summaries and "Off" panels, the level bar, the wave lines and the help line.
#include "screens/overview_page.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "editor/commands.h"
#include "screens/envelope_panels.h"
#include "screens/overview_partial.h"
#include "screens/world_drawing.h"
#include "tests/screens/page_test_screen.h"
#include "tests/screens/page_voices.h"
#include "voice/voice_session.h"

namespace {

class OverviewPage : public PageScreen {
 protected:
  // The header band's window, as the header draws in it.
  static void headerWindow() {
    grSetViewport(0, 0, drawing.screenViewport.right, screenHeightPart(0.2), true);
    setWorldWindow(0, 0, 600, 50);
  }
  // The quadrant of a partial with the window its wave lines use.
  static void waveWindow(int partial) {
    drawPartialFrame(partial);
    setWorldWindow(0, 0, 600, 410);
  }
  static bool textAtWorld(double x, double y, const std::string& text) {
    Pixel p = worldPixel(x, y);
    return showsText(p.x, p.y, text);
  }
};

TEST_F(OverviewPage, AreasShareTheirBordersOnEveryAdapter) {
  for (const Adapter& adapter : everyAdapter) {
    grClose();
    start(adapter);
    loadZeroVoice();
    drawOverview(pageHelpLine(overviewPage));
    int right = grMaxX(), bottom = grMaxY(), middle = right / 2;
    int top = int(0.2 * bottom), centre = int(0.575 * bottom), help = int(0.95 * bottom);
    for (int x : {0, middle, right})
      for (int y : {top, centre, help}) EXPECT_TRUE(lit(x, y)) << adapter.name << " " << x << "," << y;
    EXPECT_TRUE(lit(0, bottom) && lit(right, bottom)) << adapter.name;
    // Inside the frames, next to the shared borders, nothing is lit.
    EXPECT_FALSE(lit(middle - 1, top + 2) || lit(middle + 1, top + 2) || lit(3, centre - 1) || lit(3, centre + 1))
        << adapter.name;
    EXPECT_EQ(drawing.lowResolution, bottom == 199) << adapter.name;
  }
}

TEST_F(OverviewPage, AllPartialsOffShowFramesWithOff) {
  loadZeroVoice();
  drawOverview(pageHelpLine(overviewPage));
  for (int partial = 0; partial < partialCount; ++partial) {
    drawPartialFrame(partial);
    std::string label = "P" + std::to_string(partial + 1);
    EXPECT_TRUE(textAtWorld(92, 98, label)) << label;
    EXPECT_TRUE(textAtWorld(45, 55, "Off")) << label;
    Pixel inside = worldPixel(10, 50);
    EXPECT_EQ(litIn(inside.x - 5, inside.y - 40, inside.x + 60, inside.y + 40), 0) << label << ": no graphs";
  }
  headerWindow();
  EXPECT_TRUE(textAtWorld(120, 15, "Part1: Off"));
  EXPECT_TRUE(textAtWorld(200, 15, "Part2: Off"));
  EXPECT_TRUE(textAtWorld(300, 15, "Part3: Off"));
  EXPECT_TRUE(textAtWorld(380, 15, "Part4: Off"));
  EXPECT_TRUE(textAtWorld(370, 40, "Env Mode: Normal"));
  Pixel name = worldPixel(250, 49);
  EXPECT_EQ(litIn(name.x, name.y, name.x + 100, name.y + 10), 0) << "an empty name";
}

TEST_F(OverviewPage, HeaderShowsSwitchesEnvelopeModeAndName) {
  loadInitialisedVoice();
  commonByte(voiceSession.workingVoice, partialSwitchOffset) = 0x0A;  // partials 2 and 4
  commonByte(voiceSession.workingVoice, envelopeModeOffset) = 1;
  drawOverview(pageHelpLine(overviewPage));
  headerWindow();
  EXPECT_TRUE(textAtWorld(120, 15, "Part1: Off") && textAtWorld(200, 15, "Part2: On"));
  EXPECT_TRUE(textAtWorld(300, 15, "Part3: Off") && textAtWorld(380, 15, "Part4: On"));
  EXPECT_TRUE(textAtWorld(370, 40, "Env Mode: No Sus"));
  Pixel name = worldPixel(250, 49);
  EXPECT_GT(litIn(name.x, name.y, name.x + 100, name.y + 24), 50) << "the name in large letters";
  drawPartialFrame(0);
  EXPECT_TRUE(textAtWorld(45, 55, "Off"));
  drawPartialFrame(1);
  EXPECT_FALSE(textAtWorld(45, 55, "Off"));
}

// The Gothic name and "Env Mode: ..." share the header's top lines: on every
// adapter a name that would reach it is narrowed, one that fits is drawn as it is.
TEST_F(OverviewPage, ALongNameIsNarrowedToStopShortOfTheEnvelopeMode) {
  struct Case {
    const char* name;
    bool fitsOnVga;
  } cases[] = {{"WWWWWWWWWW", false}, {"FulloutOrg", false}, {"Bass", true}, {"Shaku 8   ", true}};
  for (const Adapter& adapter : everyAdapter)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(adapter.name) + " " + c.name);
      grClose();
      start(adapter);
      loadZeroVoice();
      std::string padded = (c.name + std::string(nameLength, ' ')).substr(0, nameLength);
      std::memcpy(&commonByte(voiceSession.workingVoice, nameOffset), padded.data(), nameLength);
      drawOverview(pageHelpLine(overviewPage));
      headerWindow();
      EXPECT_TRUE(textAtWorld(370, 40, "Env Mode: Normal"));
      Pixel name = worldPixel(250, 49), env = worldPixel(370, 40);
      int top = name.y, bottom = name.y + 24;
      int right = -1;
      for (int x = name.x; x < env.x; ++x)
        if (litIn(x, top, x, bottom) > 0) right = x;
      EXPECT_LT(right, env.x - 3) << "a gap before Env Mode";
      grSetTextStyle(gothicFont, horizontalText, 3);
      std::string text = padded;
      text.erase(text.find_last_not_of(' ') + 1);  // blanks at the end take no room
      int natural = grTextWidth(text.c_str());
      bool fits = name.x + natural < env.x - 6;
      if (adapter.driver == vgaDriver) {
        EXPECT_EQ(fits, c.fitsOnVga);
      }
      // The ink reaches about as far as the name at its own width would, or
      // nearly to the gap (the last letter's ink stops short of its advance).
      if (fits) {
        EXPECT_NEAR(right, name.x + natural, 6);
      } else {
        EXPECT_GE(right, env.x - 6 - 16);
      }
    }
}

TEST_F(OverviewPage, TvaLevelBarAgainstItsOutline) {
  // VGA, partial 1: the outline spans columns 5..11 and rows 101..221 (world y 315 and 20);
  // the bar runs from world y 20 to 3 * level + 15, so level 0 ends at row 223, below the outline.
  loadZeroVoice();
  commonByte(voiceSession.workingVoice, partialSwitchOffset) = 1;
  partialByte(voiceSession.workingVoice, 0, 41) = 100;
  drawOverview(pageHelpLine(overviewPage));
  EXPECT_EQ(litIn(5, 101, 11, 221), 7 * 121) << "level 100 fills the outline";
  EXPECT_EQ(litIn(5, 100, 11, 100) + litIn(5, 222, 11, 224) + litIn(4, 101, 4, 223) + litIn(12, 101, 12, 223), 0);

  partialByte(voiceSession.workingVoice, 0, 41) = 0;
  drawOverview(pageHelpLine(overviewPage));
  EXPECT_EQ(litIn(5, 221, 11, 223), 7 * 3) << "level 0 lies just under the outline";
  EXPECT_EQ(litIn(6, 102, 10, 220), 0) << "an empty outline";
  EXPECT_EQ(litIn(5, 101, 11, 101), 7);
  EXPECT_EQ(litIn(5, 101, 5, 221) + litIn(11, 101, 11, 221), 2 * 121);

  partialByte(voiceSession.workingVoice, 0, 41) = 255;  // only from a file: clipped by the quadrant
  drawOverview(pageHelpLine(overviewPage));
  EXPECT_EQ(litIn(5, 96, 11, 221), 7 * 126);
  EXPECT_TRUE(lit(5, 95)) << "the frame";
}

TEST_F(OverviewPage, EnvelopeGraphsShareTheSustainEndOfAllPartials) {
  loadZeroVoice();
  commonByte(voiceSession.workingVoice, partialSwitchOffset) = 1;
  for (int o = 54; o <= 57; ++o) partialByte(voiceSession.workingVoice, 0, o) = 100;  // TVA levels of partial 1
  drawOverview(pageHelpLine(overviewPage));
  drawPartialFrame(0);
  setWorldWindow(-30, -440, 600, 110);
  Pixel early = worldPixel(99, 100), late = worldPixel(499, 100);
  EXPECT_TRUE(lit(early.x, early.y));
  EXPECT_FALSE(lit(late.x, late.y));

  // Long times in switched-off partial 4 move partial 1's release start.
  for (int o = 49; o <= 52; ++o) partialByte(voiceSession.workingVoice, 3, o) = 100;
  ASSERT_EQ(sustainEndTime(), 500);
  drawOverview(pageHelpLine(overviewPage));
  EXPECT_TRUE(lit(late.x, late.y));
}

TEST_F(OverviewPage, WaveLinesOfSynthAndPcmPartials) {
  loadInitialisedVoice();
  commonByte(voiceSession.workingVoice, structure12Offset) = 3;   // "4": PCM over synth
  commonByte(voiceSession.workingVoice, structure34Offset) = 12;  // "13": both PCM
  partialByte(voiceSession.workingVoice, 0, 5) = 32;              // wave 33
  partialByte(voiceSession.workingVoice, 2, 4) = 3;               // bank 2
  partialByte(voiceSession.workingVoice, 2, 5) = 127;
  partialByte(voiceSession.workingVoice, 1, 4) = 1;
  partialByte(voiceSession.workingVoice, 1, 6) = 100;
  partialByte(voiceSession.workingVoice, 1, 7) = 0;
  partialByte(voiceSession.workingVoice, 1, 3) = 1;
  partialByte(voiceSession.workingVoice, 1, 0) = 0;
  partialByte(voiceSession.workingVoice, 1, 1) = 0;
  partialByte(voiceSession.workingVoice, 1, 2) = 16;
  drawOverview(pageHelpLine(overviewPage));

  waveWindow(0);
  EXPECT_TRUE(textAtWorld(5, 85, "Wave:( 33) Acoustic Piano High"));
  EXPECT_FALSE(textAtWorld(160, 85, "P Width:"));
  EXPECT_TRUE(textAtWorld(5, 40, "Bend:Off"));
  EXPECT_TRUE(textAtWorld(160, 40, "Pitch:C4(+0)"));
  EXPECT_TRUE(textAtWorld(385, 40, "P KeyF:1"));

  waveWindow(1);
  EXPECT_TRUE(textAtWorld(5, 85, "Wave:Saw1"));
  EXPECT_TRUE(textAtWorld(160, 85, "P Width:100"));
  EXPECT_TRUE(textAtWorld(385, 85, "PW Vel Sens:-7"));
  EXPECT_TRUE(textAtWorld(5, 40, "Bend:On"));
  EXPECT_TRUE(textAtWorld(160, 40, "Pitch:C1(-50)"));
  EXPECT_TRUE(textAtWorld(385, 40, "P KeyF:s2"));

  waveWindow(2);
  EXPECT_TRUE(textAtWorld(5, 85, "Wave:(128) Jam 34 Loop"));
  waveWindow(3);
  EXPECT_TRUE(textAtWorld(5, 85, "Wave:(  1) Bass Drum 1"));
  EXPECT_FALSE(textAtWorld(160, 85, "P Width:"));
}

TEST_F(OverviewPage, SynthWaveformWordsForEveryByte) {
  struct Case {
    int waveform;
    const char* text;
  };
  const Case cases[] = {{0, "Wave:Squ1"}, {1, "Wave:Saw1"}, {2, "Wave:Squ2"}, {3, "Wave:Saw2"}, {200, "Wave:Squ2"}};
  for (const Case& c : cases) {
    loadInitialisedVoice();
    partialByte(voiceSession.workingVoice, 0, 4) = uint8_t(c.waveform);
    drawOverview(pageHelpLine(overviewPage));
    waveWindow(0);
    EXPECT_TRUE(textAtWorld(5, 85, c.text)) << c.waveform;
  }
}

TEST_F(OverviewPage, HelpLineSitsLowerInAShallowFrame) {
  const char* help = "F1-F4=Parts F5=Com F10=Setup Copy/Get/Init/Mem/Print/Random/Load/Save/Exit";
  for (const Adapter& adapter : everyAdapter) {
    grClose();
    start(adapter);
    loadZeroVoice();
    drawOverview(pageHelpLine(overviewPage));
    // The help line's viewport and window stay in force.
    EXPECT_TRUE(textAtWorld(5, adapter.lowResolution ? 78 : 70, help)) << adapter.name;
    EXPECT_EQ(drawing.windowViewport.top, int(0.95 * grMaxY())) << adapter.name;
  }
}

// Bytes outside every range (only a file or the instrument brings them) are
// drawn without reading outside a table; the sanitizer run checks the reads.
TEST_F(OverviewPage, EveryByteValueIsDrawnOnEveryAdapter) {
  for (const Adapter& adapter : everyAdapter) {
    grClose();
    start(adapter);
    for (int value = 0; value < 256; value += adapter.driver == vgaDriver ? 1 : 17) {
      std::memset(voiceSession.workingVoice, value, voiceImageSize);
      commonByte(voiceSession.workingVoice, partialSwitchOffset) = 15;
      drawOverview(pageHelpLine(overviewPage));
      headerWindow();
      ASSERT_TRUE(textAtWorld(120, 15, "Part1: On")) << adapter.name << " " << value;
    }
  }
  // Mixed bytes: bias points and levels, times and levels that never meet in a real voice.
  grClose();
  start(vgaAdapter);
  std::mt19937 random(7);
  for (int voice = 0; voice < 300; ++voice) {
    for (uint8_t& byte : voiceSession.workingVoice) byte = uint8_t(random());
    drawOverview(pageHelpLine(overviewPage));
  }
}

}  // namespace
