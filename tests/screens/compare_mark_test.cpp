#include "screens/compare_mark.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/screens/page_test_screen.h"

namespace {

class CompareMark : public PageScreen {};

// On every adapter the mark reads "Compare: " and what the page shows in
// black on white in the bottom right corner, inside the bottom twentieth of
// the screen, and leaves the viewport, colour and position as they were. A
// long file name is cut to 24 letters.
TEST_F(CompareMark, ReadsCompareInTheBottomRightCornerOfEveryAdapter) {
  struct Case {
    const char* origin;
    std::string text;
  } cases[] = {{"the D-10", "Compare: the D-10"},
               {"A very long voice file name.p01", "Compare: A very long voice file n"}};
  for (const Adapter& adapter : everyAdapter) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(adapter.name) + " " + c.origin);
      const std::string& text = c.text;
      start(adapter);
      int right = grMaxX(), bottom = grMaxY();
      grSetViewport(10, 20, 200, 100, true);
      grSetColor(3);
      grMoveTo(5, 6);
      drawCompareMark(c.origin);

      ViewportSettings viewport;
      grGetViewport(&viewport);
      EXPECT_EQ(viewport.left, 10);
      EXPECT_EQ(viewport.bottom, 100);
      EXPECT_EQ(grGetColor(), 3);
      EXPECT_EQ(grGetX(), 5);
      EXPECT_EQ(grGetY(), 6);

      int left = right - 8 * int(text.size()) - 16, top = int(0.95 * bottom);
      EXPECT_TRUE(lit(right, bottom) && lit(left, top) && lit(right, top) && lit(left, bottom));
      EXPECT_FALSE(lit(left - 1, bottom));
      EXPECT_FALSE(lit(right, top - 1));
      int textRow = -1;
      for (int y = top; y + 7 <= bottom; ++y)
        if (showsText(left + 8, y, text, true)) textRow = y;
      EXPECT_GE(textRow, top + 1) << "the text stands inside the white box";
    }
  }
}

}  // namespace
