/*
 * Gives each test its own folders on disk and turns the fake solver's log back into data. The
 * constructor builds the folders from the running test's name and writes an idle CALC.DAT. The
 * write methods then put case files and solver instructions there, and calls() reads the log once
 * the solver has run.
 */
#include "batch_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

void write_bytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

}  // namespace

std::string read_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "-";
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// current_test_info() is null outside a running test, so a BatchFolder has to be created inside
// one. Parameterized names contain '/', which adds folder levels that create_directories makes as
// well.
BatchFolder::BatchFolder() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const fs::path root = fs::path(TEST_OUTPUT_DIR) / "batch" /
                        (std::string(info->test_suite_name()) + "." + info->name());
  // A second BatchFolder in the same test gets the same path and wipes what the first one wrote.
  fs::remove_all(root);
  fs::create_directories(root / "sys");
  fs::create_directories(root / "data");
  sys = (root / "sys").string();
  data = (root / "data").string() + "/";
  write_calc("0\r\n");
}

std::string BatchFolder::write_case(const std::string& name, const std::string& sizes,
                                    int wave_type, const std::string& cal,
                                    const std::string& extension) const {
  const std::string path = data + name + extension;
  write_bytes(path, "\"Title of " + name + "\"\r\n#2\r\n" + sizes + "\r\n" +
                        std::to_string(wave_type) + "\r\n1\r\n4,0\r\n");
  if (!cal.empty()) write_data(name + ".CAL", cal + "\r\n");
  return path;
}

void BatchFolder::write_data(const std::string& file_name, const std::string& bytes) const {
  write_bytes(data + file_name, bytes);
}

void BatchFolder::write_calc(const std::string& bytes) const { write_bytes(sys + "/CALC.DAT", bytes); }

std::vector<std::map<std::string, std::string>> BatchFolder::calls() const {
  std::vector<std::map<std::string, std::string>> out;
  const std::string log = read_text(sys + "/fake_calls.log");
  // No log means that the solver was not called, which gives an empty list.
  if (log == "-") return out;
  std::istringstream lines(log);
  std::string line;
  while (std::getline(lines, line)) {
    std::map<std::string, std::string> fields;
    std::istringstream parts(line);
    std::string part;
    while (std::getline(parts, part, '|')) {
      // The cut is at the first '=', so "sizes=1,10" gives key "sizes", and a value may itself
      // contain '='.
      const auto eq = part.find('=');
      if (eq != std::string::npos) fields[part.substr(0, eq)] = part.substr(eq + 1);
    }
    out.push_back(fields);
  }
  return out;
}
