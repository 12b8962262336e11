#pragma once

// The parts of a test's own document, handed to the functions that write
// one part: what a commit hands out, taken straight from a document that
// the test holds and no view shows.

#include "model/change/plan_part.h"
#include "model/change/vorn_windoc.h"

inline PlanPart plan_of(CVORN_WINDoc& doc) { return PlanPart{doc.m_Sokuten, doc.m_Line, doc.m_Block, doc}; }

inline ZoneParts zones_of(CVORN_WINDoc& doc) {
  return ZoneParts{doc.m_BlockRk, doc.m_BlockMz, doc.m_BlockSm, doc.m_BlockMs};
}
