/*
 * Builds small plans in a document and gives tests a folder, a scripted prompt and a pipeline to
 * run them with. Points are added first, lines refer to them by index, and blocks refer to both,
 * so the order of the calls matters. The ready-made plans are put together from these steps.
 * Pipelines made here report back into the fixture's counters and prompt.
 */
#include "plan_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "computation/pipeline_texts.h"
#include "tests/running_solver_stand_in.h"

// Emptied first, so files of an earlier run cannot pass for new results. Two tests using the same
// name would delete each other's files.
std::filesystem::path fresh_folder(const std::string& name) {
  const std::filesystem::path folder = std::filesystem::path(TEST_OUTPUT_DIR) / "computation" / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

// Parameterised tests have a slash in their names, which would otherwise open a subfolder. Call it
// from within a running test, because outside one the info pointer is null.
std::string current_test_name() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "_" + info->name();
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  return name;
}

namespace {

class CountingNotice : public BusyNotice {
 public:
  // Counts when the notice is made, so the number tells how often one was shown, not how many are
  // still up.
  explicit CountingNotice(int& count) { ++count; }
};

}  // namespace

PlanFixture::PlanFixture(const std::string& testName)
    : folder(fresh_folder(testName)), startFolder(folder / "start") {
  std::filesystem::create_directories(startFolder);
  doc.OnNewDocument();
  // "0" is the idle state, in which a start is not refused on account of this file.
  WriteCalcDat("0\r\n");
}

int PlanFixture::AddPoint(double x, double y) { return doc.m_Sokuten.AddSokuten(x, y, 0, 0, ""); }

// The coordinates are looked up from the two points, so a line cannot disagree with the indices it
// stores. Both points must already exist.
int PlanFixture::AddLine(int p1, int p2, int type, int flag, int shape) {
  const CPointD a = doc.m_Sokuten.GetZokusei(p1).GetPoint();
  const CPointD b = doc.m_Sokuten.GetZokusei(p2).GetPoint();
  return doc.m_Line.Add_Line(a.x, a.y, b.x, b.y, 0, shape, type, 0.0, 0.0, flag, p1, p2);
}

// points must not be empty, as its first and last entries supply the block's end coordinates. A
// closed ring repeats its first point and so has one more point than lines; an open run of land
// has the same surplus of one.
int PlanFixture::AddBlock(const std::vector<int>& points, const std::vector<int>& lines, int flag, int order,
                          double ground, CPointD reference) {
  const CPointD first = doc.m_Sokuten.GetZokusei(points.front()).GetPoint();
  const CPointD last = doc.m_Sokuten.GetZokusei(points.back()).GetPoint();
  return doc.m_Block.Add_Block(reference.x, reference.y, "", flag, order, ground, points.data(), lines.data(),
                               static_cast<int>(points.size()), static_cast<int>(lines.size()), first, last);
}

int PlanFixture::AddRing(const RingSpec& spec) {
  std::vector<int> points;
  for (const CPointD& c : spec.corners) points.push_back(AddPoint(c.x, c.y));
  // Closes the ring by index, without a second point at the same place: 4 corners give 5 entries
  // and 4 lines.
  points.push_back(points.front());
  std::vector<int> lines;
  const std::size_t n = spec.corners.size();
  for (std::size_t s = 0; s < n; ++s) {
    // Types and shapes may be left empty and then count as 0, but lineFlags needs an entry for
    // each corner. Entry s belongs to the side from corner s to the next one.
    const int type = spec.types.empty() ? 0 : spec.types[s];
    const int shape = spec.shapes.empty() ? 0 : spec.shapes[s];
    lines.push_back(AddLine(points[s], points[s + 1], type, spec.lineFlags[s], shape));
  }
  // The reference point is the mean of the corners; for the golden plan's island that is (40, 20).
  // On a strongly concave ring the mean can fall outside.
  double cx = 0.0;
  double cy = 0.0;
  for (const CPointD& c : spec.corners) {
    cx += c.x / static_cast<double>(n);
    cy += c.y / static_cast<double>(n);
  }
  return AddBlock(points, lines, spec.blockFlag, spec.order, spec.ground, CPointD(cx, cy));
}

