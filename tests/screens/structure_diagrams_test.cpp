// The wiring diagrams: strokes at their world points, labels and letters,
// the synth/PCM rule, and bytes that name no structure.
#include "screens/structure_diagrams.h"

#include <gtest/gtest.h>

#include <vector>

#include "screens/overview_page.h"
#include "screens/overview_partial.h"
#include "tests/screens/page_test_screen.h"
#include "tests/screens/page_voices.h"
#include "voice/voice_session.h"

namespace {

// Points in the tests are world coordinates of the corner frame opened last; y grows upwards
// there, while pixel rows grow downwards.
class StructureDiagrams : public PageScreen {
 protected:
  // The overview's left corner frame, with nothing drawn yet.
  static void openLeftFrame() {
    // Cleared each time, so that strokes of an earlier diagram can neither satisfy nor spoil a
    // check when a test opens the frame in a loop.
    grClearDevice();
    grSetColor(15);
    openStructureFrame(0);
  }
  static void expectLitAt(double x, double y, int number) {
    Pixel p = worldPixel(x, y);
    EXPECT_TRUE(lit(p.x, p.y)) << "structure " << number << " world " << x << "," << y;
  }
  // Every end point and the middle of every straight segment of a polyline.
  static void expectStroke(const std::vector<std::pair<double, double>>& points, int number) {
    for (std::size_t i = 0; i < points.size(); ++i) {
      expectLitAt(points[i].first, points[i].second, number);
      // Slanted segments are checked at their ends only, as rounding may put their middle on a
      // neighbouring pixel. From 30,70 to 80,70 the point 55,70 is checked as well.
      if (i > 0 && (points[i].first == points[i - 1].first || points[i].second == points[i - 1].second))
        expectLitAt((points[i].first + points[i - 1].first) / 2, (points[i].second + points[i - 1].second) / 2, number);
    }
  }
  static bool textAtWorld(double x, double y, const char* text) {
    Pixel p = worldPixel(x, y);
    return showsText(p.x, p.y, text);
  }
};

TEST_F(StructureDiagrams, CornerFramesLieInTheHeaderCorners) {
  struct Case {
    Adapter adapter;
    int leftRight, rightLeft, bottom;
  };
  // The numbers fit 15 and 85 percent of the last column and 20 percent of the last row, cut to
  // whole pixels: 639 gives 95 and 543, and 479 gives 95.
  const Case cases[] = {
      {vgaAdapter, 95, 543, 95}, {egaAdapter, 95, 543, 69}, {cgaAdapter, 95, 543, 39}, {herculesAdapter, 107, 611, 69}};
  for (const Case& c : cases) {
    grClose();
    start(c.adapter);
    grSetColor(15);
    openStructureFrame(0);
    openStructureFrame(1);
    int right = grMaxX();
    EXPECT_TRUE(lit(0, 0) && lit(c.leftRight, 0) && lit(0, c.bottom) && lit(c.leftRight, c.bottom)) << c.adapter.name;
    EXPECT_TRUE(lit(c.rightLeft, 0) && lit(right, 0) && lit(c.rightLeft, c.bottom) && lit(right, c.bottom))
        << c.adapter.name;
    // The pixels just outside must stay dark, which pins each edge to its exact column or row.
    EXPECT_FALSE(lit(c.leftRight + 1, 0) || lit(c.rightLeft - 1, 0) || lit(0, c.bottom + 1)) << c.adapter.name;
  }
}

TEST_F(StructureDiagrams, MixBracketOfStructureOne) {
  openLeftFrame();
  drawStructureDiagram(1);
  EXPECT_TRUE(textAtWorld(3, 97, "1"));
  EXPECT_TRUE(textAtWorld(20, 75, "S"));
  EXPECT_TRUE(textAtWorld(20, 30, "S"));
  expectStroke({{30, 70}, {80, 70}, {80, 25}, {30, 25}}, 1);
  // The 8 by 8 pixels where the R of a ring modulator would stand, as structure 13 has it.
  Pixel ring = worldPixel(50, 53);
  EXPECT_EQ(litIn(ring.x, ring.y, ring.x + 7, ring.y + 7), 0) << "no ring modulator";
}

TEST_F(StructureDiagrams, SeparateArrowsOfStructureEight) {
  openLeftFrame();
  drawStructureDiagram(8);
  EXPECT_TRUE(textAtWorld(3, 97, "8"));
  EXPECT_TRUE(textAtWorld(20, 75, "S") && textAtWorld(20, 30, "S"));
  expectStroke({{30, 70}, {80, 70}}, 8);
  expectStroke({{30, 25}, {80, 25}}, 8);
  expectStroke({{75, 75}, {80, 70}, {75, 65}}, 8);
  expectStroke({{75, 30}, {80, 25}, {75, 20}}, 8);
  // Nothing joins the two outputs.
  Pixel top = worldPixel(80, 60), bottom = worldPixel(80, 35);
  // The higher world y comes first because it is the smaller pixel row. The stretch from 60 to 35
  // stays clear of the arrowheads, which reach only to 65 and 30; structure 1 has its joining
  // stroke in this column.
  EXPECT_EQ(litIn(top.x, top.y, top.x, bottom.y), 0);
  Pixel ring = worldPixel(50, 53);
  EXPECT_EQ(litIn(ring.x, ring.y, ring.x + 7, ring.y + 7), 0);
}

TEST_F(StructureDiagrams, RingOnlyWiringOfStructureThirteen) {
  openLeftFrame();
  drawStructureDiagram(13);
  EXPECT_TRUE(textAtWorld(3, 97, "13")) << "two characters from the same corner";
  EXPECT_TRUE(textAtWorld(20, 75, "P") && textAtWorld(20, 30, "P"));
  EXPECT_TRUE(textAtWorld(50, 53, "R"));
  // The upper line slants down to 40,47 and enters the ring modulator; the lower one meets it at
  // that same point.
  expectStroke({{30, 70}, {35, 70}, {40, 47}, {47, 47}}, 13);
  expectStroke({{40, 47}, {35, 25}, {30, 25}}, 13);
  expectStroke({{80, 47}, {65, 47}}, 13);
  expectStroke({{75, 52}, {80, 47}, {75, 42}}, 13);
  // No upper bypass: the line along the top ends at x 35.
  Pixel bypass = worldPixel(60, 70);
  // Structure 5 has a line through this point.
  EXPECT_FALSE(lit(bypass.x, bypass.y));
}

TEST_F(StructureDiagrams, RingWithUpperBypass) {
  openLeftFrame();
  drawStructureDiagram(5);
  EXPECT_TRUE(textAtWorld(20, 75, "S") && textAtWorld(20, 30, "P") && textAtWorld(50, 53, "R"));
  // The bypass runs on from 35,70 to the right, then down to the ring modulator's output at 80,47,
  // so both signals leave together.
  expectStroke({{35, 70}, {80, 70}, {80, 47}, {65, 47}}, 5);
  // The upper end of the arrowhead that structure 13 has at its output.
  Pixel arrow = worldPixel(75, 52);
  EXPECT_FALSE(lit(arrow.x, arrow.y)) << "no arrowhead";
}

TEST_F(StructureDiagrams, NumbersThatNameNoStructureDrawOnlyTheFrame) {
  // 0 and 14 lie just outside the numbers that have a diagram. A stored byte counts from 0 and a
  // diagram from 1, so 128 and 256 belong to the bytes 127 and 255.
  for (int number : {0, 14, 128, 256}) {
    openLeftFrame();
    int frameOnly = litIn(0, 0, 95, 95);
    drawStructureDiagram(number);
    // Counted over the whole screen, so a stray stroke outside the corner fails too.
    EXPECT_EQ(litIn(0, 0, grMaxX(), grMaxY()), frameOnly) << number;
  }
}

TEST_F(StructureDiagrams, ZeroStructuresShowDiagramOneInBothCorners) {
  loadZeroVoice();
  grClearDevice();
  grSetColor(15);
  drawOverviewHeader();
  openStructureFrame(0);
  EXPECT_TRUE(textAtWorld(3, 97, "1") && textAtWorld(20, 75, "S") && textAtWorld(20, 30, "S"));
  // Opening the frame again moves the world window to the right corner, where the next look-ups
  // then fall.
  openStructureFrame(1);
  EXPECT_TRUE(textAtWorld(3, 97, "1") && textAtWorld(20, 75, "S") && textAtWorld(20, 30, "S"));
}

// The synth/PCM rule of the two partials of a pair, by stored structure byte.
TEST_F(StructureDiagrams, PcmPartialsByStructure) {
  struct Case {
    int structureByte;
    bool firstPcm, secondPcm;
  };
  // The byte is one less than the diagram's number: byte 4 is structure 5, with S above and P
  // below, hence false and true. Bytes past the last structure count as PCM for both partials.
  const Case cases[] = {
      {0, false, false}, {1, false, false}, {2, true, false},  {3, true, false},   {4, false, true},
      {5, true, true},   {6, true, true},   {7, false, false}, {8, true, true},    {9, false, false},
      {10, true, false}, {11, false, true}, {12, true, true},  {13, true, true},   {127, true, true},
      {255, true, true},
  };
  for (const Case& c : cases) {
    loadZeroVoice();
    commonByte(voiceSession.workingVoice, structure12Offset) = uint8_t(c.structureByte);
    // The remainder keeps this a valid structure: 12 gives 0 and 255 gives 9. With byte 4 the
    // other pair gets 5, whose first partial is PCM, so reading the wrong byte would show.
    commonByte(voiceSession.workingVoice, structure34Offset) = uint8_t((c.structureByte + 1) % 13);  // the other pair differs
    EXPECT_EQ(isPcmPartial(0), c.firstPcm) << c.structureByte;
    EXPECT_EQ(isPcmPartial(1), c.secondPcm) << c.structureByte;
    commonByte(voiceSession.workingVoice, structure34Offset) = uint8_t(c.structureByte);
    // Structure byte 0 makes the first pair all synth, so a PCM answer for partials 2 and 3 can
    // only come from their own byte.
    commonByte(voiceSession.workingVoice, structure12Offset) = 0;
    EXPECT_EQ(isPcmPartial(2), c.firstPcm) << c.structureByte;
    EXPECT_EQ(isPcmPartial(3), c.secondPcm) << c.structureByte;
    // The diagram's letters say the same.
    if (c.structureByte < structureCount) {
      // The upper letter belongs to the first partial of the pair and the lower to the second. The
      // bound keeps bytes such as 127 from indexing the table.
      EXPECT_EQ(structureShapes[c.structureByte].upper[0] == 'P', c.firstPcm);
      EXPECT_EQ(structureShapes[c.structureByte].lower[0] == 'P', c.secondPcm);
    }
  }
}

}  // namespace
