#pragma once

#include <string>

#include "model/vorn_windoc.h"
#include "platform/prompt.h"

// The document of one or more document windows: the plan model, its file
// and title. Messages of the model go to the prompt it is given.
class DocumentSession {
 public:
  explicit DocumentSession(platform::Prompt& prompt) : document_(&prompt) {}

  bool OnNewDocument() { return document_.OnNewDocument(); }
  bool OnOpenDocument(const std::string& path) { return document_.OnOpenDocument(path); }
  bool OnSaveDocument(const std::string& path) { return document_.OnSaveDocument(path); }

  // The file, empty while untitled.
  std::string path() const { return document_.HasPath() ? document_.GetPathName() : std::string(); }
  // The name shown in the window title: the file name, or "無題".
  std::string title() const;
  bool IsModified() const { return document_.IsModified(); }
  void SetModifiedFlag(bool modified = true) { document_.SetModifiedFlag(modified); }

  CVORN_WINDoc& document() { return document_; }
  const CVORN_WINDoc& document() const { return document_; }

 private:
  CVORN_WINDoc document_;
};
