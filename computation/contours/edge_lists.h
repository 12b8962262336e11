#pragma once

// The two edge lists of the triangulation sweep: the active list of the
// edges near the current cell and the holding list of all others, indexed
// by edge cell so that a re-partition touches only the edges that move.
//
// An edge leaves a list the way the sweep always removed them: the freed
// places are filled, lowest first, with the last edges of the list that
// stay, and the leaving edges go in the order that walk meets them.

#include <unordered_map>
#include <vector>

#include "computation/contours/triangulation_parts.h"

class EdgeLists {
 public:
  EdgeLists(EdgeStore& store, std::vector<int> holding);

  const std::vector<int>& Active() const { return active_; }
  // Appends a new edge to the active list.
  void AddActive(int edge) { active_.push_back(edge); }
  // Removes the edges at the given active places.
  void RemoveActive(std::vector<int> places);
  // Moves to the holding list every active edge whose cell lies outside the
  // box, then to the active list every holding edge whose cell lies in it.
  void Repartition(int x0, int x1, int y0, int y1);
  // The holding list followed by the active list.
  std::vector<int> Collect() &&;

 private:
  static long long Key(int cell_x, int cell_y);
  long long KeyOf(int edge) const;
  void Mark(int edge, bool leaving);
  void IndexHolding(int edge, int place);
  void UnindexHolding(int edge);
  // Takes the edges at the sorted places out of `list`; `moved` learns the
  // new place of every edge that fills a freed one.
  template <class Moved>
  void Remove(std::vector<int>& list, const std::vector<int>& places, std::vector<int>& departed, Moved moved);

  EdgeStore& store_;
  std::vector<int> active_;
  std::vector<int> holding_;
  std::vector<int> holding_place_;  // edge -> place in holding, -1 none
  std::vector<int> bucket_slot_;    // edge -> place in its bucket
  std::vector<char> leaving_;
  std::unordered_map<long long, std::vector<int>> buckets_;
};