void PlanFixture::SetArea(CPointD origin, double pitch, int columns, int rows) {
  doc.m_CalArea.SetPoint(origin.x, origin.y);
  doc.m_CalArea.SetMeshPitch(pitch);
  doc.m_CalArea.SetMeshCountX(columns);
  doc.m_CalArea.SetMeshCountY(rows);
}

void PlanFixture::SetRegularWaves(double height, double period, double direction) {
  doc.m_Inf.m_nWaveType = 0;
  doc.m_Inf.m_dWaveHeight = height;
  doc.m_Inf.m_dPeriod = period;
  doc.m_Inf.m_dIncidentAngle = direction;
}

void PlanFixture::BuildGoldenPlan() {
  CVorn_Inf& inf = doc.m_Inf;
  inf.SetTideAndGround(10.0, 0.0);
  inf.m_nDivRegular = 2;
  inf.m_dReflect[1] = 1.0;
  inf.m_dReflect[2] = 0.5;
  inf.m_dReflect[3] = 0.7;
  inf.m_dReflect[4] = 0.5;
  inf.m_strTitle = "\x83\x65\x83\x58\x83\x67\x8D\x60";  // "テスト港" in CP932
  SetRegularWaves(1.0, 9.0, 90.0);
  // Five by three nodes at a pitch of 20 cover x 0 to 80 and y 0 to 40, inside the water ring
  // below. The node at (40, 20) lies within the island. Moving either changes the counts that
  // tests expect.
  SetArea(CPointD(0.0, 0.0), 20.0, 5, 3);

  // The water ring is stored counter-clockwise, A, B, C, D, A, as the block
  // tools store it; walked backwards, its land run goes from B to A, with the
  // water on its right.
  const int a = AddPoint(-5.0, -5.0);
  const int b = AddPoint(95.0, -5.0);
  const int c = AddPoint(95.0, 55.0);
  const int d = AddPoint(-5.0, 55.0);
  const int land = AddLine(a, b, 1, 1);
  // The land block uses the same line as the water ring but lists its points the other way round,
  // b before a.
  AddBlock({b, a}, {land}, 1, 0, 0.0, CPointD(45.0, -10.0));
  const int bc = AddLine(b, c, 0, 3, 2);
  const int cd = AddLine(c, d, 0, 3, 2);
  const int da = AddLine(d, a, 0, 3, 2);
  AddBlock({a, b, c, d, a}, {land, bc, cd, da}, 3, 1, 0.0, CPointD(45.0, 25.0));

  RingSpec island;
  island.corners = {{30.0, 10.0}, {50.0, 10.0}, {50.0, 30.0}, {30.0, 30.0}};
  // The first two sides differ in type, 2 and 4, although m_dReflect holds 0.5 for both; the last
  // two share type 3 with 0.7.
  island.types = {2, 4, 3, 3};
  island.lineFlags = {2, 2, 2, 2};
  island.blockFlag = 2;
  island.order = 0;
  AddRing(island);
}

