// Result import: the status file, the case file, the result rows, the
// area test of the element centres, and saving before "RT".
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "computation/pipeline_texts.h"
#include "computation/result_import.h"
#include "fake_solver_port.h"
#include "model/numbers/wave_formulas.h"
#include "plan_fixture.h"
#include "tests/failing_allocations.h"
#include "tests/keeping_prompt.h"

namespace {

using namespace pipeline_text;

// Two zones of 2 mesh rows and 2 element-centre rows each, as the case
// file of the two-zone plan says; its area is 0..80 by 0..40.
constexpr char kCase[] = "\"T\"\r\n#2\r\n2,12,6,4,0\r\n0\r\n2\r\n2,2\r\n2,2\r\n";

std::string result_row(int n, double x, double y, double kd) {
  char line[128];
  std::snprintf(line, sizeof line, "%5d %8.4f %8.4f %16.8f %16.8f %8.2f\r\n", n, x, y, kd, kd * 2.0, 0.0);
  return line;
}

std::string good_results() {
  return "         8\r\n" + result_row(1, 0, 0, 1.5) + result_row(2, 20, 0, 1.25) + result_row(3, -0.0005, 10, 2.0) +
         result_row(4, -0.002, 10, 9.0) + result_row(1, 40, 40, 0.5) + result_row(2, 60, 40, 0.75) + result_row(3, 10, 40.0009, 1.75) +
         result_row(4, 81, 20, 9.0);
}

struct ImportPlan {
  PlanFixture f;
  explicit ImportPlan(const std::string& name) : f(name) {
    f.BuildTwoZonePlan();
    f.doc.m_Inf.m_dWaveHeight = 2.0;
    f.SaveAs();
    f.WriteComputationData();
    // Saved again with the walked marks the computation data left on the
    // lines: the plan on disk is the document's.
    f.SaveAs();
    EXPECT_EQ(f.Read("plan.ctd"), kCase);
  }
  void Write(const std::string& file, const std::string& content) {
    std::ofstream(f.Path(file), std::ios::binary | std::ios::trunc) << content;
  }
  void WriteAll(const std::string& status, const std::string& caseText, const std::string& results) {
    Write("plan.YNO", status);
    Write("plan.ctd", caseText);
    Write("plan.YTM", results);
  }
  int Import() { return f.MakePipeline()->CalDat_Read(); }
};

TEST(ResultImport, ReadsMeshAndAreaCentresSavesAndThenMarksImported) {
  ImportPlan p("import_good");
  p.WriteAll("YT\r\n", kCase, good_results());
  p.f.doc.SetModifiedFlag();
  p.f.prompt.expect(kImportCaption, kImportDone, platform::Answer::Ok);
  EXPECT_EQ(p.Import(), kImported);
  EXPECT_TRUE(p.f.prompt.expect_all_used()) << p.f.prompt.report();
  EXPECT_EQ(p.f.prompt.shown().front().icon, platform::Icon::Information);
  const CDigitalMap& map = p.f.doc.m_DigitalMap;
  ASSERT_EQ(map.GetmsCount(), 4);
  ASSERT_EQ(map.GetalCount(), 6);
  const double kd[] = {1.5, 1.25, 0.5, 0.75, 2.0, 1.75};
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(map.GetValue(i).GetKD(), kd[i], 1e-9) << i;
    EXPECT_NEAR(map.GetValue(i).GetH(), 2.0 * kd[i], 1e-9) << i;
  }
  EXPECT_NEAR(map.GetValue(4).GetPoint().x, -0.0005, 1e-9);
  EXPECT_DOUBLE_EQ(map.GetHH(), 2.0);
  EXPECT_EQ(map.GetLSsw(0, 1), 1);  // node (1, 0) holds mesh value 1
  EXPECT_EQ(map.GetLSsw(2, 3), 3);
  // The wavelength of 9 s at the 10 m of the computation data.
  const double e = cal_hlen(9.0, 10.0) / 2 * 0.96;
  EXPECT_NEAR(p.f.doc.m_ContPara.GetMaxLength(), 1.3 * std::sqrt(e * e + 400.0), 1e-9);
  EXPECT_NEAR(p.f.doc.m_ContPara.GetHanare(), 20.0 / 18.0, 1e-12);
  EXPECT_FALSE(p.f.doc.IsModified());
  EXPECT_TRUE(p.f.Exists("plan.qvd"));
  EXPECT_EQ(p.f.Read("plan.YNO"), "RT\r\n");

