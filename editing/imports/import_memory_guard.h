#pragma once

#include <new>

#include "editing/imports/import_result.h"

namespace platform {
class Prompt;
}

// Says "メモリーが不足しています。処理を中断します" with the import's caption
// and gives a refused import.
ImportResult refuse_for_memory(platform::Prompt& prompt, const char* caption);

// Runs an import whole. When memory runs short on the way (std::bad_alloc)
// it says so once (refuse_for_memory) and gives a refused import: the
// document is as it was, since an import changes it only through the one
// commit at its end, which puts back what it wrote when it is left on the
// way. Nothing is allocated before the import runs.
template <class Import>
ImportResult run_within_memory(platform::Prompt& prompt, const char* caption, Import&& import) {
  try {
    return import();
  } catch (const std::bad_alloc&) {
    return refuse_for_memory(prompt, caption);
  }
}
