/*
 * Takes the sines and cosines of both rotations once, so that converting a point needs no
 * trigonometry.
 */
#include "display/result_screen.h"

#include <cmath>

#include "model/geometry/geometry.h"
#include "model/plan/cal_area.h"

// rotation_ must stay declared before screenCos_ and screenSin_, which are initialised from it.
ResultScreen::ResultScreen(const CCalArea& area, double screenAngleDegrees, const CGamen& screen)
    : origin_(area.GetPoint()),
      frameCos_(std::cos(-radians_of(screenAngleDegrees))),
      frameSin_(std::sin(-radians_of(screenAngleDegrees))),
      screen_(screen),
      rotation_(radians_of(screen.m_dAngle)),
      screenCos_(std::cos(rotation_)),
      screenSin_(std::sin(rotation_)) {}

