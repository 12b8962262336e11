// Test tool: runs one solver library on one computation data file.
//
//   solver_run LIBRARY.so DATA.cal [--batch] [--start FOLDER]
//
// Builds the argument block from the file's path (folder, data name) and
// from the file itself (the five counts), loads the library, calls its entry
// point (Pellorn or Sulvane, whichever it exports) with the terminal
// progress host, and exits with the entry point's result.

#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>

#include "platform/files.h"
#include "platform/text.h"
#include "tests/solvers/common/caldata_counts.h"

namespace {

int usage() {
  std::fprintf(stderr, "usage: solver_run LIBRARY.so DATA.cal [--batch] [--start FOLDER]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return usage();
  const std::string library = argv[1];
  const std::filesystem::path data = std::filesystem::absolute(argv[2]);
  int32_t batch = 0;
  std::string start = std::filesystem::current_path().string();
  for (int i = 3; i < argc; ++i) {
    if (std::strcmp(argv[i], "--batch") == 0) {
      batch = 1;
    } else if (std::strcmp(argv[i], "--start") == 0 && i + 1 < argc) {
      start = argv[++i];
    } else {
      return usage();
    }
  }

  void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    std::fprintf(stderr, "solver_run: %s\n", dlerror());
    return 2;
  }
  using Entry = int (*)(D_CalData*);
  auto regular = reinterpret_cast<Entry>(dlsym(handle, "Pellorn"));
  auto irregular = reinterpret_cast<Entry>(dlsym(handle, "Sulvane"));
  const Entry entry = regular ? regular : irregular;
  if (!entry) {
    std::fprintf(stderr, "solver_run: %s exports neither Pellorn nor Sulvane\n", library.c_str());
    return 2;
  }

  try {
    const std::string text = platform::read_file_bytes(data);
    const auto counts = solver::testing::count_caldata(
        text, regular ? solver::WaveRecords::regular : solver::WaveRecords::irregular);
    // The block carries Shift-JIS texts; the folder keeps its trailing '/'.
    const std::string folder = platform::utf8_to_cp932(data.parent_path().string() + "/");
    const std::string name = platform::utf8_to_cp932(data.stem().string());
    const std::string start_cp932 = platform::utf8_to_cp932(start);
    D_CalData block = solver::testing::make_block(folder, name, start_cp932, counts, batch);
    const int result = entry(&block);
    std::printf("%d\n", result);
    return result;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "solver_run: %s\n", e.what());
    return 2;
  }
}
