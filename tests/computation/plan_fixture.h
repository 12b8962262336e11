#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "computation/computation_pipeline.h"
#include "model/change/vorn_windoc.h"
#include "platform/headless/scripted_prompt.h"
#include "solvers/client/solver_port.h"

class RunningSolverStandIn;

// A fresh folder for one test under the test output folder.
std::filesystem::path fresh_folder(const std::string& name);

// The running test's name, fit for a folder name ("Suite_Name_3").
std::string current_test_name();

// Adds a closed block ring of the given corners to the document: points,
// lines (with `lineFlag` and the line types in `types`, one per side) and
// the block. Returns the block number.
struct RingSpec {
  std::vector<CPointD> corners;
  std::vector<int> types;      // line type of each side (empty: all 0)
  std::vector<int> lineFlags;  // line flag of each side
  std::vector<int> shapes;     // LineShape of each side (empty: all 0)
  int blockFlag = 3;
  int order = 1;
  double ground = 0.0;
};

// The plan of the golden files: a water area of 100 m by 60 m with a land
// line along its lower side and closing lines on the others, a 20 m square
// island inside, one incidence order; computation area 5 by 3 nodes of 20 m
// from (0, 0); regular waves of 9 s at a depth of 10 m, division ratio 2.
class PlanFixture {
 public:
  explicit PlanFixture(const std::string& testName);

  // The golden plan at screen rotation 0.
  void BuildGoldenPlan();
  // The plan of the import tests, in the golden plan's computation area
  // and conditions: two zones, each a water area of 30 m by 10 m or 20 m
  // over two mesh nodes with one land line short enough for one element
  // (two element centres); the first zone's upper water area (incidence
  // order 1, nodes (0, 1) and (1, 1)) meets the second's (order 2, nodes
  // (0, 0) and (1, 0)) along a depth line at y = 5.
  void BuildTwoZonePlan();
  // Writes the computation data (".cal" and ".ctd") as "連続計算用データ作成"
  // makes them from the document as it is now (the document must have a
  // path).
  void WriteComputationData();
  // A plan element by element.
  int AddPoint(double x, double y);
  int AddLine(int p1, int p2, int type, int flag, int shape = 0);
  int AddBlock(const std::vector<int>& points, const std::vector<int>& lines, int flag, int order, double ground,
               CPointD reference);
  int AddRing(const RingSpec& spec);
  void SetArea(CPointD origin, double pitch, int columns, int rows);
  void SetRegularWaves(double height, double period, double direction);

  // Saves the document under folder/plan.kvx, so that it has a path.
  void SaveAs(const std::string& fileName = "plan.kvx");
  // Writes "CALC.DAT" into the start folder.
  void WriteCalcDat(const std::string& content);
  // Lets a solver stand-in in another process run the computation `name`
  // from the start folder, until the fixture ends.
  void RunSolverElsewhere(const std::string& name);

  std::string Read(const std::string& fileName) const;
  bool Exists(const std::string& fileName) const;
  std::filesystem::path Path(const std::string& fileName) const { return folder / fileName; }

  // A pipeline over the fixture's document, prompt and folders.
  std::unique_ptr<ComputationPipeline> MakePipeline(std::shared_ptr<SolverPort> solvers = nullptr);

  std::filesystem::path folder;
  std::filesystem::path startFolder;
  platform::ScriptedPrompt prompt;
  CVORN_WINDoc doc{&prompt};
  int toolMode = 0;
  // Keeps the mode the pipeline asks for in toolMode.
  struct ModeRecorder final : ToolModeRequests {
    explicit ModeRecorder(int& mode) : mode(mode) {}
    void enter_tool_mode(int m) override { mode = m; }
    int& mode;
  } tools{toolMode};
  int notices = 0;
  int redraws = 0;
  std::shared_ptr<RunningSolverStandIn> solverElsewhere;
};
