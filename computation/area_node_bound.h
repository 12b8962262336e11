#pragma once

// The largest computation area the program takes, as the number of mesh
// nodes nx x ny: the drag of the area tool and the conditions dialog refuse
// a larger one with the same message. The bound comes from what the results
// of such an area cost once computed: importing, triangulating and tracing
// 20 contour levels over 2,000,000 nodes (1414 x 1414) takes 5 to 7 s and
// about 700 MB at its peak, twice as many nodes take 19 s and 1.4 GB
// (bench/contours/area_bound_bench). A zone's own limit of evaluation points
// stays with the computation data.

inline constexpr double kAreaNodeBound = 2000000;
inline constexpr char kAreaTooLargeText[] =
    "計算領域のメッシュ数（横×縦）が2000000点を超えています。計算条件設定でメッシュピッチを大きくしてください。";
inline constexpr char kAreaTooLargeCaption[] = "計算領域";

// True when an area of `nx` by `ny` nodes lies within the bound (counts may
// come from anywhere: NaN and infinities lie outside).
bool area_within_bound(double nx, double ny);
