/*
 * Steps through the point list in either direction; a position of none yields (0, 0) and stays
 * none.
 */
#include "model/geometry/polyline.h"

CPointD CPolyLine::GetNextPoint(ListPosition& position) const {
  const CPointD p = OptPoint(position.Index());
  const int next = position.Index() + 1;
  // None has index -1, so without its own check it would move on to the head.
  position = ListPosition(position.IsNone() || next >= GetCount() ? -1 : next);
  return p;
}

CPointD CPolyLine::GetPrevPoint(ListPosition& position) const {
  const CPointD p = OptPoint(position.Index());
  position = ListPosition(position.IsNone() ? -1 : position.Index() - 1);
  return p;
}
