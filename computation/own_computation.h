#pragma once

// Whether the computation data beside a document are the document's own:
// those of the computation it launched in this session, while its
// computation area, screen angle and conditions are still those of the
// launch (an edit of the plan meanwhile keeps them its own); otherwise
// exactly those the document as it is now would write if it were computed
// now. Results computed from other data (another plan, computation area,
// screen angle or other conditions, as a document reopened without its
// unsaved changes may have) belong to another document and are never read
// into this one. The figures the result import needs of a computation are
// taken from its data as written, never from the document's settings.

#include <optional>
#include <string>
#include <string_view>

#include "model/change/launched_computation.h"

struct CalPlan;
class CVORN_WINDoc;

// The figures of a computation from the values its data file holds.
ComputationFigures written_figures(const CalPlan& plan);

// What a computation of the document at screen angle `angle` (degrees) is
// launched from: `plan` written as `calText` and `caseText`.
LaunchedComputation launched_computation(const CVORN_WINDoc& doc, double angle, const CalPlan& plan,
                                         std::string calText, std::string caseText);

// The figures of the computation whose data file and case file hold
// `calText` and `caseText` (the case file's first line, the drawing title,
// aside), when it is the document's own: the computation the document
// launched, while its computation area, screen angle and conditions are
// still those of the launch; or else computation data that the document at
// screen angle `angle` (degrees) writes exactly so now. Nothing otherwise.
// The document is left as it is: the zones are built on a working copy of
// its plan. Throws std::bad_alloc when memory runs out.
std::optional<ComputationFigures> own_computation_figures(const CVORN_WINDoc& doc, double angle,
                                                          std::string_view calText, std::string_view caseText);
