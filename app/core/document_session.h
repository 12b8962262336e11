#pragma once

#include <string>

#include "model/change/vorn_windoc.h"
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
  // The name shown in the window title: the file name, or "無題" followed
  // by the document's untitled number (none while it has none).
  std::string title() const;
  // The number of an untitled document among those the program made: 1 for
  // the first, 2 for the next... The file name it suggests stays "無題".
  void set_untitled_number(int number) { untitled_number_ = number; }
  bool IsModified() const { return document_.IsModified(); }
  void SetModifiedFlag(bool modified = true) { document_.SetModifiedFlag(modified); }
  // The program closes without saving: the changes are given up.
  void discard_changes() { document_.SetModifiedFlag(false); }

  // The question before a modified document is closed: "<title> への変更を
  // 保存しますか?", Yes/No/Cancel with the warning icon, under `caption`.
  platform::Answer ask_save_changes(platform::Prompt& prompt, const std::string& caption) const {
    return prompt.ask(title() + " への変更を保存しますか?", caption, platform::Buttons::YesNoCancel,
                      platform::Icon::Warning);
  }

  CVORN_WINDoc& document() { return document_; }
  const CVORN_WINDoc& document() const { return document_; }

 private:
  CVORN_WINDoc document_;
  int untitled_number_ = 0;
};
