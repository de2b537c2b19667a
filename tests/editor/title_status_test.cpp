// The title's status line: what the session talks to, at the foot of the
// title, and nothing else of the title changed by it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/title.h"
#include "platform/graphics.h"
#include "platform/midi_link.h"
#include "tests/support/headless_fixture.h"
#include "voice/instrument_unit.h"

namespace {

class TitleStatusTest : public HeadlessTest {
 protected:
  void TearDown() override {
    closeMidiLink();
    HeadlessTest::TearDown();
  }
};

// The title's pixels, drawn for the given link, unit and part ("" for none).
std::vector<uint8_t> titlePixels(const std::string& link, int unit, int part) {
  resetHeadless();
  std::string error;
  EXPECT_TRUE(connectMidiLink(nullptr, link, "", &error)) << error;  // no interface, only the name
  setUnitNumber(unit);
  setEditedPart(part);
  EXPECT_EQ(runHeadless([] { return showTitle() ? 0 : 1; }), 0);
  GraphicsPicture picture = grPicture();
  return std::vector<uint8_t>(picture.pixels, picture.pixels + picture.width * picture.height);
}

int litIn(const std::vector<uint8_t>& pixels, int top, int bottom) {
  int lit = 0;
  for (int i = top * 640; i < (bottom + 1) * 640; ++i) lit += pixels[i] != 0;
  return lit;
}

std::vector<uint8_t> rows(const std::vector<uint8_t>& pixels, int top, int bottom) {
  return std::vector<uint8_t>(pixels.begin() + top * 640, pixels.begin() + (bottom + 1) * 640);
}

}  // namespace

TEST_F(TitleStatusTest, TheFootShowsTheLinkUnitAndPartAndNothingElseChanges) {
  // World y 6 of the title's window: rows 450 to 457 of a 480-line screen.
  std::vector<uint8_t> none = titlePixels("", 17, 1);
  std::vector<uint8_t> shown = titlePixels("jack:UM-ONE", 17, 1);
  EXPECT_EQ(litIn(none, 446, 479), 0) << "no link, no status line";
  EXPECT_GT(litIn(shown, 450, 457), 0);
  EXPECT_EQ(rows(shown, 0, 449), rows(none, 0, 449)) << "the title and the banner's place stay as they were";
  EXPECT_EQ(litIn(shown, 458, 479), 0);

  const struct {
    const char* link;
    int unit, part;
  } others[] = {{"virtual", 17, 1}, {"jack:UM-ONE", 18, 1}, {"jack:UM-ONE", 17, 2}};
  for (const auto& other : others)
    EXPECT_NE(rows(titlePixels(other.link, other.unit, other.part), 450, 457), rows(shown, 450, 457))
        << other.link << " unit " << other.unit << " part " << other.part;
}
