#pragma once

// The results of a document taken together: what the companion file holds
// and what discarding the results empties.

#include "model/geometry/point.h"
#include "model/results/ave_area.h"
#include "model/results/cont_group.h"
#include "model/results/cont_para.h"
#include "model/results/digital_map.h"
#include "model/results/tri_line.h"
#include "model/results/triangle_table.h"

// The document's result members, to read: what the companion file stores.
struct StoredResults {
  const CAveArea& aveArea;
  const CDigitalMap& digitalMap;
  const CContPara& contPara;
  const CTriLine& triLine;
  const CContGroup (&contGroup)[2];
  const CTriangleTable& triangles;
};

// The document's result members, by reference.
struct ResultParts {
  CAveArea& aveArea;
  CDigitalMap& digitalMap;
  CContPara& contPara;
  CTriLine& triLine;
  CContGroup (&contGroup)[2];
  CTriangleTable& triangles;

  operator StoredResults() const {  // NOLINT(google-explicit-constructor)
    return StoredResults{aveArea, digitalMap, contPara, triLine, contGroup, triangles};
  }
};

// Results of their own, read from a companion file before they replace the
// document's.
struct ResultSet {
  CAveArea aveArea;
  CDigitalMap digitalMap;
  CContPara contPara;
  CTriLine triLine;
  CContGroup contGroup[2];
  CTriangleTable triangles;

  ResultParts Parts() { return ResultParts{aveArea, digitalMap, contPara, triLine, contGroup, triangles}; }
};

// What the averages depend on besides the results: the result kind and the
// averaging method of the settings, the computation-area origin and the
// screen angle in degrees.
struct AverageSettings {
  int kind = 0;
  int method = 0;
  CPointD origin;
  double angle = 0.0;
};
