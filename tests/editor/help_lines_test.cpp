// Each page's help line, as the pages have always said it: the words of the
// commands that work on the page, the keys' first, then the Alt commands'.
#include <gtest/gtest.h>

#include <iterator>

#include "editor/commands.h"

namespace {

TEST(HelpLines, EachPageNamesTheCommandsThatWorkOnIt) {
  const struct {
    EditPage page;
    const char* line;
  } cases[] = {
      {overviewPage, "F1-F4=Parts F5=Com F10=Setup Copy/Get/Init/Mem/Print/Random/Load/Save/Exit"},
      {partialPage, "F1-F4=Parts 1-4 F5=Com Copy/Get/Init/Mem/Print/Random/Load/Save/Exit [ESC]=Main"},
      {commonPage, ""},  // its prompt line stands at its foot
      {patchPage, "F6=Patch F7=Rhythm F8=Parts Alt: Get/Memorize/Save/Load/Print [ESC]=Main"},
      {rhythmPage, "F6=Patch F7=Rhythm F8=Parts Alt: Get/Memorize/Save/Load/Print [ESC]=Main"},
      {partsPage, "F6=Patch F7=Rhythm F8=Parts Alt: Get/Memorize/Save/Load/Print [ESC]=Main"},
  };
  ASSERT_EQ(std::size(cases), std::size_t(editPageCount));  // a new page says its line here
  for (const auto& c : cases) EXPECT_STREQ(pageHelpLine(c.page), c.line) << int(c.page);
}

}  // namespace
