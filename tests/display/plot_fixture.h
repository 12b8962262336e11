#pragma once
// A small plan with results for the plot-file tests: frame 200 x 150 mm at
// 1:500 centred on the world origin (paper = (100, 75) + 2 x world), a land
// block, a water area with one depth line, north and incident marks, one
// averaging area, two digital-map values (one printed) and two contours,
// the first with a label.

#include <string>

class CVORN_WINDoc;

void build_fixture_plan(CVORN_WINDoc& doc);

// The version text the fixture's title band shows.
inline const std::string kFixtureVersion = "2.10";
