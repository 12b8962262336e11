/*
 * Hands out identities from a process-wide atomic counter and maps them to and from mark places.
 * Counting starts at 1, which leaves 0 to mean no identity.
 */
#include "model/plan/incidence_mark_ids.h"

#include <algorithm>
#include <atomic>

#include "model/plan/vorn_inf.h"

namespace {

// Clamped so that a count outside the range cannot lead past the arrays.
int marks_in_use(const CVorn_Inf& inf) { return std::clamp(inf.m_nIncidentCount, 0, kIncidentMarks); }

}  // namespace

long new_incident_mark_id() {
  static std::atomic<long> next{1};
  return next++;
}

void identify_incident_marks(CVorn_Inf& inf) {
  for (int k = 0; k < kIncidentMarks; ++k) inf.m_IncidentIds.id[k] = k < marks_in_use(inf) ? new_incident_mark_id() : 0;
}

long incident_mark_id(const CVorn_Inf& inf, int mark) {
  return mark >= 0 && mark < marks_in_use(inf) ? inf.m_IncidentIds.id[mark] : 0;
}

int find_incident_mark(const CVorn_Inf& inf, long id) {
  if (id == 0) return -1;
  for (int k = 0; k < marks_in_use(inf); ++k)
    if (inf.m_IncidentIds.id[k] == id) return k;
  return -1;
}
