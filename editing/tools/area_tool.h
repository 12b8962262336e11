#pragma once

// The computation area by rectangle (modes 80, 81, 82; command 32802) as a
// family of the tool machine. The drag rectangle is snapped so that its
// sides are whole mesh pitches; a drag of at least 10 by 10 pixels becomes
// the computation area: its lower-left corner (rounded to 3 decimals) the
// origin, its sides the node counts. The counts are bounded by the mesh
// limit of the computation data; existing results are discarded only after
// the user agreed. A smaller drag changes nothing.

#include "editing/machine/tool_family.h"

// The question before an area change discards results.
inline constexpr char kAreaDiscardsResultsText[] = "計算領域を変更すると計算結果は破棄されます。変更しますか？";
inline constexpr char kAreaDiscardsResultsCaption[] = "Kestrow";

class AreaTool final : public ToolFamilyHandler {
 public:
  explicit AreaTool(ToolHost& host) : host_(host) {}

  ToolFamily family() const override { return ToolFamily::ComputationArea; }
  platform::Point snap_drag_corner(platform::Point start, platform::Point corner) const override;
  void drag_ended(const platform::ViewEvent& up, std::optional<platform::Rect> rectangle, int pressed_mode) override;

 private:
  // Pixels per mesh pitch on the screen; 0 without a mesh pitch.
  double pitch_pixels() const;
  void set_area(const platform::Rect& client, platform::Point scroll);

  ToolHost& host_;
};
