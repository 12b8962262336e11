/*
 * Checks how read_calc_status turns the content of CALC.DAT into a kind and the name of the
 * running case. Each test writes the raw bytes into a fresh start folder and reads them back.
 */
#include <gtest/gtest.h>

#include "batch/calc_status.h"
#include "batch_fixture.h"

namespace {

TEST(CalcStatus, ReadsIdleBusyAndUnreadableFiles) {
  struct Row {
    const char* bytes;
    CalcStatus::Kind kind;
    const char* name;
  };
  const std::string long_name(300, 'n');
  // The name ends at the first blank, so "name with blanks" gives "name". A "1" without a name is
  // still busy, while an empty file is unreadable and not idle.
  for (const Row& row : {Row{"0\r\n", CalcStatus::Idle, ""},
                         Row{"  0", CalcStatus::Idle, ""},
                         Row{"1\r\nharbour\r\n", CalcStatus::Busy, "harbour"},
                         Row{"1\nname with blanks\n", CalcStatus::Busy, "name"},
                         Row{"1\r\n", CalcStatus::Busy, ""},
                         Row{"", CalcStatus::Unreadable, ""},
                         Row{"busy\r\n", CalcStatus::Unreadable, ""}}) {
    const BatchFolder folder;
    folder.write_calc(row.bytes);
    const CalcStatus status = read_calc_status(folder.sys);
    EXPECT_EQ(status.kind, row.kind) << row.bytes;
    EXPECT_EQ(status.running_name, row.name) << row.bytes;
  }
}

// Of 300 bytes the first 255 remain; the longer name is cut, not refused.
TEST(CalcStatus, KeepsAtMost255BytesOfTheName) {
  const BatchFolder folder;
  folder.write_calc("1\r\n" + std::string(300, 'n') + "\r\n");
  EXPECT_EQ(read_calc_status(folder.sys).running_name, std::string(255, 'n'));
}

TEST(CalcStatus, MissingFileAndAnyLetterCase) {
  const BatchFolder folder;
  // The upper-case file has to go first, or the lower-case one would not be the file that is
  // found.
  std::remove((folder.sys + "/CALC.DAT").c_str());
  EXPECT_EQ(read_calc_status(folder.sys).kind, CalcStatus::Missing);
  std::FILE* f = std::fopen((folder.sys + "/calc.dat").c_str(), "wb");
  std::fputs("0\r\n", f);
  std::fclose(f);
  EXPECT_EQ(read_calc_status(folder.sys).kind, CalcStatus::Idle);
}

}  // namespace
