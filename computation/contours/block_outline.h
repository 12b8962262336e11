#pragma once

// The outline of one block as a closed polygon in the screen units of a
// view's transform: island and water-area rings as stored, and land chains
// joined with the land blocks they continue in, cut to the computation area
// and closed around it just outside its border.

#include <vector>

#include "model/geometry/point.h"

class CBlock;
class CCalArea;
class CGamen;
class CSokuten;

// What an outline is built from.
struct OutlineSource {
  const CBlock& blocks;
  const CSokuten& points;
  const CCalArea& area;
  // Screen angle of the computation frame, degrees.
  double angle;
  const CGamen& screen;
};

// A polygon of `count` sides: `points` holds count + 1 points, the last
// equal to the first; count 0 means no polygon.
struct BlockOutline {
  std::vector<CPointD> points;
  int count = 0;
};

// Distance under which two chain ends of land blocks meet, m (world).
inline constexpr double kChainJoinTolerance = 0.0001;

BlockOutline block_outline_of(const OutlineSource& source, int block);
