/*
 * Sorts a dialog's cells into reading order and deals them out in one pass: to the leading part
 * until a group appears, then to the latest group's box, and to the trailing part once a button
 * follows a group. The boxes' heights then decide whether a second column is used and where it
 * starts. The results are indexes, so fields and layout must keep the same order.
 */
#include "platform/dialog_sections.h"

#include <algorithm>
#include <numeric>

namespace platform {
namespace {

// Above this many rows of boxes (a box's heading and frame count as two),
// the boxes are shown in two columns.
constexpr int kTallestSingleColumn = 20;

// The last row counts row spans: a heading on row 4 and a cell on row 6 spanning two rows end at
// row 7, which gives 4 rows plus 2 for heading and frame, 6 in all.
int rows_of(const DialogSections::Box& box, const std::vector<LayoutCell>& layout) {
  int last = layout[box.group].row;
  for (std::size_t c : box.cells) last = std::max(last, layout[c].row + layout[c].row_span - 1);
  return last - layout[box.group].row + 1 + 2;
}

// The split into two columns, in the boxes' order, that makes the taller
// column the shortest.
std::size_t balanced_split(const std::vector<int>& heights) {
  const int total = std::accumulate(heights.begin(), heights.end(), 0);
  std::size_t best = heights.size();
  int best_height = total;
  int left = 0;
  // Box k would open the right column. Heights 5, 9, 10 give a taller column of 19 for k = 1 and
  // 14 for k = 2, so 2 wins. A tie keeps the earlier split, and a single box is never split.
  for (std::size_t k = 1; k < heights.size(); ++k) {
    left += heights[k - 1];
    const int taller = std::max(left, total - left);
    if (taller < best_height) {
      best_height = taller;
      best = k;
    }
  }
  return best;
}

}  // namespace

DialogSections split_into_sections(const std::vector<Field>& fields, const std::vector<LayoutCell>& layout) {
  std::vector<std::size_t> order(std::min(fields.size(), layout.size()));
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return layout[a].row != layout[b].row ? layout[a].row < layout[b].row : layout[a].column < layout[b].column;
  });
  DialogSections sections;
  int buttons_row = -1;
  for (std::size_t k : order) {
    const FieldKind kind = fields[k].kind;
    // A button ahead of the first group does not start the trailing part; it stays among the
    // leading cells.
    if (buttons_row < 0 && kind == FieldKind::Button && !sections.boxes.empty()) buttons_row = layout[k].row;
    if (buttons_row >= 0 && layout[k].row >= buttons_row) {
      sections.trailing.push_back(k);
    } else if (kind == FieldKind::Group) {
      sections.boxes.push_back({k, {}});
    } else if (sections.boxes.empty()) {
      sections.leading.push_back(k);
    } else {
      sections.boxes.back().cells.push_back(k);
    }
  }
  std::vector<int> heights;
  for (const DialogSections::Box& box : sections.boxes) heights.push_back(rows_of(box, layout));
  const int total = std::accumulate(heights.begin(), heights.end(), 0);
  sections.right_column = total > kTallestSingleColumn ? balanced_split(heights) : sections.boxes.size();
  return sections;
}

}  // namespace platform
