/*
 * Sorts integers, or pairs held in two parallel arrays, in place with one comb sort, and searches
 * sorted pairs by halving. The search relies on the order that sort_xy leaves, as both use the
 * same pair comparison.
 */
#include "model/numbers/int_sort.h"

#include <utility>

namespace {

// Comb sort with the given "out of order" test on indices i < j and swap.
template <typename Greater, typename Swap>
void comb_sort(int count, Greater greater, Swap swap) {
  int gap = count;
  bool swapped = true;
  // The loop ends after a pass with gap 1 that swapped nothing, which proves that all neighbours
  // are in order.
  while (gap > 1 || swapped) {
    gap = comb_next_gap(gap);
    swapped = false;
    for (int i = 0; i < count - gap; ++i) {
      if (greater(i, i + gap)) {
        swap(i, i + gap);
        swapped = true;
      }
    }
  }
}

// -1, 0 or 1 as the pair (a1, b1) is before, equal to or after (a2, b2).
int compare_pairs(int a1, int b1, int a2, int b2) {
  if (a1 != a2) return a1 < a2 ? -1 : 1;
  if (b1 != b2) return b1 < b2 ? -1 : 1;
  return 0;
}

}  // namespace

int comb_next_gap(int gap) {
  gap = static_cast<int>(gap / 1.3);
  if (gap < 1) gap = 1;
  // From 14 the gaps run 11, 8, 6, 4, 3, 2, 1; starting from 9 or 10 they would skip some of
  // these.
  if (gap == 9 || gap == 10) gap = 11;
  return gap;
}

void sort_deline(int* values, int count) {
  comb_sort(
      count, [&](int i, int j) { return values[i] > values[j]; },
      [&](int i, int j) { std::swap(values[i], values[j]); });
}

void sort_xy(int* a, int* b, int* count) {
  const int n = *count;
  comb_sort(
      n, [&](int i, int j) { return compare_pairs(a[i], b[i], a[j], b[j]) > 0; },
      [&](int i, int j) {
        std::swap(a[i], a[j]);
        std::swap(b[i], b[j]);
      });
  if (n <= 0) return;
  // Sorting has made equal pairs adjacent, so comparing with the last kept pair finds every
  // duplicate. Entries beyond the new count are leftovers.
  int kept = 1;
  for (int i = 1; i < n; ++i) {
    if (a[i] != a[kept - 1] || b[i] != b[kept - 1]) {
      a[kept] = a[i];
      b[kept] = b[i];
      ++kept;
    }
  }
  *count = kept;
}

int search_point2(int x, int y, const int* a, const int* b, int count) {
  if (count <= 0) return -1;
  int lo = 0;
  int hi = count - 1;
  while (true) {
    const int mid = static_cast<int>((lo + hi) * 0.5);
    const int order = compare_pairs(a[mid], b[mid], x, y);
    // A pair that is absent also yields an index: among (1, 0), (3, 0), (5, 0) the search for (4,
    // 0) returns 2. The caller must compare the entry to know whether it was found.
    if (order == 0 || lo >= hi) return mid;
    if (order > 0) {
      hi = (hi == mid) ? mid - 1 : mid;
    } else {
      // With two entries left mid equals lo, so the extra step is needed for the loop to end.
      lo = (lo == mid) ? mid + 1 : mid;
    }
  }
}
