#pragma once

// Comb sort of integers and of integer pairs, and binary search among
// sorted pairs.

// The comb sort's next gap: int(gap / 1.3), at least 1, and 11 in place of
// 9 or 10.
int comb_next_gap(int gap);

// Sorts `count` ints ascending in place.
void sort_deline(int* values, int count);

// Sorts the pairs (a[i], b[i]) by a, then b, squeezes out repeated pairs
// (the first of each run stays) and writes the number of distinct pairs
// back to *count.
void sort_xy(int* a, int* b, int* count);

// Binary search for (x, y) among `count` pairs sorted by sort_xy: the index
// of the pair, or, when it is absent, the last index probed (compare the
// pair there). -1 when there are no pairs.
int search_point2(int x, int y, const int* a, const int* b, int count);
