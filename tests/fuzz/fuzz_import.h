#pragma once

// The imports into a fixed plan: a refused import changes nothing, an
// applied one leaves a plan that saves and reopens.

#include <functional>
#include <string_view>

#include "editing/imports/import_result.h"

class CVORN_WINDoc;
namespace platform {
class Prompt;
}

namespace fuzz {

using Import = std::function<ImportResult(CVORN_WINDoc&, std::string_view, platform::Prompt&)>;

int fuzz_import(std::string_view bytes, const Import& import);

}  // namespace fuzz
