#pragma once
// The drawing directions of the incident-direction and magnetic-north
// marks from their angles in the user's axis convention (0 mathematical,
// 1 survey), in degrees before the screen rotation is added. The screen
// and the plot draw the marks along the same directions.

double incident_mark_degrees(int axis, double incidentAngle);
double north_mark_degrees(int axis, double northAngle);
