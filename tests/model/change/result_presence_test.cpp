// Which results a document has: held values, results waiting beside it (a
// pending status with its result file), or a computation still running.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "model/change/result_presence.h"
#include "model/change/vorn_windoc.h"
#include "model/plan/computation_conditions.h"

namespace {

namespace fs = std::filesystem;

struct PresenceCase {
  const char* name;
  const char* status;  // the status file's text; null: no file
  bool result_file;
  bool values;
  bool running;
  ResultPresence presence;
};

class Presence : public ::testing::TestWithParam<PresenceCase> {};

TEST_P(Presence, FollowsTheValuesTheStatusFileItsResultFileAndTheRun) {
  const PresenceCase& c = GetParam();
  const fs::path folder = fs::path(TEST_OUTPUT_DIR) / "result_presence" / c.name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  if (c.status) std::ofstream(folder / "plan.yno", std::ios::binary) << c.status;
  if (c.result_file) std::ofstream(folder / "PLAN.ytm", std::ios::binary) << "         0\r\n";
  CVORN_WINDoc doc;
  doc.OnNewDocument();
  doc.SetPathName((folder / "plan.kvx").string());
  if (c.values) doc.m_DigitalMap.SetalCount(3);
  EXPECT_EQ(result_presence(doc, c.running), c.presence);
  EXPECT_EQ(has_results(doc, c.running), c.presence != ResultPresence::None);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Presence,
    ::testing::Values(PresenceCase{"nothing", nullptr, false, false, false, ResultPresence::None},
                      PresenceCase{"values", "RT\r\n", true, true, false, ResultPresence::Imported},
                      PresenceCase{"waiting", "YT\r\n", true, false, false, ResultPresence::Pending},
                      PresenceCase{"pending_without_result_file", "YT\r\n", false, false, false, ResultPresence::None},
                      PresenceCase{"imported_status_without_values", "rt\r\n", true, false, false,
                                   ResultPresence::None},
                      PresenceCase{"running", "YT\r\n", false, false, true, ResultPresence::Running}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ComputationConditions, ADifferenceCountsOnlyWhereTheDialogsShowIt) {
  CVorn_Inf before;
  before.m_dPeriod = 10.123;
  before.m_dSmax = 10.5;
  before.m_dIncidentAngle = 30.04;
  CVorn_Inf after = before;
  after.m_dPeriod = 10.12;  // as the dialog shows and gives it back
  after.m_dSmax = 10;
  after.m_dIncidentAngle = 30.0;
  after.m_dNorthAngle = 45.0;  // no condition of the results
  EXPECT_FALSE(computation_conditions_differ(before, after));
  after.m_dPeriod = 10.13;
  EXPECT_TRUE(computation_conditions_differ(before, after));
  restore_computation_conditions(after, before);
  EXPECT_DOUBLE_EQ(after.m_dPeriod, 10.123);
  EXPECT_DOUBLE_EQ(after.m_dSmax, 10.5);
  EXPECT_DOUBLE_EQ(after.m_dNorthAngle, 45.0);
  after.m_nDivRegular = 6;
  EXPECT_TRUE(computation_conditions_differ(before, after));
}

}  // namespace
