#pragma once

// The incident-direction marks of the drawing: up to ten places in the
// settings record, the first m_nIncidentCount of them in use. A mark added
// here gets an identity of its own (model/plan/incidence_mark_ids.h), which a
// deletion moves down with it.

#include "model/geometry/point.h"

class CVorn_Inf;

// Puts a mark at `at` after the others, under a new identity; false
// (nothing changes) when all ten places are in use.
bool add_incident_mark(CVorn_Inf& inf, CPointD at);

// Removes mark `mark`: the later marks move down one place with their
// identities and the freed last place becomes (0, 0). A number outside the
// marks in use changes nothing.
void delete_incident_mark(CVorn_Inf& inf, int mark);

// The mark in use nearest `at`; -1 when no mark is in use.
int nearest_incident_mark(const CVorn_Inf& inf, CPointD at);
