#pragma once
// The pages of areas as the page rows have them, in their order, for the
// tests that go through each of them: a new page of areas is gone through
// as soon as it is a row.
#include <array>

#include "fields/page_rows.h"

constexpr int areaPageRowCount() {
  int count = 0;
  for (const PageRow& row : pageRows) count += isAreaPage(row.page);
  return count;
}

inline constexpr std::array<EditPage, areaPageRowCount()> areaPageList = [] {
  std::array<EditPage, areaPageRowCount()> list{};
  int n = 0;
  for (const PageRow& row : pageRows)
    if (isAreaPage(row.page)) list[n++] = row.page;
  return list;
}();
