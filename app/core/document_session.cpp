#include "app/core/document_session.h"

#include <filesystem>

std::string DocumentSession::title() const {
  if (!document_.HasPath()) return kUntitledPath;
  return std::filesystem::path(document_.GetPathName()).filename().string();
}
