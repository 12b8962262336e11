#include "solvers/common/numerics/dense_lu/column_panel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

#include "solvers/common/numerics/dense_lu/pivot_rule.h"
#include "solvers/common/numerics/dense_lu/reference_lu.h"
#include "tests/solvers/common/numerics/dense_lu/dense_systems.h"

namespace solver::testing {
namespace {

// A square system as a panel of all its columns, column by column.
struct Panel {
  explicit Panel(const Dense& a) : values(a.n * a.n) {
    copy_into_panel(a.a.data(), a.n, 0, a.n, 0, view(a.n));
  }
  PanelColumns view(std::size_t n) { return {values.data(), n, n, n}; }
  std::vector<cfloat> values;
};

std::vector<float> row_scales(const Dense& a) {
  Dense copy = a;
  std::vector<float> scale(a.n);
  for (std::size_t i = 0; i < a.n; ++i) scale[i] = pivot_rule::row_scale(copy.view(), i);
  return scale;
}

// The reference's pivots and upper triangle (exchanged in both forms from
// the current column on) against the panel's; sizes across several base
// cases and vector widths, not multiples of either.
TEST(ColumnPanel, EliminatesAsTheSequentialElimination) {
  for (const std::size_t n : {std::size_t{5}, std::size_t{8}, std::size_t{37}, std::size_t{70}}) {
    SCOPED_TRACE(n);
    const Dense a = shuffled_system(n, 3);
    Dense reference = a;
    std::vector<std::size_t> reference_pivot(n);
    NullProgress quiet;
    ASSERT_EQ(reference_factorise(reference.view(), reference_pivot, quiet).status, kSolveOk);

    Panel panel(a);
    const std::vector<float> scale = row_scales(a);
    std::vector<std::size_t> pivot(n);
    ASSERT_EQ(factorise_panel(panel.view(n), scale, pivot, n - 1), n - 1);
    pivot[n - 1] = n - 1;
    EXPECT_EQ(pivot, reference_pivot);
    Dense back(n);
    copy_from_panel(panel.view(n), back.a.data(), n, 0, n, 0);
    double largest = 0.0;
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = i; j < n; ++j)
        largest = std::max<double>(largest, std::abs(back(i, j) - reference(i, j)) / std::abs(reference(i, i)));
    EXPECT_LT(largest, 1e-5);
  }
}

// Equal largest values in rows of different vector lanes and steps: the
// latest row is chosen; NaN never is; a column of NaN keeps its own row and
// fails; a pivot below the threshold fails at its step.
TEST(ColumnPanel, PivotRuleAtTiesNaNAndSmallPivots) {
  const std::size_t rows = 40, width = 8;
  const auto panel_with = [&](auto fill) {
    std::vector<cfloat> values(rows * width);
    for (std::size_t i = 0; i < rows; ++i)
      for (std::size_t j = 0; j < width; ++j) values[j * rows + i] = {0.01f * static_cast<float>((i * 7 + j * 3) % 11), 0.0f};
    fill(values);
    return values;
  };
  const std::vector<float> scale(rows, 1.0f);
  std::vector<std::size_t> pivot(width);
  {
    std::vector<cfloat> v = panel_with([&](std::vector<cfloat>& p) {
      for (const std::size_t i : {5, 13, 22}) p[i] = {3.0f, 4.0f};  // modulus 5
      p[17] = {0.0f, 5.0f};
      p[35] = {std::nanf(""), 1.0f};
    });
    EXPECT_EQ(factorise_panel({v.data(), rows, width, rows}, scale, pivot, width), width);
    EXPECT_EQ(pivot[0], 22u);
  }
  {
    std::vector<cfloat> v = panel_with([&](std::vector<cfloat>& p) {
      for (std::size_t i = 0; i < rows; ++i) p[2 * rows + i] = {std::nanf(""), std::nanf("")};
    });
    EXPECT_EQ(factorise_panel({v.data(), rows, width, rows}, scale, pivot, width), 2u);
    EXPECT_EQ(pivot[2], 2u);
  }
  {
    std::vector<cfloat> v = panel_with([&](std::vector<cfloat>& p) {
      for (std::size_t i = 0; i < rows; ++i) p[i] = {i == 30 ? 5e-8f : 0.0f, 0.0f};
    });
    EXPECT_EQ(factorise_panel({v.data(), rows, width, rows}, scale, pivot, width), 0u);
    EXPECT_EQ(pivot[0], 30u);
  }
}

}  // namespace
}  // namespace solver::testing
