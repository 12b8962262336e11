/*
 * Checks how the flat field list of a dialog is divided into leading fields, group boxes and
 * trailing buttons, and where the boxes break into a second column. Sections refer to fields by
 * their index in the list, so the tests keep the indices that Table::add returns and compare with
 * those.
 */
#include "platform/dialog_sections.h"

#include <gtest/gtest.h>

namespace {

using platform::Field;
using platform::FieldKind;
using platform::LayoutCell;

// Two parallel lists: entry i of the layout places entry i of the fields. add copies the id from
// the field into the cell, so the 0 given as first cell member in the tests is overwritten.
struct Table {
  std::vector<Field> fields;
  std::vector<LayoutCell> layout;
  std::size_t add(Field f, LayoutCell cell) {
    cell.id = f.id;
    fields.push_back(std::move(f));
    layout.push_back(cell);
    return fields.size() - 1;
  }
};

TEST(DialogSections, GroupsHoldTheirRowsUpToTheNextGroupOrTheButtons) {
  Table t;
  // This field comes before the first group, so it belongs to no box.
  const std::size_t title = t.add(Field::edit(1, ""), {0, 0, 0});
  const std::size_t kind = t.add(Field::of(2, FieldKind::Group, "計算方法"), {0, 1, 0});
  const std::size_t regular = t.add(Field::radio(3, "規則波", 1), {0, 1, 1});
  const std::size_t common = t.add(Field::of(4, FieldKind::Group, "共通条件"), {0, 2, 0});
  const std::size_t label = t.add(Field::label(5, "入射波高値（ｍ）"), {0, 3, 0});
  const std::size_t height = t.add(Field::edit(6, ""), {0, 3, 1});
  const std::size_t ok = t.add(Field::button(platform::kIdOk, "OK"), {0, 4, 2});
  const platform::DialogSections s = platform::split_into_sections(t.fields, t.layout);
  EXPECT_EQ(s.leading, std::vector<std::size_t>{title});
  ASSERT_EQ(s.boxes.size(), 2u);
  EXPECT_EQ(s.boxes[0].group, kind);
  EXPECT_EQ(s.boxes[0].cells, std::vector<std::size_t>{regular});
  EXPECT_EQ(s.boxes[1].group, common);
  EXPECT_EQ(s.boxes[1].cells, (std::vector<std::size_t>{label, height}));
  EXPECT_EQ(s.trailing, std::vector<std::size_t>{ok});
  // right_column is the index of the first box in the second column. Here it equals the number of
  // boxes, which leaves that column empty.
  EXPECT_EQ(s.right_column, 2u);  // short: one column
}

TEST(DialogSections, ATallDialogShowsItsBoxesInTwoBalancedColumns) {
  Table t;
  int row = 0;
  // By the sums below, a box counts 3 rows more than its fields, so the heights are 12, 5, 9 and
  // 6. A break before box 2 gives 17 against 15; before box 1 it would be 12 against 20, and
  // before box 3 26 against 6.
  for (int rows : {9, 2, 6, 3}) {
    t.add(Field::of(100 + row, FieldKind::Group, "box"), {0, row, 0});
    ++row;
    // The row keeps counting across boxes, which also keeps the ids different.
    for (int r = 0; r < rows; ++r, ++row) t.add(Field::edit(200 + row, ""), {0, row, 0});
  }
  const platform::DialogSections s = platform::split_into_sections(t.fields, t.layout);
  ASSERT_EQ(s.boxes.size(), 4u);
  EXPECT_EQ(s.right_column, 2u);  // 12 + 5 rows against 9 + 6
}

}  // namespace
