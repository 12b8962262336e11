/*
 * Loads the nodes chosen by the mask, row by row, and then the centres into the result grid, and
 * sets the colour range.
 */
#include "tests/display/mesh_fixture.h"

void fill_nine_nodes(CVORN_WINDoc& doc, int mask, const std::vector<GridValue>& centres) {
  std::vector<GridValue> mesh;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      if (mask & (1 << (3 * row + col))) mesh.push_back({CPointD(col, row), 3.0 * row + col, row, col});
  fill_result_grid(doc, 3, 1.0, mesh, centres);
  doc.m_ContPara.SetClrR1(0, 0.0);
  doc.m_ContPara.SetClrR2(0, 8.0);
}
