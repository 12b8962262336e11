#pragma once

// Turning the screen so that a direction picked from a survey point
// becomes horizontal: the turn from the pivot and the direction point, the
// stored form of the screen angle, and the question that a turn asks while
// results exist (the computation area turns with the screen, so the
// results would no longer lie where they were computed).

#include <optional>

#include "model/geometry/point.h"

class CGamen;
class CVORN_WINDoc;
class CVorn_Inf;
namespace platform {
class Prompt;
}

// The question before a turn while results exist (Yes/No, caption "Kestrow").
inline constexpr char kTurnDiscardsResultsText[] = "画面を回転すると計算結果は破棄されます。回転しますか？";

// A screen angle in degrees brought into (0.1, 360] by whole turns (an
// angle below 0.1 becomes 360), less 360: the stored form, between -359.9
// and 0.
double stored_screen_angle(double degrees);

// The new transform of a turn.
struct ScreenTurn {
  double angle = 0.0;  // stored form
  CPointD shown;       // the world point shown at the screen reference point
};

// The turn that brings the direction from the pivot (world `pivot`) to the
// scroll-space point `click` onto the screen's rightward horizontal,
// rounded to whole degrees; the shown world point turns about the pivot,
// so the pivot keeps its place on the screen. None when the click lies on
// the pivot's own pixel (no direction).
std::optional<ScreenTurn> turn_for_click(const CGamen& gamen, CPointD pivot, CPointD click);

// Before a turn: true when it may go ahead, without results (held,
// waiting to be read or being computed) or when the user answers Yes to
// discarding them; the caller's commit then discards them whole, so that
// none computed on the old area is read onto the turned one.
bool turn_allowed(const CVORN_WINDoc& doc, bool computation_running, platform::Prompt& prompt);

// The turn on the transform and on the screen angle of the settings (those
// its commit hands out).
void apply_screen_turn(CVorn_Inf& settings, CGamen& gamen, const ScreenTurn& turn);
