// The window's kept picture, brought up to date with only what changed: it
// must always equal a picture drawn whole, and name the rows and columns that
// changed (the window copies only those to the screen).
#include <gtest/gtest.h>

#include <vector>

#include "host/screen_render.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "tests/support/headless_fixture.h"

namespace {

class ScreenPictureTest : public HeadlessTest {};

void expectUpToDate(const IndexedPicture& kept, const char* what) {
  IndexedPicture whole;
  renderScreen(&whole, true);
  ASSERT_EQ(kept.width, whole.width) << what;
  ASSERT_EQ(kept.height, whole.height) << what;
  EXPECT_EQ(kept.pixels, whole.pixels) << what;
}

bool covers(const ChangedRows& rows, int first, int end) {
  for (int i = 0; i < rows.count; ++i)
    if (rows.bands[i].first <= first && rows.bands[i].end >= end) return true;
  return false;
}

bool inBand(const ChangedRows& rows, int x, int y) {
  for (int i = 0; i < rows.count; ++i) {
    const RowBand& band = rows.bands[i];
    if (y >= band.first && y < band.end && x >= band.left && x < band.right) return true;
  }
  return false;
}

// Brings the picture up to date and checks it against one drawn whole, and
// that every pixel that changed lies in a band it names.
ChangedRows updateAndCheck(IndexedPicture* kept, const char* what) {
  IndexedPicture before = *kept;
  ChangedRows rows = updateScreenPicture(kept);
  expectUpToDate(*kept, what);
  if (rows.whole || before.width != kept->width || before.height != kept->height) return rows;
  for (int y = 0; y < kept->height; ++y)
    for (int x = 0; x < kept->width; ++x) {
      std::size_t i = static_cast<std::size_t>(y) * kept->width + x;
      if (before.pixels[i] != kept->pixels[i] && !inBand(rows, x, y)) {
        ADD_FAILURE() << what << ": the change at " << x << "," << y << " lies in no band";
        return rows;
      }
    }
  return rows;
}

TEST_F(ScreenPictureTest, GraphicsRowsThatChangedAndOnlyThose) {
  grInit(vgaDriver, vgaHiMode);
  IndexedPicture kept;
  ChangedRows rows = updateScreenPicture(&kept);
  EXPECT_TRUE(rows.whole);
  expectUpToDate(kept, "first");
  EXPECT_FALSE(updateScreenPicture(&kept).any()) << "nothing drawn: nothing to present";

  grSetColor(15);
  grLine(10, 100, 300, 100);
  grLine(10, 400, 10, 409);
  rows = updateAndCheck(&kept, "two lines");
  EXPECT_FALSE(rows.whole);
  EXPECT_TRUE(covers(rows, 100, 101));
  EXPECT_TRUE(covers(rows, 400, 410));
  EXPECT_FALSE(covers(rows, 200, 201)) << "two changes far apart are two bands";
  ASSERT_EQ(rows.count, 2);
  EXPECT_EQ(rows.bands[0].left, 10) << "only the columns that changed";
  EXPECT_EQ(rows.bands[0].right, 301);
  EXPECT_EQ(rows.bands[1].left, 10);
  EXPECT_EQ(rows.bands[1].right, 11);

  grSetColor(15);
  grLine(10, 100, 300, 100);  // the same pixels drawn again
  EXPECT_FALSE(updateScreenPicture(&kept).any());
  grClose();
}

// The picture compares only the rows the drawing marked: each way of drawing,
// clipped or not, must mark every row it writes.
TEST_F(ScreenPictureTest, EveryWayOfDrawingShowsInTheKeptPicture) {
  struct Step {
    const char* what;
    void (*draw)();
  };
  static std::vector<uint8_t> saved;
  const Step steps[] = {
      {"a pixel", [] { grPutPixel(3, 470, 14); }},
      {"a steep line", [] { grLine(600, 20, 610, 300); }},
      {"a flat line", [] { grLine(20, 310, 400, 330); }},
      {"a line clipped to the viewport",
       [] {
         grSetViewport(100, 200, 300, 260, true);
         grLine(-50, -50, 400, 200);
         grSetViewport(0, 0, 639, 479, true);
       }},
      {"a bar", [] { grSetFillStyle(solidFill, 4); grBar(50, 50, 90, 70); }},
      {"bitmap text",
       [] {
         grSetTextStyle(defaultFont, horizontalText, 2);
         grMoveTo(200, 400);
         grOutText("Ag");
       }},
      {"stroked text",
       [] {
         grSetTextStyle(gothicFont, horizontalText, 3);
         grMoveTo(300, 120);
         grOutText("Qj");
       }},
      {"an image put elsewhere",
       [] {
         saved.resize(grImageSize(50, 50, 90, 70));
         grGetImage(50, 50, 90, 70, saved.data());
         grPutImage(500, 430, saved.data(), copyPut);
       }},
      {"a cleared viewport",
       [] {
         grSetViewport(40, 45, 95, 75, true);
         grClearViewport();
         grSetViewport(0, 0, 639, 479, true);
       }},
      {"the mode set again", [] { grSetMode(vgaHiMode); }},
      {"drawing again after it", [] { grSetColor(2); grLine(0, 479, 639, 440); }},
      {"the device cleared", [] { grClearDevice(); }},
  };
  grInit(vgaDriver, vgaHiMode);
  grSetColor(15);
  grSetFillStyle(solidFill, 9);
  grBar(0, 0, 639, 479);  // every step's pixels differ from what lies under them
  IndexedPicture kept;
  updateScreenPicture(&kept);
  for (const Step& step : steps) {
    grSetColor(step.what[0] == 'a' ? 14 : 12);
    step.draw();
    updateAndCheck(&kept, step.what);
  }
  grClose();
}

TEST_F(ScreenPictureTest, TextCellsAndTheCursorThatChanged) {
  IndexedPicture kept;
  grInit(vgaDriver, vgaHiMode);
  updateScreenPicture(&kept);
  grClose();  // from graphics to text: the picture is drawn whole
  conGotoXY(1, 1);
  ChangedRows rows = updateScreenPicture(&kept);
  EXPECT_TRUE(rows.whole);
  expectUpToDate(kept, "text");

  conGotoXY(5, 3);
  conPuts("Hello");  // row 3, and the cursor moves from row 1 to row 3
  rows = updateAndCheck(&kept, "a word");
  EXPECT_TRUE(covers(rows, 0, 16));
  EXPECT_TRUE(covers(rows, 32, 48));
  EXPECT_FALSE(covers(rows, 16, 32));
  conGotoXY(70, 20);
  conPuts("x");
  conGotoXY(2, 20);
  conPuts("y");  // two cells of one line, the cursor moved within it
  updateAndCheck(&kept, "two cells");
  EXPECT_FALSE(updateScreenPicture(&kept).any());
}

// Each kept picture is brought up to date from what it was drawn from: a
// second one (a shot's, another window's) is not left behind by the first.
TEST_F(ScreenPictureTest, TwoKeptTextPicturesEachFollowTheScreen) {
  IndexedPicture first, second;
  updateScreenPicture(&first);
  updateScreenPicture(&second);
  conGotoXY(5, 3);
  conPuts("Hello");
  EXPECT_TRUE(covers(updateAndCheck(&first, "the first picture"), 32, 48));
  EXPECT_TRUE(covers(updateAndCheck(&second, "the second picture"), 32, 48));

  renderScreen(&first, false);  // drawn whole without the cursor, as a shot is
  conGotoXY(1, 1);
  updateAndCheck(&first, "after a whole drawing");
}

}  // namespace
