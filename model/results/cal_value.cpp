/*
 * Converts coordinates to clamped search-grid indexes and stores a result as three doubles.
 */
#include "model/results/cal_value.h"

#include <cmath>
#include <limits>

#include "platform/archive.h"

int truncate_to_int(double v) {
  // NaN fails both range tests below and would reach the cast, which is undefined for it.
  if (std::isnan(v)) return 0;
  const double t = std::trunc(v);
  if (t >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (t <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(t);
}

int result_cell_index(double coordinate, double minimum, double cell_size) {
  // With minimum 0 and cell size 50, coordinate 25 gives index 5. A zero cell size gives an
  // infinity or NaN, which truncate_to_int absorbs.
  return truncate_to_int((coordinate - minimum) * 10.0 / cell_size);
}

void CCalValue::Serialize(platform::ArchiveWriter& ar, int /*version*/) const {
  ar.put_double(m_pt.x);
  ar.put_double(m_pt.y);
  ar.put_double(m_dKD);
}

void CCalValue::Serialize(platform::ArchiveReader& ar, int /*version*/) {
  m_pt.x = ar.get_double();
  m_pt.y = ar.get_double();
  m_dKD = ar.get_double();
}
