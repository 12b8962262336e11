#pragma once

// A harbour plan with imported results for the contour tests and benchmark:
// a square computation area of open water, optionally with a wavy coastline
// along its lower part and a round island, values of a linear field
// Kd = a x + b y, with a standing wave over it when asked, on the mesh
// nodes in water and at the element centres of the boundaries.

#include <memory>
#include <vector>

#include "model/change/vorn_windoc.h"
#include "model/geometry/gamen.h"
#include "model/geometry/point.h"

struct HarbourSpec {
  int nodes = 11;        // mesh nodes on each side
  double side = 10.0;    // area side, m
  bool coast = false;
  bool island = false;
  double a = 0.001;      // Kd = a x + b y
  double b = 0.0002;
  // A standing wave of this height added, cos(2 pi x / L) cos(2 pi y / L)
  // with L = `wavelength` (none while 0): curved contours, closed ones
  // around its crests.
  double wave = 0.0;
  double wavelength = 1.0;
  // The computation frame in the world: origin and screen angle (degrees);
  // the screen transform turns with it.
  CPointD origin = CPointD();
  double angle = 0.0;
};

struct Harbour {
  std::unique_ptr<CVORN_WINDoc> doc;
  CGamen screen;
  double pitch = 1.0;
  // Rings in the computation frame, counter-clockwise, last point repeating
  // the first (the blocks hold them in world metres).
  std::vector<CPointD> waterRing;
  std::vector<CPointD> islandRing;

  double Field(CPointD p) const;
  HarbourSpec spec;
};

Harbour make_harbour(const HarbourSpec& spec);

// The harbour's results on show: triangulated, the Kd contours from 0 to
// `top` every `interval` traced, the contours and the digital map on.
// False when the triangulation or the tracing did nothing.
bool show_harbour_contours(Harbour& h, double top, double interval);

// The result grid of `doc` rebuilt from values: mesh values first (with
// their node), then element-centre values.
struct GridValue {
  CPointD at;
  double kd = 0.0;
  int row = -1;  // node of a mesh value
  int column = -1;
};
void fill_result_grid(CVORN_WINDoc& doc, int nodes, double pitch, const std::vector<GridValue>& mesh,
                    const std::vector<GridValue>& centres);
