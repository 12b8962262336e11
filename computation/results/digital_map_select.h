#pragma once

// The values the digital map prints: every mesh value at a node a whole
// number of intervals away from the base point.

class CCalArea;
class CDigitalMap;

// Sets the draw flag of every mesh value from the digital map's base point
// and intervals. False, and nothing changed, while the base point is unset
// or an interval is not positive.
bool SetDigitalMap(CDigitalMap& map, const CCalArea& area);
