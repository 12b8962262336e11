/*
 * Edges move between the active and the holding list by their places in them, and the holding list
 * is also indexed by square buckets of cells. Repartition first sends active edges outside the box
 * to holding, then uses the buckets to find the holding edges to bring back. Remove takes edges
 * out of a list but leaves the bucket index alone, so its caller must unindex edges that leave
 * holding. The bucket is recomputed from the edge's cell, which therefore must not change while
 * the edge is held.
 */
#include "computation/contours/edge_lists.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kBucket = 5;

// Rounds down for negative v too, given a positive d: -1 and -5 give -1, and -6 gives -2. Plain
// division would put cells -4 to 4 together in bucket 0.
int floor_div(int v, int d) { return v >= 0 ? v / d : -((-v + d - 1) / d); }

}  // namespace

EdgeLists::EdgeLists(EdgeStore& store, std::vector<int> holding) : store_(store), holding_(std::move(holding)) {
  for (std::size_t place = 0; place < holding_.size(); ++place) IndexHolding(holding_[place], static_cast<int>(place));
}

long long EdgeLists::Key(int cell_x, int cell_y) {
  // The x bucket fills the high 32 bits; y goes through unsigned int so that a negative value does
  // not spread its sign into them.
  return (static_cast<long long>(floor_div(cell_x, kBucket)) << 32) ^
         static_cast<long long>(static_cast<unsigned int>(floor_div(cell_y, kBucket)));
}

long long EdgeLists::KeyOf(int edge) const {
  const CTriLineZokusei& e = store_.edges[static_cast<std::size_t>(edge)];
  return Key(e.m_nIndexX, e.m_nIndexY);
}

void EdgeLists::Mark(int edge, bool leaving) {
  leaving_[static_cast<std::size_t>(edge)] = leaving ? 1 : 0;
}

void EdgeLists::IndexHolding(int edge, int place) {
  const std::size_t e = static_cast<std::size_t>(edge);
  if (e >= holding_place_.size()) {
    holding_place_.resize(store_.edges.size(), -1);
    bucket_slot_.resize(store_.edges.size(), -1);
  }
  holding_place_[e] = place;
  std::vector<int>& bucket = buckets_[KeyOf(edge)];
  bucket_slot_[e] = static_cast<int>(bucket.size());
  bucket.push_back(edge);
}

// The bucket's last edge takes the freed slot, so no search is needed but the bucket's order
// changes.
void EdgeLists::UnindexHolding(int edge) {
  std::vector<int>& bucket = buckets_[KeyOf(edge)];
  const int slot = bucket_slot_[static_cast<std::size_t>(edge)];
  const int last = bucket.back();
  bucket[static_cast<std::size_t>(slot)] = last;
  bucket_slot_[static_cast<std::size_t>(last)] = slot;
  bucket.pop_back();
  holding_place_[static_cast<std::size_t>(edge)] = -1;
}

template <class Moved>
void EdgeLists::Remove(std::vector<int>& list, const std::vector<int>& places, std::vector<int>& departed,
                       Moved moved) {
  if (leaving_.size() < store_.edges.size()) leaving_.resize(store_.edges.size(), 0);
  for (int p : places) Mark(list[static_cast<std::size_t>(p)], true);
  std::size_t n = list.size();
  for (int place : places) {
    const std::size_t p = static_cast<std::size_t>(place);
    // The inner loop has already taken the remaining places from the tail. For list 10, 11, 12,
    // 13, 14 and places 1 and 4, place 1 removes 11 and then 14, and 13 fills the gap; the list is
    // 10, 13, 12 and place 4 is past its end.
    if (p >= n) break;
    departed.push_back(list[p]);
    --n;
    while (n > p && leaving_[static_cast<std::size_t>(list[n])]) {
      departed.push_back(list[n]);
      --n;
    }
    if (n > p) {
      list[p] = list[n];
      moved(list[p], place);
    }
  }
  list.resize(n);
  for (int edge : departed) Mark(edge, false);
}

void EdgeLists::RemoveActive(std::vector<int> places) {
  std::sort(places.begin(), places.end());
  std::vector<int> gone;
  Remove(active_, places, gone, [](int, int) {});
}

void EdgeLists::Repartition(int x0, int x1, int y0, int y1) {
  auto inside = [&](int edge) {
    const CTriLineZokusei& e = store_.edges[static_cast<std::size_t>(edge)];
    return e.m_nIndexX >= x0 && e.m_nIndexX <= x1 && e.m_nIndexY >= y0 && e.m_nIndexY <= y1;
  };
  std::vector<int> places;
  for (std::size_t i = 0; i < active_.size(); ++i) {
    if (!inside(active_[i])) places.push_back(static_cast<int>(i));
  }
  std::vector<int> departed;
  Remove(active_, places, departed, [](int, int) {});
  for (int edge : departed) {
    IndexHolding(edge, static_cast<int>(holding_.size()));
    holding_.push_back(edge);
  }

  places.clear();
  for (int bx = floor_div(x0, kBucket); bx <= floor_div(x1, kBucket); ++bx) {
    for (int by = floor_div(y0, kBucket); by <= floor_div(y1, kBucket); ++by) {
      const auto found = buckets_.find(Key(bx * kBucket, by * kBucket));
      if (found == buckets_.end()) continue;
      for (int edge : found->second) {
        // Buckets at the rim of the box also hold cells outside it, so the edge's own cell is
        // tested again.
        if (inside(edge)) places.push_back(holding_place_[static_cast<std::size_t>(edge)]);
      }
    }
  }
  // Remove needs ascending places, and the buckets supply them in no such order.
  std::sort(places.begin(), places.end());
  departed.clear();
  Remove(holding_, places, departed,
         [this](int edge, int place) { holding_place_[static_cast<std::size_t>(edge)] = place; });
  for (int edge : departed) {
    UnindexHolding(edge);
    active_.push_back(edge);
  }
}

std::vector<int> EdgeLists::Collect() && {
  std::vector<int> all = std::move(holding_);
  all.insert(all.end(), active_.begin(), active_.end());
  return all;
}
