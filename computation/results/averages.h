#pragma once

// The values of the averaging areas.

#include <memory>

class CAveArea;
class CPolyLine;
class CVORN_WINDoc;
class DocumentCommit;

// Recomputes the mean or root-mean-square value of every averaging area of
// at least 4 points for the result kind and method of the settings; areas
// of fewer points keep their value. Nothing happens without mesh values,
// without areas or with the method 0.
void cal_ave(CAveArea& areas, const CVORN_WINDoc& doc);

// Hands a closed polygon (world metres) to the averaging areas, which own
// it from then on, in the next slot: the slots grow by their step when
// they are full, the label goes to the centre of the polygon's extent, and
// with results (mesh values) the area's value is computed at once. Without
// results the area has no value until the next recomputation gives it one.
// Returns the slot.
int add_average_area(DocumentCommit& edit, std::unique_ptr<CPolyLine> polygon);
