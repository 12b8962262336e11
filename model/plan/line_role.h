#pragma once
// What a line is in the plan, kept as its flag. A block's flag is the role
// of the lines of its outline, so the block kinds share the numbers.

enum LineRole : int {
  kOrdinaryLine = 0,
  kTerrainLine = 1,  // outline of a terrain chain
  kIslandLine = 2,   // outline of an island ring
  kDepthLine = 3,    // water-depth line, outline of a water area

  kWorkingBlock = kOrdinaryLine,  // a chain in the working list
  kTerrainBlock = kTerrainLine,
  kIslandBlock = kIslandLine,
  kWaterArea = kDepthLine,
};
