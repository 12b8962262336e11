#pragma once

#include <cstddef>
#include <vector>

#include "platform/dialog_model.h"

namespace platform {

// A dialog's layout table read as the renderer shows it: the cells before
// the first group, each group box with the cells it holds (those on its
// heading's row to its right, and the rows below it up to the next group or
// the buttons), and the cells from the first row of buttons on. A tall
// dialog shows its boxes in two columns, so that it fits a small screen.
struct DialogSections {
  struct Box {
    std::size_t group = 0;           // the group's cell
    std::vector<std::size_t> cells;  // the cells inside, rows counted from the group's row
  };
  std::vector<std::size_t> leading;
  std::vector<Box> boxes;
  std::vector<std::size_t> trailing;
  // The boxes from this one on form the right-hand column (boxes.size():
  // one column).
  std::size_t right_column = 0;
};

// Indexes are those of `layout` (and of the fields, in the same order).
DialogSections split_into_sections(const std::vector<Field>& fields, const std::vector<LayoutCell>& layout);

}  // namespace platform
