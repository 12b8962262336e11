#pragma once

// The marks of the drawing placed with the mouse, a family of result tools:
// mode 100 moves the frame centre, 109 places the magnetic-north mark, 110
// adds an incident-direction mark, 111 picks one and moves it, 112 deletes
// one. Each mark is erased and drawn again in XOR where it changes; where
// that erased a label in black the view repaints. Every change marks the
// document modified.

#include <functional>

#include "editing/machine/tool_family.h"
#include "model/geometry/point.h"

class ResultLayers;

class ResultMarkTool final : public ToolFamilyHandler {
 public:
  explicit ResultMarkTool(ToolHost& host) : host_(host) {}

  ToolFamily family() const override { return ToolFamily::ResultMarks; }
  ToolAnswer left_down(const platform::ViewEvent& e) override;
  ToolAnswer right_down(const platform::ViewEvent& e) override;

  // "消去" of the north mark: erased and unset, the mode unchanged.
  void OnJihokuSyoukyo();

 private:
  void move_frame(CPointD to);
  void place_north(CPointD at);
  void add_incident(CPointD at);
  void move_incident(CPointD at);
  void delete_incident(CPointD at);
  void draw(const std::function<void(ResultLayers&, platform::DrawContext&)>& what);
  void draw_incident(int mark, bool erase = false);

  ToolHost& host_;
};
