// A libFuzzer binary of one target (FUZZ_TARGET names it).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "tests/fuzz/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A static local is initialised once, on the first input, so later inputs skip the table search
  // and go straight to the entry whose name equals FUZZ_TARGET.
  static const auto entry = [] {
    for (const fuzz::Target& t : fuzz::fuzz_target_table()) {
      if (std::strcmp(t.name, FUZZ_TARGET) == 0) return t.entry;
    }
    return static_cast<int (*)(std::string_view)>(nullptr);
  }();
  return entry(std::string_view(reinterpret_cast<const char*>(data), size));
}
