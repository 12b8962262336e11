#include "app/core/document_session.h"

#include <filesystem>

bool DocumentSession::OnNewDocument() {
  path_.clear();
  modified_ = false;
  return true;
}

bool DocumentSession::OnOpenDocument(const std::string& path) {
  if (!std::filesystem::is_regular_file(path)) {
    prompt_.tell(path + "\nファイルが見つかりません。", "Kestrow", platform::Icon::Exclamation);
    return false;
  }
  path_ = path;
  modified_ = false;
  return true;
}

bool DocumentSession::OnSaveDocument(const std::string& path) {
  prompt_.tell("図面ファイルの保存はまだ使用できません。", "Kestrow", platform::Icon::Exclamation);
  (void)path;
  return false;
}

std::string DocumentSession::title() const {
  if (path_.empty()) return "無題";
  return std::filesystem::path(path_).filename().string();
}
