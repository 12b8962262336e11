#pragma once

#include <string>

#include "platform/prompt.h"

// The document of one or more document windows: its file, its title and
// whether it changed since it was opened or saved. The plan itself lives
// in the document model that the session carries.
class DocumentSession {
 public:
  explicit DocumentSession(platform::Prompt& prompt) : prompt_(prompt) {}
  virtual ~DocumentSession() = default;

  // A new untitled document ("無題").
  virtual bool OnNewDocument();
  // Loads `path`; false (after the model's own message) when it cannot.
  virtual bool OnOpenDocument(const std::string& path);
  // Saves into `path`; false (after a message) when it cannot.
  virtual bool OnSaveDocument(const std::string& path);

  const std::string& path() const { return path_; }
  // The name shown in the window title: the file name, or "無題".
  std::string title() const;
  bool IsModified() const { return modified_; }
  void SetModifiedFlag(bool modified = true) { modified_ = modified; }

 protected:
  platform::Prompt& prompt() { return prompt_; }
  void set_path(const std::string& path) { path_ = path; }

 private:
  platform::Prompt& prompt_;
  std::string path_;
  bool modified_ = false;
};
