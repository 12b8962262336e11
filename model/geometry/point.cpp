/*
 * Saves a point to an archive and restores it, reading in the order of writing.
 */
#include "model/geometry/point.h"

#include "platform/archive.h"

void CPointD::Serialize(platform::ArchiveWriter& ar) const {
  ar.put_double(x);
  ar.put_double(y);
}

void CPointD::Serialize(platform::ArchiveReader& ar) {
  const double px = ar.get_double();
  const double py = ar.get_double();
  x = px;
  y = py;
}
