#pragma once

// The working state of one triangulation run, shared by its phases.

#include <vector>

#include "model/geometry/point.h"
#include "model/results/tri_line.h"

class CDigitalMap;
class WorkProgress;

// The values of the result grid as the triangulation reads them.
struct TriangulationGrid {
  const CDigitalMap& map;
  int values = 0;       // N, all held values
  int meshValues = 0;   // M, the first values lie on mesh nodes
  double maxLength = 0; // ML: longest edge and cell size
  double clearance = 0; // h
  std::vector<int> sortPosition;  // value -> place in the cell sort

  TriangulationGrid(const CDigitalMap& map, double maxLength, double clearance);
  CPointD Point(int v) const;
  // Whole-cell index of a coordinate (multiples of 10).
  int WholeCellX(double x) const;
  int WholeCellY(double y) const;
  // Sort places [lo, hi] of the window of the cell pair (ix, iy).
  void Window(int ix, int iy, int& lo, int& hi) const;
};

// A point grid for the box tests: buckets of one cell size.
class PointBuckets {
 public:
  PointBuckets(const TriangulationGrid& grid, const std::vector<int>& members);
  // Members q with |qx - cx| <= w and |qy - cy| <= w, unordered.
  void Near(CPointD c, double w, std::vector<int>& out) const;

 private:
  int Column(double x) const;
  int Row(double y) const;
  const TriangulationGrid& grid_;
  int columns_ = 1;
  int rows_ = 1;
  std::vector<int> start_;
  std::vector<int> members_;
};

// Box-test passers of `buckets` around c inside the window of (ix, iy), in
// window (sort) order.
void window_candidates(const TriangulationGrid& grid, const PointBuckets& buckets, CPointD c, int ix, int iy,
                      std::vector<int>& out);

// Is k a blocking point of the segment ab?
bool blocks_segment(CPointD a, CPointD b, CPointD k, double clearance);

// All edges made during the run; the lists hold edge numbers.
struct EdgeStore {
  std::vector<CTriLineZokusei> edges;
  int Add(int i, int j, double length, int cellX, int cellY);
};

// Phase 1: the mesh edges into `holding` and the free flag of every value.
void build_mesh_edges(const TriangulationGrid& grid, EdgeStore& store, std::vector<int>& holding,
                    std::vector<char>& free_value);

// Phase 2: the sweep over the cell corners. False when the user stopped it.
// On success `holding` holds the whole edge list in its final order.
bool sweep_boundary_cells(const TriangulationGrid& grid, const std::vector<char>& free_value, EdgeStore& store,
                        std::vector<int>& holding, WorkProgress& progress);
