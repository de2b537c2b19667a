// The real program, headless, touring every page and every field of three
// voices: all zeros, freshly initialised, and every value at its top. Each
// step leaves a shot; the shots are what a person looks at, and the test
// checks that every field could be reached and that each move showed.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fields/field_tables.h"
#include "tests/screens/page_voices.h"
#include "tests/support/temp_paths.h"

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
  std::vector<std::string> pageShots;                // overview, partial pages, common page
  std::vector<std::vector<std::string>> fieldShots;  // per page with fields: one shot per selection
};

Tour tourScript() {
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
  tour.script += "Esc Esc Enter\n";  // overview, end, and the Save box
  return tour;
}

void checkTour(void (*loadVoice)(), const std::string& name) {
  SCOPED_TRACE(name);
  std::filesystem::path dir = freshTestDirectory(name);
  loadVoice();
  std::ofstream(dir / "VOICE.p01", std::ios::binary).write(reinterpret_cast<const char*>(workingVoice), voiceImageSize);
  Tour tour = tourScript();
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

TEST(PageTour, EveryPageAndFieldOfAZeroVoice) { checkTour(loadZeroVoice, "zero"); }
TEST(PageTour, EveryPageAndFieldOfAnInitialisedVoice) { checkTour(loadInitialisedVoice, "initialised"); }
TEST(PageTour, EveryPageAndFieldOfATopOfRangeVoice) {
  checkTour([] { loadTopVoice(); }, "top");
}

}  // namespace
