#pragma once

// Regeneration of the contour lines of one result kind at the levels of its
// contour parameters, keeping the height labels whose segments come out
// again. The new lines are built apart and replace the old ones only when
// every level is traced, so a stopped run leaves the old lines as they were.

class CContGroup;
class CVORN_WINDoc;
class WorkProgress;

// Regenerates `group`, the document's contour group of `kind` as its commit
// hands it out, from the document's triangles and contour parameters. 0
// when the contours were regenerated; -1 without triangles, without a level
// inside the triangles' range, or when the user stopped.
int Cal_Contour(const CVORN_WINDoc& doc, CContGroup& group, int kind, WorkProgress& progress);
