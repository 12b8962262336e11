#include "app/core/document_session.h"

#include <filesystem>
#include <string>

std::string DocumentSession::title() const {
  if (!document_.HasPath())
    return untitled_number_ > 0 ? kUntitledPath + std::to_string(untitled_number_) : std::string(kUntitledPath);
  return std::filesystem::path(document_.GetPathName()).filename().string();
}
