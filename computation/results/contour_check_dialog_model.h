#pragma once

// The height check dialog "高さ確認": lists the distinct values of the
// contour lines on show and marks the lines of the chosen value.

#include <functional>

#include "platform/dialog_model.h"

class CContGroup;

class CContrCfm : public platform::DialogModel {
 public:
  enum : int { kValues = 1007, kLabelValues = 1100 };
  // Changes the marks of the group: calls its argument with the group to
  // write (inside a commit of the document).
  using MarkWriter = std::function<void(const std::function<void(CContGroup&)>&)>;

  // `group` holds the contour lines of the current result kind, marked
  // through `marks`; `redraw` asks the view for a full redraw.
  CContrCfm(platform::Prompt& prompt, const CContGroup& group, MarkWriter marks, std::function<void()> redraw);

  // The dialog's initialisation. False when no line is on show: the dialog
  // then ends at once (as with OK) and nothing is shown.
  bool Open();

 protected:
  void on_selection(int id) override;
  bool on_cancel() override;

 private:
  void ShowSelected();
  void ClearMarks();

  const CContGroup& group_;
  MarkWriter marks_;
  std::function<void()> redraw_;
};
