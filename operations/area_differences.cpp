/*
 * Compares the kept bytes of a page's areas with the working bytes and turns each field that
 * differs into a line of text. areaDifferenceEntries goes through the page's single fields, then
 * its grid row by row, while fieldDiffers decides on the raw bytes before any value is formatted.
 * Both copies come from voiceSession and are only read here.
 */
#include "operations/area_differences.h"

#include <cstdio>
#include <cstring>

#include "fields/page_rows.h"
#include "fields/value_format.h"
#include "operations/difference_list.h"
#include "voice/voice_session.h"

namespace {

bool fieldDiffers(const AreaField& field, int row) {
  int first, count;
  areaSentRun(field, row, &first, &count);
  // Comparing the whole run would also list a part whose own reserve is unchanged.
  if (areaFieldKind(field) == reserveKind) first = areaFieldOffset(field, row), count = 1;  // its own part's byte only
  return std::memcmp(voiceSession.areaKept[field.area] + first, voiceSession.areaWorking[field.area] + first, count) != 0;
}

}  // namespace

std::vector<std::string> areaDifferenceEntries(EditPage page) {
  std::vector<std::string> entries;
  const AreaPageFields& fields = pageFields(page);
  char before[valueTextSize], after[valueTextSize], where[areaRowHeadingSize];
  auto add = [&](const AreaField& field, int row, const char* at) {
    if (!fieldDiffers(field, row)) return;
    areaValueText(before, voiceSession.areaKept[field.area], field, row);
    areaValueText(after, voiceSession.areaWorking[field.area], field, row);
    entries.push_back(differenceEntryText(at, field.label, before, after));
  };
  for (int item = 0; item < fields.singleCount; ++item) add(fields.singles[item], 0, pageRows[page].singlesWhere);
  for (int row = 0; row < areaGridRows(page); ++row) {
    areaRowHeading(page, row, where);
    for (int column = 0; column < fields.columnCount; ++column)
      if (areaFieldHasRow(page, fields.columns[column], row)) add(fields.columns[column], row, where);
  }
  return entries;
}
