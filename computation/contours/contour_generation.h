#pragma once

// Regeneration of the contour lines of one result kind at the levels of its
// contour parameters, keeping the height labels whose segments come out
// again. The new lines are built apart and replace the old ones only when
// every level is traced, so a stopped run leaves the old lines as they were.

class CVORN_WINDoc;
class WorkProgress;

// 0 when the contours of `kind` were regenerated; -1 without triangles,
// without a level inside the triangles' range, or when the user stopped.
int Cal_Contour(CVORN_WINDoc& doc, int kind, WorkProgress& progress);
