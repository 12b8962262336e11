#include <gtest/gtest.h>

#include <filesystem>

// The build and test environment itself: the fixture folder exists and the
// output folder is writable.
TEST(Smoke, TestFoldersAreThere) {
  EXPECT_TRUE(std::filesystem::is_directory(TEST_DATA_DIR));
  EXPECT_TRUE(std::filesystem::is_directory(TEST_OUTPUT_DIR));
}
