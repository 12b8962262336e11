#pragma once

// The line-flag tools as one family of the tool machine: water-depth lines
// set (mode 400) and released (401) along a chain, the chains gathered as
// candidates and confirmed by the right button; water-area closing lines
// set (510) and released (515) line by line; the commands entering them are
// the mode table's.

#include <vector>

#include "editing/machine/tool_family.h"
#include "model/geometry/point.h"

class LineFlagTool final : public ToolFamilyHandler {
 public:
  explicit LineFlagTool(ToolHost& host) : host_(host) {}

  ToolFamily family() const override { return ToolFamily::LineFlags; }
  ToolAnswer left_down(const platform::ViewEvent& e) override;
  ToolAnswer right_down(const platform::ViewEvent& e) override;
  // Modes 400 and 401: the candidate chains bold yellow.
  void paint(platform::DrawContext& dc) override;

 private:
  void toggle_chain(int line);
  void toggle_closing(int line);
  ToolAnswer confirm_chains(bool set);
  ToolAnswer confirm_closing(bool set);

  ToolHost& host_;
};
