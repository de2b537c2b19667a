// The cursor of the text screens' grids: the browser and the tone memory
// screen wrap on the page, the bank chooser stops at the ends.
#include <gtest/gtest.h>

#include "operations/librarian_grid.h"
#include "platform/key_codes.h"

namespace {

// 70 cells: a full first page and a second one of six (64..69, two rows).
TEST(GridCursor, MovesAsEachGridDoesOnAShortLastPage) {
  struct Case {
    GridEdges edges;
    int count, from, scan, to;
  };
  const Case cases[] = {
      {wrapsOnThePage, 64, 0, leftScan, 3},       {wrapsOnThePage, 64, 3, rightScan, 0},
      {wrapsOnThePage, 64, 1, upScan, 61},        {wrapsOnThePage, 64, 62, downScan, 2},
      {wrapsOnThePage, 70, 64, leftScan, 67},     // the row's end is its last cell
      {wrapsOnThePage, 70, 69, rightScan, 68},    // past the last cell: the row's start
      {wrapsOnThePage, 70, 65, upScan, 69},       // the column's lowest cell on the page
      {wrapsOnThePage, 70, 67, downScan, 67},     // a column of one cell
      {wrapsOnThePage, 70, 7, pageDownScan, 67},  // the same column, as far down as it goes
      {wrapsOnThePage, 70, 62, pageDownScan, 66},
      {wrapsOnThePage, 70, 69, pageUpScan, 5},    {wrapsOnThePage, 70, 5, pageUpScan, 5},
      {wrapsOnThePage, 70, 69, pageDownScan, 69}, {wrapsOnThePage, 70, 10, homeScan, 10},
      {stopsAtTheEnds, 70, 0, leftScan, 0},       {stopsAtTheEnds, 70, 69, rightScan, 69},
      {stopsAtTheEnds, 70, 63, rightScan, 64},    {stopsAtTheEnds, 70, 66, downScan, 66},
      {stopsAtTheEnds, 70, 10, pageDownScan, 69}, {stopsAtTheEnds, 70, 10, pageUpScan, 10},
      {stopsAtTheEnds, 70, 67, pageUpScan, 3},    {stopsAtTheEnds, 1, 0, downScan, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(moveInGrid(c.from, c.scan, c.count, c.edges), c.to)
        << (c.edges == wrapsOnThePage ? "wrapping" : "stopping") << ", " << c.count << " cells, from " << c.from
        << ", scan " << c.scan;
}

}  // namespace
