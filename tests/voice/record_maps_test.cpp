#include "voice/record_maps.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each map's parameters lie within the record and none shares a byte with
// another: a slip in an offset would show one value under another's name.
TEST(RecordMaps, EveryParameterHasBytesOfItsOwnWithinTheRecord) {
  for (MemoryAreaId id : {patchMemoryArea, timbreMemoryArea, rhythmSetupMemoryArea, systemArea}) {
    const MemoryArea& area = memoryAreas[id];
    SCOPED_TRACE(area.name);
    RecordMap map = recordMapOf(id);
    ASSERT_GT(map.count, 0);
    std::vector<int> owner(static_cast<std::size_t>(area.recordSize), -1);
    for (int p = 0; p < map.count; ++p) {
      const RecordParameter& parameter = map.parameters[p];
      int bytes = parameter.size * (parameter.parts > 0 ? parameter.parts : 1);
      ASSERT_GE(parameter.offset, 0) << parameter.name;
      ASSERT_LE(parameter.offset + bytes, area.recordSize) << parameter.name;
      for (int i = parameter.offset; i < parameter.offset + bytes; ++i) {
        EXPECT_EQ(owner[i], -1) << parameter.name << " and " << map.parameters[owner[i] < 0 ? p : owner[i]].name;
        owner[i] = p;
      }
    }
  }
  EXPECT_EQ(recordMapOf(toneMemoryArea).count, 0);  // the tone's map is voice_map.h
}

}  // namespace