  // A second import changes nothing.
  EXPECT_EQ(p.Import(), kImportedBefore);
  EXPECT_EQ(map.GetalCount(), 6);
  EXPECT_TRUE(p.f.prompt.expect_all_used()) << p.f.prompt.report();
}

TEST(ResultImport, AFailedSaveKeepsTheResultsPending) {
  ImportPlan p("import_save_fails");
  p.WriteAll("YT\r\n", kCase, good_results());
  std::filesystem::remove(p.f.Path("plan.qvd"));
  std::filesystem::create_directory(p.f.Path("plan.qvd"));
  p.f.prompt.expect(kImportCaption, kImportDone, platform::Answer::Ok);
  EXPECT_EQ(p.Import(), kImported);
  // The document's own message about the failed save follows.
  ASSERT_EQ(p.f.prompt.shown().size(), 2u);
  EXPECT_EQ(p.f.Read("plan.YNO"), "YT\r\n");
  EXPECT_EQ(p.f.doc.m_DigitalMap.GetalCount(), 6);
}

struct StatusCase {
  const char* status;
  int code;
};

class ImportStatus : public ::testing::TestWithParam<StatusCase> {};

TEST_P(ImportStatus, FirstLetterDecides) {
  ImportPlan p(current_test_name());
  p.WriteAll(GetParam().status, kCase, good_results());
  if (GetParam().code == kImported) p.f.prompt.expect(kImportCaption, kImportDone, platform::Answer::Ok);
  EXPECT_EQ(p.Import(), GetParam().code);
  EXPECT_TRUE(p.f.prompt.expect_all_used()) << p.f.prompt.report();
}

INSTANTIATE_TEST_SUITE_P(Cases, ImportStatus,
                         ::testing::Values(StatusCase{"rt\r\n", kImportedBefore}, StatusCase{"RT\r\n", kImportedBefore},
                                           StatusCase{"R", kImportedBefore}, StatusCase{"XY\r\n", kImported},
                                           StatusCase{"\r\n", kImported}, StatusCase{"YT", kImported}));

TEST(ResultImport, MissingStatusFileIsTold) {
  ImportPlan p("import_no_status");
  p.Write("plan.ctd", kCase);
  p.Write("plan.YTM", good_results());
  p.f.prompt.expect(kStatusCaption, kNoResults, platform::Answer::Ok, platform::Buttons::Ok);
  EXPECT_EQ(p.Import(), kNothingToImport);
  EXPECT_TRUE(p.f.prompt.expect_all_used()) << p.f.prompt.report();
}

struct NothingCase {
  const char* name;
  std::string caseText;
  std::string results;
  bool resultFile;
  const char* caption = kStatusCaption;
  const char* message = kNoResults;
};

class ImportNothing : public ::testing::TestWithParam<NothingCase> {};

