#pragma once

#include <map>
#include <string>
#include <vector>

// A fresh folder pair for one test: a start folder (with "CALC.DAT" = 0) and
// a data folder for the cases, under the test output folder.
struct BatchFolder {
  BatchFolder();

  std::string sys;   // start folder, no trailing '/'
  std::string data;  // data folder, with a trailing '/'

  // Writes a case file (CR LF lines) and, unless `cal` is empty, the
  // instructions for the fake solver (name.CAL). Returns the case path.
  std::string write_case(const std::string& name, const std::string& sizes = "1,10,10,4,0",
                         int wave_type = 0, const std::string& cal = "mode=normal",
                         const std::string& extension = ".ctd") const;

  // Writes a file in the data folder.
  void write_data(const std::string& file_name, const std::string& bytes) const;
  void write_calc(const std::string& bytes) const;

  // The fake solver's calls, one map of its fields per call.
  std::vector<std::map<std::string, std::string>> calls() const;
};

// Reads a whole file ("-" when it cannot be read).
std::string read_text(const std::string& path);
