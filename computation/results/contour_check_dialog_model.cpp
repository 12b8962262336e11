/*
 * Fills a combo with the distinct values of the visible contour lines and marks the lines of the
 * chosen one. Open collects, sorts and thins the values, then shows the first; a new selection
 * goes through the same ShowSelected. The group is read directly but written only through the mark
 * writer, and cancelling clears the marks again before the redraw.
 */
#include "computation/results/contour_check_dialog_model.h"

#include <cmath>
#include <utility>
#include <vector>

#include "computation/results/dialog_numbers.h"
#include "model/numbers/int_sort.h"
#include "model/numbers/rounding.h"
#include "model/results/cont_group.h"

namespace {

constexpr double kSameValue = 0.0001;

bool on_show(const CContGroup& group, int line) {
  // The last point's flag is not looked at, so a line of fewer than two points never counts as on
  // show.
  for (int j = 0; j + 1 < group.PGetCount(line); ++j) {
    if (group.PGetContPoint(line, j).m_nVisible == 1) return true;
  }
  return false;
}

// Ascending comb sort that leaves values closer than 0.0001 in place.
void sort_values(std::vector<double>& v) {
  const int n = static_cast<int>(v.size());
  int gap = n;
  // Passes go on until the gap is down to 1 and a pass swaps nothing; stopping at gap 1 alone
  // could leave values unsorted.
  for (bool swapped = true; gap > 1 || swapped;) {
    gap = comb_next_gap(gap);
    swapped = false;
    for (int i = 0; i + gap < n; ++i) {
      double& a = v[static_cast<std::size_t>(i)];
      double& b = v[static_cast<std::size_t>(i + gap)];
      if (a >= b && a - b >= kSameValue) {
        std::swap(a, b);
        swapped = true;
      }
    }
  }
}

void clear_marks(CContGroup& group) {
  for (int i = 0; i < group.GetmyCount(); ++i) {
    for (int j = 0; j < group.PGetCount(i); ++j) {
      CContPoint p = group.PGetContPoint(i, j);
      p.m_nDelMark = 0;
      group.PSetContPoint(i, j, p);
    }
  }
}

}  // namespace

CContrCfm::CContrCfm(platform::Prompt& prompt, const CContGroup& group, MarkWriter marks, std::function<void()> redraw)
    : DialogModel(prompt, "高さ確認"), group_(group), marks_(std::move(marks)), redraw_(std::move(redraw)) {
  using platform::Field;
  add(Field::label(kLabelValues, "確認ｺﾝﾀｰ値"), {0, 0, 0});
  add(Field::choice(kValues, platform::FieldKind::Combo, {}, -1), {0, 0, 1});
  add(Field::button(platform::kIdCancel, "閉じる"), {0, 1, 1});
}

bool CContrCfm::Open() {
  std::vector<double> values;
  for (int i = 0; i < group_.GetmyCount(); ++i) {
    if (on_show(group_, i)) values.push_back(group_.PGetZ(i));
  }
  if (values.empty()) return false;
  sort_values(values);
  std::vector<std::string>& items = field(kValues).items;
  items.clear();
  double last = 0.0;
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Compares with the last value listed, not with the neighbour. From 1.5, 1.50005 and 2.0 the
    // second is skipped, leaving two items.
    if (i > 0 && std::fabs(values[i] - last) < kSameValue) continue;
    last = values[i];
    items.push_back(shown_number(last, 2));
  }
  field(kValues).selection = 0;
  ShowSelected();
  changed();
  return true;
}

void CContrCfm::on_selection(int id) {
  if (id == kValues) ShowSelected();
}

void CContrCfm::ShowSelected() {
  const platform::Field& combo = field(kValues);
  if (combo.selection < 0 || combo.selection >= static_cast<int>(combo.items.size())) return;
  // The value is read back from the item's text, so the lines are matched against the two-decimal
  // figure the user sees.
  const double chosen = ymarume(std::stod(combo.items[static_cast<std::size_t>(combo.selection)]), 2);
  int found = -1;
  for (int i = 0; i < group_.GetmyCount() && found < 0; ++i) {
    if (std::fabs(group_.PGetZ(i) - chosen) <= kSameValue && on_show(group_, i)) found = i;
  }
  if (found < 0) {
    prompt().tell("指定数値のｺﾝﾀｰは存在しません。", "コンター指定", platform::Icon::Exclamation);
    return;
  }
  // Old marks are cleared in the same write that sets the new ones, so one call to the writer
  // replaces the marking. Both captures are copies and do not depend on this function's locals.
  marks_([found, chosen](CContGroup& group) {
    clear_marks(group);
    // Nothing before the found line is both visible and of this value. From there on, lines of the
    // value are marked whether visible or not.
    for (int i = found; i < group.GetmyCount(); ++i) {
      if (std::fabs(group.PGetZ(i) - chosen) > kSameValue) continue;
      for (int j = 0; j < group.PGetCount(i); ++j) {
        CContPoint p = group.PGetContPoint(i, j);
        p.m_nDelMark = 1;
        group.PSetContPoint(i, j, p);
      }
    }
  });
  if (redraw_) redraw_();
}

void CContrCfm::ClearMarks() { marks_(clear_marks); }

bool CContrCfm::on_cancel() {
  ClearMarks();
  if (redraw_) redraw_();
  return true;
}