// Nothing usable to import says what is missing or wrong, and the results
// stay pending.
TEST_P(ImportNothing, TellsWhatIsMissingAndLeavesEverything) {
  ImportPlan p(std::string("import_nothing_") + GetParam().name);
  p.WriteAll("YT\r\n", GetParam().caseText, GetParam().results);
  if (GetParam().caseText.empty()) std::filesystem::remove(p.f.Path("plan.ctd"));
  if (!GetParam().resultFile) std::filesystem::remove(p.f.Path("plan.YTM"));
  p.f.prompt.expect(GetParam().caption, GetParam().message, platform::Answer::Ok, platform::Buttons::Ok);
  EXPECT_EQ(p.Import(), kNothingToImport);
  EXPECT_TRUE(p.f.prompt.expect_all_used()) << p.f.prompt.report();
  EXPECT_EQ(p.f.Read("plan.YNO"), "YT\r\n");
  EXPECT_EQ(p.f.doc.m_DigitalMap.GetalCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ImportNothing,
    ::testing::Values(
        NothingCase{"no_case_file", "", good_results(), true},
        NothingCase{"no_result_file", kCase, "", false},
        NothingCase{"other_model", "\"T\"\r\n#1\r\n2,1,1,4,0\r\n0\r\n2\r\n2,2\r\n2,2\r\n", good_results(), true,
                    kCaseCaption, kCaseOtherModel},
        NothingCase{"short_case_file", "\"T\"\r\n#2\r\n2,1,1,4,0\r\n0\r\n", good_results(), true, kCaseCaption,
                    kCaseUnusable},
        NothingCase{"title_only", "\"T\"\r\n", good_results(), true, kCaseCaption, kCaseUnusable},
        NothingCase{"no_mesh_rows", "\"T\"\r\n#2\r\n1,1,1,4,0\r\n0\r\n1\r\n0,4\r\n", good_results(), true,
                    kCaseCaption, kCaseUnusable},
        NothingCase{"negative_mesh_rows", "\"T\"\r\n#2\r\n1,1,1,4,0\r\n0\r\n2\r\n-3,4\r\n-1,0\r\n",
                    good_results(), true, kCaseCaption, kCaseUnusable}),
    [](const auto& info) { return std::string(info.param.name); });

// A run that stopped on a singular system leaves an empty result file and
// the listing's block: the import says so once, and the status no longer
// claims results.
TEST(ResultImport, ASingularSystemIsToldOnceAndNothingIsPendingAfterwards) {
  for (const bool resultFile : {true, false}) {
    ImportPlan p(std::string("import_singular_") + (resultFile ? "empty" : "missing"));
    p.WriteAll("YT\r\n", kCase, "");
    if (!resultFile) std::filesystem::remove(p.f.Path("plan.YTM"));
    p.Write("plan.lst", "\r\n\r\n     ***  MATRIX ERROR  ***\r\n\r\n");
    p.f.prompt.expect(kResultCaption, kSingularSystem, platform::Answer::Ok, platform::Buttons::Ok);
    EXPECT_EQ(p.Import(), kNothingToImport);
    EXPECT_FALSE(p.f.Exists("plan.YNO"));
    p.f.prompt.expect(kStatusCaption, kNoResults, platform::Answer::Ok, platform::Buttons::Ok);
    EXPECT_EQ(p.Import(), kNothingToImport);
    EXPECT_TRUE(p.f.prompt.expect_all_used()) << p.f.prompt.report();
  }
}

struct ShortCase {
  const char* name;
  std::string results;
};

class ImportIncomplete : public ::testing::TestWithParam<ShortCase> {};

TEST_P(ImportIncomplete, IsRefusedWithAMessageAndStaysPending) {
  ImportPlan p(std::string("import_short_") + GetParam().name);
  p.WriteAll("YT\r\n", kCase, GetParam().results);
  p.f.prompt.expect(kResultCaption, kResultsIncomplete, platform::Answer::Ok, platform::Buttons::Ok);
  EXPECT_EQ(p.Import(), kNothingToImport);
  EXPECT_TRUE(p.f.prompt.expect_all_used()) << p.f.prompt.report();
  EXPECT_EQ(p.f.Read("plan.YNO"), "YT\r\n");
  EXPECT_EQ(p.f.doc.m_DigitalMap.GetalCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ImportIncomplete,
    ::testing::Values(ShortCase{"empty", ""}, ShortCase{"count_line_only", "         8\r\n"},
                      ShortCase{"short", good_results().substr(0, good_results().rfind("\r\n", good_results().size() - 3) + 2)},
                      ShortCase{"count_differs", "         9\r\n" + good_results().substr(12)},
                      ShortCase{"more_than_the_case", good_results() + result_row(5, 0, 0, 1.0)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ResultImport, RowsWithFewerThanFourNumbersAreSkippedButCounted) {
  ImportPlan p("import_short_rows");
  std::string results = good_results();
  const std::size_t second = results.find("\r\n", 12) + 2;
  const std::size_t third = results.find("\r\n", second) + 2;
  results.replace(second, third - second, "    2   20.0\r\n");
  p.WriteAll("YT\r\n", kCase, results);
  p.f.prompt.expect(kImportCaption, kImportDone, platform::Answer::Ok);
  EXPECT_EQ(p.Import(), kImported);
  EXPECT_EQ(p.f.doc.m_DigitalMap.GetmsCount(), 3);
  EXPECT_EQ(p.f.doc.m_DigitalMap.GetalCount(), 5);
  EXPECT_NEAR(p.f.doc.m_DigitalMap.GetValue(1).GetKD(), 0.5, 1e-9);
}

}  // namespace

namespace {

TEST(ResultImport, AFailedSaveLeavesTheDocumentModified) {
  ImportPlan p("import_save_refused");
  p.WriteAll("YT\r\n", kCase, good_results());
  p.f.doc.SetModifiedFlag(false);
  std::filesystem::permissions(p.f.Path("plan.kvx"), std::filesystem::perms::owner_read);
  p.f.prompt.expect(kImportCaption, kImportDone, platform::Answer::Ok);
  EXPECT_EQ(p.Import(), kImported);
  ASSERT_EQ(p.f.prompt.shown().size(), 2u);  // and the document's message about the save
  EXPECT_EQ(p.f.doc.m_DigitalMap.GetalCount(), 6);
  EXPECT_TRUE(p.f.doc.IsModified());
  EXPECT_EQ(p.f.Read("plan.YNO"), "YT\r\n");
}

}  // namespace

namespace {

// Every allocation of the import failing in turn, as when memory runs out
// at that moment. Short before the values went in, the import says so once
// and the document, its results and the status file are as they were;
// short afterwards, the values are whole and memory's shortage is said.
TEST(ResultImport, MemoryRunningShortLeavesTheDocumentAsItWasOrItsValuesWhole) {
  const auto pending_plan = [] {
    auto plan = std::make_unique<ImportPlan>("import_memory");
    plan->WriteAll("YT\r\n", kCase, good_results());
    return plan;
  };
  auto plan = pending_plan();
  const std::string outOfMemory = std::string(kResultCaption) + ":" + kOutOfMemory + "\n";
  int refused = 0;
  // Until the import has made all its allocations.
  for (std::size_t n = 1;; ++n) {
    const std::string before = plan->f.doc.StoreKvxBytes();
    KeepingPrompt prompt;
    int code = 0;
    bool failed = false;
    {
      FailingAllocation failing(n);
      code = import_result_file(plan->f.doc, 0.0, prompt);
      failed = failing.Failed();
    }
    if (!failed) {
      EXPECT_EQ(code, kImported);
      EXPECT_EQ(plan->f.Read("plan.YNO"), "RT\r\n");
      break;
    }
    if (code == kNothingToImport) {
      ++refused;
      EXPECT_EQ(prompt.said, outOfMemory) << "allocation " << n;
      EXPECT_EQ(plan->f.doc.StoreKvxBytes(), before) << "allocation " << n;
      EXPECT_EQ(plan->f.doc.m_DigitalMap.GetalCount(), 0) << "allocation " << n;
      EXPECT_FALSE(plan->f.doc.IsModified()) << "allocation " << n;
      EXPECT_EQ(plan->f.Read("plan.YNO"), "YT\r\n") << "allocation " << n;
      continue;
    }
    EXPECT_EQ(code, kImported) << "allocation " << n;
    EXPECT_EQ(plan->f.doc.m_DigitalMap.GetalCount(), 6) << "allocation " << n;
    // The import's own boxes and the document's (a save cut short).
    std::string told = prompt.said;
    for (const auto& box : plan->f.prompt.shown()) told += box.caption + ":" + box.text + "\n";
    EXPECT_NE(told.find("メモリ"), std::string::npos) << "allocation " << n << ": " << told;
    plan = pending_plan();
  }
  EXPECT_GT(refused, 0);
}

}  // namespace

namespace {

// A reopened document keeps no wavelength of its last computation (it was
// never saved): the triangulation's figures come from the computation data.
TEST(ResultImport, TakesTheWavelengthFromTheComputationDataNotFromTheSettings) {
  ImportPlan p("import_reopened_wavelength");
  p.WriteAll("YT\r\n", kCase, good_results());
  p.f.doc.m_Inf.m_dWaveLength = 0.0;
  p.f.prompt.expect(kImportCaption, kImportDone, platform::Answer::Ok);
  EXPECT_EQ(p.Import(), kImported);
  const double e = cal_hlen(9.0, 10.0) / 2 * 0.96;
  EXPECT_NEAR(p.f.doc.m_ContPara.GetMaxLength(), 1.3 * std::sqrt(e * e + 400.0), 1e-9);
  EXPECT_NEAR(p.f.doc.m_ContPara.GetHanare(), 20.0 / 18.0, 1e-12);
}

struct ForeignCase {
  const char* name;
  void (*change)(CVORN_WINDoc&);
  bool read = false;
};

class ImportForeign : public ::testing::TestWithParam<ForeignCase> {};

// Results computed from other computation data than the document writes
// now (as when a document is reopened without the changes it was computed
// with) are refused once and are pending no more; a change the computation
// does not depend on reads them.
TEST_P(ImportForeign, ResultsOfAnotherComputationAreRefusedOnce) {
  ImportPlan p(std::string("import_foreign_") + GetParam().name);
  p.WriteAll("YT\r\n", kCase, good_results());
  GetParam().change(p.f.doc);
  if (GetParam().read) {
    p.f.prompt.expect(kImportCaption, kImportDone, platform::Answer::Ok);
    EXPECT_EQ(p.Import(), kImported);
    EXPECT_EQ(p.f.doc.m_DigitalMap.GetalCount(), 6);
  } else {
    p.f.prompt.expect(kResultCaption, kOtherComputation, platform::Answer::Ok, platform::Buttons::Ok);
    EXPECT_EQ(p.Import(), kNothingToImport);
    EXPECT_FALSE(p.f.Exists("plan.YNO"));
    EXPECT_EQ(p.f.doc.m_DigitalMap.GetalCount(), 0);
    p.f.prompt.expect(kStatusCaption, kNoResults, platform::Answer::Ok, platform::Buttons::Ok);
    EXPECT_EQ(p.Import(), kNothingToImport);
  }
  EXPECT_TRUE(p.f.prompt.expect_all_used()) << p.f.prompt.report();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ImportForeign,
    ::testing::Values(
        ForeignCase{"mesh_pitch", [](CVORN_WINDoc& d) { d.m_CalArea.SetMeshPitch(10.0); }},
        ForeignCase{"area_origin", [](CVORN_WINDoc& d) { d.m_CalArea.SetPoint(2.0, 0.0); }},
        ForeignCase{"screen_angle", [](CVORN_WINDoc& d) { d.m_Inf.m_dScreenAngle = 30.0; }},
        ForeignCase{"period", [](CVORN_WINDoc& d) { d.m_Inf.m_dPeriod = 8.0; }},
        ForeignCase{"wave_height", [](CVORN_WINDoc& d) { d.m_Inf.m_dWaveHeight = 3.0; }},
        ForeignCase{"incident_angle", [](CVORN_WINDoc& d) { d.m_Inf.m_dIncidentAngle = 45.0; }},
        ForeignCase{"tide_level", [](CVORN_WINDoc& d) { d.m_Inf.SetTideAndGround(12.0, 0.0); }},
        ForeignCase{"division_ratio", [](CVORN_WINDoc& d) { d.m_Inf.m_nDivRegular = 8; }},
        ForeignCase{"coefficient_in_use", [](CVORN_WINDoc& d) { d.m_Inf.m_dReflect[1] = 0.5; }},
        ForeignCase{"wave_type",
                    [](CVORN_WINDoc& d) {
                      d.m_Inf.m_nWaveType = 1;
                      d.m_Inf.m_nFreqDivisions = 5;
                      d.m_Inf.m_nDirDivisions = 8;
                    }},
        ForeignCase{"land_line_type",
                    [](CVORN_WINDoc& d) {
                      CLineZokusei land = d.m_Line.GetZokusei(0);
                      land.SetHtbl(0);
                      d.m_Line.SetZokusei(0, land);
                    }},
        ForeignCase{"computation_data_gone",
                    [](CVORN_WINDoc& d) {
                      std::filesystem::remove(std::filesystem::path(d.GetPathName()).replace_extension(".cal"));
                    }},
        ForeignCase{"drawing_title", [](CVORN_WINDoc& d) { d.m_Inf.m_strTitle = "X"; }, true},
        ForeignCase{"settings_wavelength", [](CVORN_WINDoc& d) { d.m_Inf.m_dWaveLength = 5.0; }, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The document's own computation, launched and run to its end by a solver
// that writes the results of the two-zone plan.
struct LaunchedImport {
  ImportPlan p;
  std::shared_ptr<FakeSolverPort> solver = std::make_shared<FakeSolverPort>();
  std::unique_ptr<ComputationPipeline> pipeline;
  explicit LaunchedImport(const std::string& name) : p(name) {
    solver->resultText = good_results();
    pipeline = p.f.MakePipeline(solver);
    p.f.prompt.expect(kStartCaption, kAskStart, platform::Answer::Ok, platform::Buttons::OkCancel);
    pipeline->OnKeisanKeisan();
    for (int i = 0; i < 2000 && pipeline->ComputationRunning(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(pipeline->ComputationRunning());
    EXPECT_TRUE(p.f.prompt.expect_all_used()) << p.f.prompt.report();
  }
};

// An edit of the plan after 計算 keeps the results the document's: they
// belong to its computation area, screen angle and conditions.
TEST(ResultImport, TheLaunchedComputationIsReadAfterAnEditOfThePlan) {
  LaunchedImport l("import_launched_plan_edit");
  CLineZokusei land = l.p.f.doc.m_Line.GetZokusei(0);
  land.SetHtbl(0);
  l.p.f.doc.m_Line.SetZokusei(0, land);
  l.p.f.doc.m_Inf.m_dWaveLength = 0.0;
  l.p.f.prompt.expect(kImportCaption, kImportDone, platform::Answer::Ok);
  EXPECT_EQ(l.pipeline->CalDat_Read(), kImported);
  EXPECT_EQ(l.p.f.doc.m_DigitalMap.GetalCount(), 6);
  EXPECT_NEAR(l.p.f.doc.m_ContPara.GetHanare(), 20.0 / 18.0, 1e-12);
}

// Conditions changed after the launch without discarding its results (no
// results were there yet to ask about) leave them another computation's.
TEST(ResultImport, TheLaunchedComputationIsRefusedOnceItsConditionsChanged) {
  for (const bool turned : {false, true}) {
    LaunchedImport l(std::string("import_launched_changed_") + (turned ? "angle" : "period"));
    if (turned) {
      l.p.f.doc.m_Inf.m_dScreenAngle = 15.0;
    } else {
      l.p.f.doc.m_Inf.m_dPeriod = 9.5;
    }
    l.p.f.prompt.expect(kResultCaption, kOtherComputation, platform::Answer::Ok, platform::Buttons::Ok);
    EXPECT_EQ(l.pipeline->CalDat_Read(), kNothingToImport);
    EXPECT_FALSE(l.p.f.Exists("plan.YNO"));
    EXPECT_TRUE(l.p.f.prompt.expect_all_used()) << l.p.f.prompt.report();
  }
}

}  // namespace
