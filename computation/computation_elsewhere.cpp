/*
 * Answers whether a document's plan is being computed under a start folder's lock, asking afresh
 * at each query instead of remembering the answer.
 */
#include "computation/computation_elsewhere.h"

#include <utility>

#include "model/change/vorn_windoc.h"
#include "platform/computation_lock.h"
#include "platform/data_path.h"

ComputationElsewhere::ComputationElsewhere(const CVORN_WINDoc& doc, std::function<std::string()> startFolder)
    : m_doc(doc), m_startFolder(std::move(startFolder)) {}

bool ComputationElsewhere::running() const {
  return m_startFolder && plan_computed_elsewhere(m_doc, m_startFolder());
}

bool plan_computed_elsewhere(const CVORN_WINDoc& doc, const std::string& startFolder) {
  // Without a folder or a document path there is nothing to look up.
  if (startFolder.empty() || !doc.HasPath()) return false;
  return platform::computation_runs_for(startFolder, platform::split_data_path(doc.GetPathName()));
}