// Two water zones lie one above the other and share the line at y = 5. Of the 15 mesh nodes, (0,
// 0) and (20, 0) fall in the lower zone, (0, 20) and (20, 20) in the upper one, and the other 11
// outside both.
void PlanFixture::BuildTwoZonePlan() {
  CVorn_Inf& inf = doc.m_Inf;
  inf.SetTideAndGround(10.0, 0.0);
  inf.m_nDivRegular = 2;
  inf.m_dReflect[1] = 1.0;
  inf.m_strTitle = "T";
  SetRegularWaves(1.0, 9.0, 90.0);
  SetArea(CPointD(0.0, 0.0), 20.0, 5, 3);

  const int lowLeft = AddPoint(-5.0, -5.0);
  const int lowRight = AddPoint(25.0, -5.0);
  const int midRight = AddPoint(25.0, 5.0);
  const int midLeft = AddPoint(-5.0, 5.0);
  const int topRight = AddPoint(25.0, 25.0);
  const int topLeft = AddPoint(-5.0, 25.0);
  const int lowLand = AddLine(lowLeft, lowRight, 1, 1);
  // Stored once, from right to left. The lower ring follows it in that direction and the upper
  // ring against it, so both zones refer to the same line index.
  const int depth = AddLine(midRight, midLeft, 0, 3);
  const int topLand = AddLine(topLeft, midLeft, 1, 1);
  AddBlock({lowRight, lowLeft}, {lowLand}, 1, 0, 0.0, CPointD(10.0, -10.0));
  AddBlock({midLeft, topLeft}, {topLand}, 1, 0, 0.0, CPointD(-10.0, 15.0));
  const int lowSide = AddLine(lowRight, midRight, 0, 3, 2);
  const int lowBack = AddLine(midLeft, lowLeft, 0, 3, 2);
  AddBlock({lowLeft, lowRight, midRight, midLeft, lowLeft}, {lowLand, lowSide, depth, lowBack}, 3, 2, 0.0,
           CPointD(10.0, 0.0));
  const int topSide = AddLine(midRight, topRight, 0, 3, 2);
  const int topSea = AddLine(topRight, topLeft, 0, 3, 2);
  AddBlock({midLeft, midRight, topRight, topLeft, midLeft}, {depth, topSide, topSea, topLand}, 3, 1, 0.0,
           CPointD(10.0, 15.0));
}

void PlanFixture::WriteComputationData() {
  // Told on a prompt of its own, so that the fixture's shows only what the
  // test does.
  platform::ScriptedPrompt told;
  told.expect(pipeline_text::kCalCaption, pipeline_text::kBatchDone, platform::Answer::Ok);
  PipelineHost services;
  services.prompt = &told;
  services.startFolder = startFolder.string();
  // This pipeline gets no solver port and lasts for this one call, which writes the computation
  // data without starting a run.
  ComputationPipeline(doc, tools, std::move(services)).OnKeisanCaldata();
  EXPECT_TRUE(told.expect_all_used()) << told.report();
}

void PlanFixture::SaveAs(const std::string& fileName) { ASSERT_TRUE(doc.OnSaveDocument((folder / fileName).string())); }

void PlanFixture::WriteCalcDat(const std::string& content) {
  // Binary mode keeps the line ends exactly as the test gives them.
  std::ofstream out(startFolder / "CALC.DAT", std::ios::binary | std::ios::trunc);
  out << content;
}

void PlanFixture::RunSolverElsewhere(const std::string& name) {
  solverElsewhere = std::make_shared<RunningSolverStandIn>(startFolder, name);
  ASSERT_TRUE(solverElsewhere->holding());
}

// A file that is absent reads as an empty text, just like an empty one; use Exists to tell them
// apart.
std::string PlanFixture::Read(const std::string& fileName) const {
  std::ifstream in(folder / fileName, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

bool PlanFixture::Exists(const std::string& fileName) const { return std::filesystem::exists(folder / fileName); }

// The pipeline keeps pointers into this fixture through the prompt and the two callbacks, so the
// fixture must outlive it.
std::unique_ptr<ComputationPipeline> PlanFixture::MakePipeline(std::shared_ptr<SolverPort> solvers) {
  PipelineHost services;
  services.prompt = &prompt;
  services.busyNotice = [this](const std::string&, const std::string&) -> std::unique_ptr<BusyNotice> {
    return std::make_unique<CountingNotice>(notices);
  };
  services.startFolder = startFolder.string();
  services.solvers = std::move(solvers);
  services.redraw = [this] { ++redraws; };
  return std::make_unique<ComputationPipeline>(doc, tools, std::move(services));
}
