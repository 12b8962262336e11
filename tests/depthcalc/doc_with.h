#pragma once

#include "depthcalc/ombry_doc.h"

// A document with the five inputs of a case, not yet computed.
inline COmbryDoc doc_with(double t, double tide, double deepest, double shallowest, double step) {
  COmbryDoc doc;
  doc.m_dT = t;
  doc.m_dTide = tide;
  doc.m_dDeepest = deepest;
  doc.m_dShallowest = shallowest;
  doc.m_dStep = step;
  return doc;
}
