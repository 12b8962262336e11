#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "model/vorn_windoc.h"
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
  EXPECT_EQ(opened.StoreKvxBytes(), built.StoreKvxBytes());
  EXPECT_EQ(opened.m_Block.GetCount(), 5);
  EXPECT_TRUE(prompt.ok()) << prompt.report();
}

}  // namespace
