#pragma once

#include <filesystem>

#include <gtest/gtest.h>

// A fresh folder named after the running test under the test output folder.
inline std::filesystem::path fresh_test_folder() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::filesystem::path folder =
      std::filesystem::path(TEST_OUTPUT_DIR) / "app_wiring" / info->test_suite_name() / info->name();
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}
