/*
 * Works out a screen turn from two picked positions and applies it separately, so that the caller
 * can ask about existing results in between. turn_for_click leaves the transform unchanged and
 * returns both the new angle and the world point to show; apply_screen_turn writes them together,
 * because the angle alone would make the pivot jump.
 */
#include "editing/edits/screen_rotation.h"

#include <cmath>
#include <numbers>

#include "model/change/result_presence.h"
#include "model/change/vorn_windoc.h"
#include "model/geometry/gamen.h"
#include "model/geometry/geometry.h"
#include "model/numbers/rounding.h"

namespace {

constexpr double kFullTurn = 360.0;
constexpr double kSmallest = 0.1;

double degrees_of(double radians) { return radians * 180.0 / std::numbers::pi; }

}  // namespace

double stored_screen_angle(double degrees) {
  // fmod of an infinity is NaN, which would pass through the comparisons below unchanged.
  if (!std::isfinite(degrees)) return 0.0;
  double a = std::fmod(degrees, kFullTurn);
  if (a < 0.0) a += kFullTurn;
  // Makes a full turn and no turn the same: 360 and 0.05 both end as 0, while 30 becomes -330 and
  // -90 stays -90.
  if (a < kSmallest) a = kFullTurn;
  return a - kFullTurn;
}

std::optional<ScreenTurn> turn_for_click(const CGamen& gamen, CPointD pivot, CPointD click) {
  double px = pivot.x, py = pivot.y;
  gamen.Cnv_K_to_G(px, py);
  int pixel_x = 0, pixel_y = 0;
  gamen.disp_xy(pivot.x, pivot.y, pixel_x, pixel_y);
  if (pixel_x == static_cast<int>(std::trunc(click.x)) && pixel_y == static_cast<int>(std::trunc(click.y)))
    return std::nullopt;
  // The x difference goes first, so the angle is counted from the vertical and 90 brings it to the
  // horizontal: a click 10 to the right of the pivot gives atan2(-10, 0) = -90 degrees, hence a
  // turn of 0.
  const double turn = degrees_of(std::atan2(px - click.x, py - click.y)) + 90.0;
  double angle = 0.0;
  gamen.GetAngle(angle);
  // The sum is rounded, not the turn: 10.4 plus 20.3 gives 31, so the actual turn is 20.6.
  const double turned = ymarume(angle + turn, 0);
  // The shown point turns by the turn the angle actually makes, so the
  // pivot stays on its pixel whatever the old angle's fraction.
  const double delta = radians_of(turned - angle);
  double zx = 0.0, zy = 0.0;
  gamen.GetZxy(zx, zy);
  ScreenTurn result;
  dcal_cvt(zx, zy, pivot.x, pivot.y, std::cos(-delta), std::sin(-delta), 1.0, pivot.x, pivot.y, &result.shown.x,
           &result.shown.y);
  // Normalised only after delta is taken, so the whole turns removed here do not enter it.
  result.angle = stored_screen_angle(turned);
  return result;
}

bool turn_allowed(const CVORN_WINDoc& doc, bool computation_running, platform::Prompt& prompt) {
  return discard_agreed(doc, computation_running, prompt, kTurnDiscardsResultsText);
}

void apply_screen_turn(CVorn_Inf& settings, CGamen& gamen, const ScreenTurn& turn) {
  gamen.SetAngle(turn.angle);
  gamen.SetZxy(turn.shown.x, turn.shown.y);
  // The settings get the same angle as the transform, so the two agree.
  settings.m_dScreenAngle = turn.angle;
}
