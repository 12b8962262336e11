/*
 * Edits the marks as a packed array in which positions, identities and the count change together.
 * The count is clamped before use, so it stays within the places that exist.
 */
#include "model/plan/incidence_marks.h"

#include <algorithm>

#include "model/plan/incidence_mark_ids.h"
#include "model/plan/vorn_inf.h"

namespace {

int marks_in_use(const CVorn_Inf& inf) { return std::clamp(inf.m_nIncidentCount, 0, kIncidentMarks); }

}  // namespace

bool add_incident_mark(CVorn_Inf& inf, CPointD at) {
  const int count = marks_in_use(inf);
  if (count >= kIncidentMarks) return false;
  inf.m_ptIncident[count] = at;
  inf.m_IncidentIds.id[count] = new_incident_mark_id();
  inf.m_nIncidentCount = count + 1;
  return true;
}

void delete_incident_mark(CVorn_Inf& inf, int mark) {
  const int count = marks_in_use(inf);
  if (mark < 0 || mark >= count) return;
  long* ids = inf.m_IncidentIds.id;
  // Deleting mark 1 of 4 copies place 2 to 1 and 3 to 2; place 3 is then cleared.
  for (int k = mark; k + 1 < count; ++k) {
    inf.m_ptIncident[k] = inf.m_ptIncident[k + 1];
    ids[k] = ids[k + 1];
  }
  inf.m_ptIncident[count - 1] = CPointD(0.0, 0.0);
  ids[count - 1] = 0;
  inf.m_nIncidentCount = count - 1;
}

int nearest_incident_mark(const CVorn_Inf& inf, CPointD at) {
  const int count = marks_in_use(inf);
  if (count == 0) return -1;
  int nearest = 0;
  double best = -1.0;
  for (int k = 0; k < count; ++k) {
    const double dx = inf.m_ptIncident[k].x - at.x, dy = inf.m_ptIncident[k].y - at.y;
    const double d = dx * dx + dy * dy;
    // A negative `best` means nothing has been measured yet, as a squared distance cannot be
    // negative. The strict comparison keeps the lower place on a tie.
    if (best < 0.0 || d < best) {
      best = d;
      nearest = k;
    }
  }
  return nearest;
}
