/*
 * Collects the points of a CSV text in a draft and commits the draft to the document in one step
 * at the end. The file command reads the bytes, asks for the axes and passes both on, all inside
 * the memory guard.
 */
#include "editing/imports/csv_import.h"

#include <optional>
#include <utility>

#include "editing/imports/import_file_bytes.h"
#include "editing/imports/import_memory_guard.h"
#include "editing/imports/import_numbers.h"
#include "editing/imports/plan_import_commit.h"
#include "model/change/vorn_windoc.h"
#include "model/geometry/point.h"
#include "platform/text.h"

namespace {

// The point of one line in plan axes, or nothing for a line that holds no
// coordinate pair.
std::optional<CPointD> csv_point(std::string_view line, int axes) {
  const std::size_t comma = line.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  double first = 0.0;
  double second = 0.0;
  // Only the start of each field counts, so further columns are ignored: "1.5,2.5,9" gives 1.5 and
  // 2.5.
  if (!read_leading_number(line.substr(0, comma), first) || !read_leading_number(line.substr(comma + 1), second)) {
    return std::nullopt;
  }
  // A survey line "10,20" becomes x 20, y 10.
  if (axes == zahyou_jiku::kSurvey) std::swap(first, second);
  return rounded_plan_point(first, second);
}

}  // namespace

ImportResult import_csv_text(const DocumentDoor& door, std::string_view text, int axes, platform::Prompt& prompt) {
  PlanDraft draft(door.document(), prompt);
  platform::LineCursor lines(text);
  std::string_view line;
  while (lines.next(line)) {
    const std::optional<CPointD> p = csv_point(line, axes);
    if (p) draft.VertexPoint(p->x, p->y);
    // Leaves before CommitTo, so the points already drafted never reach the document.
    if (draft.Spoiled()) return {ImportOutcome::Refused, 0, 0};
  }
  draft.m_Inf.m_nAxis = 0;
  ImportResult result{ImportOutcome::Applied, draft.PointsAdded(), 0, draft.VerticesTaken()};
  draft.CommitTo(door);
  return result;
}

ImportResult import_csv_file(const DocumentDoor& door, const std::string& path, platform::Prompt& prompt,
                           platform::DialogRunner& dialogs) {
  return run_within_memory(prompt, kCsvCaption, [&]() -> ImportResult {
    const std::optional<std::string> bytes = read_import_file(path, prompt, kCsvCaption);
    if (!bytes) return {ImportOutcome::Refused, 0, 0};
    zahyou_jiku dialog(prompt);
    dialog.Preset(zahyou_jiku::kMathematical);
    // OK without a radio chosen counts as Cancel, so the import below gets one of the two known
    // axes.
    if (!dialogs.run(dialog) || !dialog.HasChoice()) return {ImportOutcome::Cancelled, 0, 0};
    return import_csv_text(door, *bytes, dialog.m_nAxes, prompt);
  });
}
