// The real program, headless, touring every page and every field of three
// voices: all zeros, freshly initialised, and every value at its top; then
// every field of every row of the patch, rhythm setup and parts pages, as
// they start (all zero) or as fetched from the simulated D-10. Each step
// leaves a shot; the shots are what a person looks at, and the test checks
// that every field could be reached and that each move showed.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fields/area_fields.h"
#include "fields/field_tables.h"
#include "tests/screens/page_voices.h"
#include "tests/support/temp_paths.h"
#include "voice/voice_session.h"

namespace {

// The shortest arrow-key path from one partial field to another.
std::string arrowPath(int from, int to) {
  struct Move {
    const uint8_t* table;
    const char* key;
  };
  const Move moves[] = {{fieldRight, "Right"}, {fieldDown, "Down"}, {fieldLeft, "Left"}, {fieldUp, "Up"}};
  std::vector<std::string> path(partialFieldCount);
  std::vector<bool> seen(partialFieldCount);
  std::deque<int> queue{from};
  seen[from] = true;
  while (!queue.empty()) {
    int field = queue.front();
    queue.pop_front();
    if (field == to) return path[field];
    for (const Move& move : moves) {
      int next = move.table[field];
      if (seen[next]) continue;
      seen[next] = true;
      path[next] = path[field] + move.key + " ";
      queue.push_back(next);
    }
  }
  ADD_FAILURE() << "field " << to << " cannot be reached from " << from;
  return "";
}

std::string readFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The script and, in order, the names of the shots it takes.
struct Tour {
  std::string script;
  std::vector<std::string> pageShots;                // overview, partial pages, common page, area pages
  std::vector<std::vector<std::string>> fieldShots;  // per page with fields: one shot per selection
};

// The patch, rhythm setup and parts pages, each field of each row. On a grid
// Right goes through a row's fields (past a column that stops short) and
// wraps, Down to the next row; the singles above it stand on one line. The
// patch's grid is turned: Up and Down go through its fields, Left and Right
// between upper and lower, so it is walked in a zig-zag.
void addAreaPages(Tour* tour, bool fetched) {
  const struct {
    EditPage page;
    const char *key, *name;
  } tourPages[] = {{patchPage, "F6", "patch"}, {rhythmPage, "F7", "rhythm"}, {partsPage, "F8", "parts"}};
  for (const auto& [p, pageKey, pageName] : tourPages) {
    const AreaPageFields& fields = pageFields(p);
    std::vector<std::string> shots;
    auto step = [&](const std::string& keys) {
      shots.push_back(std::string(pageName) + "-" + std::to_string(shots.size()));
      tour->script += keys + " shot:" + shots.back() + "\n";
    };
    step(std::string(pageKey) + (fetched ? " Alt-G" : ""));
    tour->pageShots.push_back(shots.front());
    if (p == patchPage) {
      for (int item = 1; item < fields.singleCount; ++item) step("Down");
      step("Right");  // the last field of the grid, upper
      for (int column = fields.columnCount - 1, row = 0; column >= 0; --column, row ^= 1) {
        step(row == 0 ? "Right" : "Left");
        if (column > 0) step("Up");
      }
    } else {
      for (int item = 1; item < fields.singleCount; ++item) step("Right");
      if (fields.singleCount > 0) step("Down");  // the grid's first field of the first row
      for (int row = 0; row < areaGridRows(p); ++row) {
        if (row > 0) step("Right Down");  // back to the first field, then the next row
        int columns = 0;
        for (int column = 0; column < fields.columnCount; ++column)
          columns += areaFieldHasRow(p, fields.columns[column], row);
        for (int column = 1; column < columns; ++column) step("Right");
      }
    }
    tour->fieldShots.push_back(shots);
  }
}

Tour tourScript(bool areasFetched) {
  Tour tour;
  tour.script = "wait:1600 Right Enter shot:overview\n";  // the browser's first file
  tour.pageShots.push_back("overview");
  for (int partial = 1; partial <= 4; ++partial) {
    std::string page = "p" + std::to_string(partial);
    tour.script += "F" + std::to_string(partial) + " shot:" + page + "-0\n";
    tour.pageShots.push_back(page + "-0");
    std::vector<std::string> shots{page + "-0"};
    for (int field = 1; field < partialFieldCount; ++field) {
      std::string name = page + "-" + std::to_string(field);
      tour.script += arrowPath(field - 1, field) + "shot:" + name + "\n";
      shots.push_back(name);
    }
    tour.script += arrowPath(partialFieldCount - 1, 0) + "\n";  // the next page starts on field 0
    tour.fieldShots.push_back(shots);
  }
  tour.script += "F5 shot:common-0\n";
  tour.pageShots.push_back("common-0");
  std::vector<std::string> commonShots{"common-0"};
  for (int field = 1; field < commonFieldCount; ++field) {
    tour.script += "Down shot:common-" + std::to_string(field) + "\n";
    commonShots.push_back("common-" + std::to_string(field));
  }
  tour.fieldShots.push_back(commonShots);
  addAreaPages(&tour, areasFetched);
  tour.script += "Esc Esc Enter\n";  // overview, end, and the Save box
  return tour;
}

void checkTour(void (*loadVoice)(), const std::string& name, bool areasFetched) {
  SCOPED_TRACE(name);
  std::filesystem::path dir = freshTestDirectory(name);
  loadVoice();
  std::ofstream(dir / "VOICE.p01", std::ios::binary).write(reinterpret_cast<const char*>(voiceSession.workingVoice), voiceImageSize);
  Tour tour = tourScript(areasFetched);
  std::ofstream(dir / "tour.keys") << tour.script;
  std::string command = "cd " + dir.string() + " && " + TESSALINE_BINARY +
                        " --headless --keys tour.keys --shots shots >stdout 2>stderr";
  int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << readFile(dir / "stderr");

  std::vector<std::string> pages;
  for (const std::string& shot : tour.pageShots) pages.push_back(readFile(dir / "shots" / (shot + ".png")));
  for (std::size_t i = 0; i < pages.size(); ++i) {
    ASSERT_FALSE(pages[i].empty()) << tour.pageShots[i];
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(pages[i], pages[j]) << tour.pageShots[i] << " and " << tour.pageShots[j];
  }
  for (const std::vector<std::string>& shots : tour.fieldShots) {
    std::string previous;
    for (const std::string& shot : shots) {
      std::string picture = readFile(dir / "shots" / (shot + ".png"));
      ASSERT_FALSE(picture.empty()) << shot;
      EXPECT_NE(picture, previous) << shot << " shows no move of the selection";
      previous = picture;
    }
  }
}

TEST(PageTour, EveryPageAndFieldOfAZeroVoice) { checkTour(loadZeroVoice, "zero", false); }
TEST(PageTour, EveryPageAndFieldOfAnInitialisedVoice) { checkTour(loadInitialisedVoice, "initialised", true); }
TEST(PageTour, EveryPageAndFieldOfATopOfRangeVoice) {
  checkTour([] { loadTopVoice(); }, "top", true);
}

}  // namespace
