// Every tool family and command that runs a dialog is given the runner it
// runs it through: none can be set up without one, so no dialog is ever
// cancelled for want of a runner.
#include <cstddef>
#include <type_traits>

#include "app/core/view_commands_conditions.h"
#include "app/core/view_commands_results.h"
#include "app/core/view_tool_families.h"
#include "editing/imports/import_commands.h"
#include "editing/tools/block_tool.h"
#include "editing/tools/line_tool.h"
#include "editing/tools/point_tools.h"

namespace {

static_assert(!std::is_default_constructible_v<ToolServices>);
static_assert(!std::is_default_constructible_v<ConditionCommandHost>);
static_assert(!std::is_default_constructible_v<ViewResultHost>);
static_assert(!std::is_default_constructible_v<ImportCommandHost>);
static_assert(!std::is_constructible_v<PointTools, ToolHost&, std::nullptr_t>);
static_assert(!std::is_constructible_v<LineTool, ToolHost&, std::nullptr_t>);
static_assert(!std::is_constructible_v<BlockTool, ToolHost&, std::nullptr_t>);

}  // namespace
