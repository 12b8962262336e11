/*
 * Checks the bundled sample plan in two ways: the file must open and store back to the same bytes
 * as a plan built in memory, and the points of the opened plan must land inside the drawing frame
 * on paper. A scripted prompt answers messages in both tests, and its report explains a failed
 * open. On request, the first test rewrites the file before comparing it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "display/plot_writer_geometry.h"
#include "model/change/vorn_windoc.h"
#include "platform/files.h"
#include "platform/headless/scripted_prompt.h"
#include "tests/app/core/sample_plan.h"

namespace {

const std::filesystem::path kSample = std::filesystem::path(TEST_DATA_DIR) / "../../samples/harbour.kvx";

TEST(SamplePlan, BundledFileIsWhatTheBuilderMakes) {
  platform::ScriptedPrompt prompt;
  CVORN_WINDoc built(&prompt);
  build_sample_harbour(built);
  // KESTROW_WRITE_SAMPLE=1 writes the bundled file anew.
  if (const char* write = std::getenv("KESTROW_WRITE_SAMPLE"); write && std::string(write) == "1") {
    ASSERT_TRUE(built.OnSaveDocument(kSample.lexically_normal().string()));
  }
  CVORN_WINDoc opened(&prompt);
  ASSERT_TRUE(opened.OnOpenDocument(kSample.lexically_normal().string())) << prompt.report();
  // Comparing the stored bytes covers whatever the plan stores at once, so a change to the builder
  // fails here until the file is written anew.
  EXPECT_EQ(opened.StoreKvxBytes(), built.StoreKvxBytes());
  EXPECT_EQ(opened.m_Block.GetCount(), 5);
  EXPECT_TRUE(prompt.ok()) << prompt.report();
}

// The first print of the sample shows the harbour: the plot takes the
// plan's points to paper through the drawing frame, and they fall inside
// it, the computation area too.
TEST(SamplePlan, TheDrawingFrameHoldsTheHarbourOnPaper) {
  platform::ScriptedPrompt prompt;
  CVORN_WINDoc doc(&prompt);
  ASSERT_TRUE(doc.OnOpenDocument(kSample.lexically_normal().string())) << prompt.report();
  const PlotFrame frame(doc.m_Inf);
  int points = 0, inside = 0;
  for (int p = 0; p < doc.m_Sokuten.GetMaxCount(); ++p) {
    if (!doc.m_Sokuten.InUse(p)) continue;
    ++points;
    if (frame.OnPaperStrictly(frame.ToPaper(doc.m_Sokuten.GetZokusei(p).GetPoint()))) ++inside;
  }
  // With no point in use, both counters would be 0 and the next check would pass on nothing.
  ASSERT_GT(points, 0);
  EXPECT_EQ(inside, points);
  const CPointD origin = doc.m_CalArea.GetPoint();
  const double pitch = doc.m_CalArea.GetMeshPitch();
  const CPointD far{origin.x + pitch * doc.m_CalArea.GetMeshCountX(), origin.y + pitch * doc.m_CalArea.GetMeshCountY()};
  EXPECT_TRUE(frame.OnPaperStrictly(frame.ToPaper(origin)));
  EXPECT_TRUE(frame.OnPaperStrictly(frame.ToPaper(far)));
  EXPECT_TRUE(prompt.ok()) << prompt.report();
}

}  // namespace
