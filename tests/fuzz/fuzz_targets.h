#pragma once

// The fuzz targets: one entry per reader of a file a user can be handed
// or of what a device sends.
// Each takes the whole file as bytes, does with it what the program does,
// checks what must hold afterwards (Expect) and returns 0. The libFuzzer
// binaries and the suite's corpus replay call the same entries.

#include <string_view>
#include <vector>

namespace fuzz {

int fuzz_kvx(std::string_view bytes);       // document: open, fit, paint, dialogs, save, reopen
int fuzz_kvx_print(std::string_view bytes);  // document: open, plot file, replay
int fuzz_qvd(std::string_view bytes);       // companion of a fixed plan: open, rebuild, save, reopen
int fuzz_cal(std::string_view bytes);       // computation data, read by the solvers
int fuzz_ctd(std::string_view bytes);       // case file, read by the result import and the batch runner
int fuzz_dxf(std::string_view bytes);       // DXF import into a fixed plan
int fuzz_csv(std::string_view bytes);       // CSV import into a fixed plan
int fuzz_jkn(std::string_view bytes);       // .jkn import into a fixed plan
int fuzz_plot(std::string_view bytes);      // plot file: read and replay on screen and paper
int fuzz_zumenini(std::string_view bytes);  // drawing defaults: read, then a new document saves and reopens
int fuzz_sysver(std::string_view bytes);    // version file of the start folder
int fuzz_digitiser(std::string_view bytes);  // digitiser records: framed, parsed, put on a sheet
int fuzz_two_views(std::string_view bytes);  // two windows and a reading edit one plan

struct Target {
  const char* name;
  int (*entry)(std::string_view bytes);
};

const std::vector<Target>& fuzz_target_table();

}  // namespace fuzz
