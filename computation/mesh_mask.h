#pragma once

#include <vector>

#include "computation/local_frame.h"

class CVORN_WINDoc;

// One flag per node of the computation mesh: set for a node that lies in a
// water area and in no island.
class MeshMask {
 public:
  MeshMask(const CVORN_WINDoc& doc, const LocalFrame& frame);

  int Columns() const { return m_columns; }
  int Rows() const { return m_rows; }
  bool IsWet(int i, int j) const { return m_flags[Index(i, j)] != 0; }
  const CPointD& Node(int i, int j) const { return m_nodes[Index(i, j)]; }

 private:
  std::size_t Index(int i, int j) const {
    return static_cast<std::size_t>(i) * static_cast<std::size_t>(m_rows) + static_cast<std::size_t>(j);
  }

  int m_columns;
  int m_rows;
  std::vector<char> m_flags;
  std::vector<CPointD> m_nodes;
};
