#pragma once

#include <array>
#include <string>

// What a case file (".ctd") tells the batch runner.
enum class CaseFileStatus {
  Ok,
  CannotOpen,   // the file cannot be opened
  OldVersion,   // line 2 missing or not beginning with '#'
  OtherModel,   // line 2 is "#1": written for the other model
  BadSizes,     // one of the five sizes is negative
};

struct CaseFileContent {
  CaseFileStatus status = CaseFileStatus::CannotOpen;
  std::string title;               // line 1 without its quotes, CP932 bytes
  std::array<int, 5> sizes{};      // line 3: NG, NB, maxB, maxF, maxI
  int wave_type = 0;               // line 4: 0 regular, else irregular
};

// Reads lines 1 to 4 of a case file. Lines end with CR LF or LF and have no
// length limit; numbers that are missing stay 0.
CaseFileContent read_case_file(const std::string& path);

// The model mark test of line 2 alone.
CaseFileStatus check_model_mark(const std::string& mark_line);
