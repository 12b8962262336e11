#pragma once

// The result tools as one family of the tool machine: the marks of the
// drawing (frame centre, north mark, incident-direction marks) and the
// picks in the results, each answered by its own object by mode.

#include <memory>

#include "editing/result_mark_tool.h"
#include "editing/result_pick_tool.h"

class ResultTools final : public ToolFamilyHandler {
 public:
  explicit ResultTools(ToolHost& host) : host_(host), marks_(host), picks_(host) {}

  ToolFamily family() const override { return ToolFamily::Results; }
  ToolAnswer left_down(const platform::ViewEvent& e) override { return current().left_down(e); }
  ToolAnswer right_down(const platform::ViewEvent& e) override { return current().right_down(e); }

  ResultMarkTool& marks() { return marks_; }

 private:
  ToolFamilyHandler& current();

  ToolHost& host_;
  ResultMarkTool marks_;
  ResultPickTool picks_;
};
