/*
 * Checks how cases are named in the list: a data name shared by different folders gets its folder
 * in front, while other names, even one listed twice from the same folder, stand alone.
 */
#include "batch/case_list_name.h"

#include <gtest/gtest.h>

#include "batch/case_table.h"

namespace {

CaseEntry case_entry(const std::string& path, const std::string& name) {
  CaseEntry entry;
  entry.record.m_strPath = path;
  entry.name = name;
  return entry;
}

TEST(CaseListName, ASharedDataNameShowsTheCaseFolder) {
  CaseTable cases;
  cases.add(case_entry("/work/east/harbour.ctd", "harbour"));
  cases.add(case_entry("/work/west/harbour.ctd", "harbour"));
  cases.add(case_entry("/work/west/bay.ctd", "bay"));
  cases.add(case_entry("/work/west/bay.ctd", "bay"));  // the same case twice
  EXPECT_EQ(case_list_name(cases, 0), "east/harbour");
  EXPECT_EQ(case_list_name(cases, 1), "west/harbour");
  EXPECT_EQ(case_list_name(cases, 2), "bay");
  EXPECT_EQ(case_list_name(cases, 3), "bay");
  // Entry 1 moves up to index 0, and with no second harbour left its name loses the folder.
  cases.remove(0);
  EXPECT_EQ(case_list_name(cases, 0), "harbour");
}

}  // namespace
