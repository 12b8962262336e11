#pragma once

// The point tools as one family of mouse tools: add a point at a click
// (mode 1), edit a point's coordinates (101), delete free points by click
// or rectangle (5, 6, 7), move points along a reference line (350, 351),
// and construct a point from a line: extension (380), perpendicular foot
// (381, 382), angle and distance (383). Plus the commands that enter those
// modes and the add-by-coordinates command. Every change is confirmed
// where the tool asks, and marks the document modified once.

#include <optional>

#include "editing/point_dialogs.h"
#include "editing/tool_host.h"
#include "model/point.h"
#include "platform/view_event.h"

// The dialogs the family opens, each run modally.
struct PointToolDialogs {
  PointDialogRunner point;
  DistanceDialogRunner distance;
  AngleDialogRunner angle;
};

class PointTools {
 public:
  PointTools(ToolHost& host, PointToolDialogs dialogs);

  // True for the modes the family answers.
  static bool owns(int mode);

  // --- commands ---
  void OnTenTuika();     // 32789: mode 1
  void OnTenSettei();    // 32824: mode 101
  void OnTenSakujyo();   // 32823: mode 5, selection emptied, adjacency from every line
  void OnTenIdou();      // 32840: mode 350, selection emptied, pair points -1
  void OnTenSinsyuku();  // 32876: mode 380, pair points -1
  void OnTenSuiasi();    // 32878: mode 381
  void OnTenKakuhana();  // 32877: mode 383, pair points -1
  void OnTenZahyou();    // 32849: mode 0 and the point dialog in its add form

  // --- events in the family's modes ---
  ToolAnswer left_down(const platform::ViewEvent& e);
  ToolAnswer left_up(const platform::ViewEvent& e);
  ToolAnswer move(const platform::ViewEvent& e);
  ToolAnswer right_down(const platform::ViewEvent& e);
  // A drag of the delete mode ended at `up` (the mode is 5 again): the
  // points inside `rectangle` (client pixels) join the selection, or, for a
  // click (no rectangle), the nearest point is toggled.
  void drag_ended(const platform::ViewEvent& up, std::optional<platform::Rect> rectangle, int pressed_mode);

  // The family's state on a repaint: the picked line and its direction
  // signs in the modes that show them.
  void paint(platform::DrawContext& dc);

 private:
  CPointD world_of(const platform::ViewEvent& e) const;
  void add_at_click(const CPointD& world);
  void edit_coordinates(const CPointD& world);
  void toggle_deletion(const CPointD& world);
  void select_in_rectangle(const platform::Rect& client, platform::Point scroll);
  bool delete_selected();
  void pick_reference_line(const CPointD& world);
  void toggle_moving(const CPointD& world);
  void move_selected();
  void construct_from_line(const CPointD& world, bool by_angle);
  void pick_base_line(const CPointD& world);
  void drop_foot(const CPointD& world);
  // Adds the constructed point and asks to keep it.
  enum class NewPoint { Kept, Again, Refused };
  NewPoint keep_new_point(const CPointD& at, const char* text, const char* caption);
  void mark_point(int point, platform::Rgb colour);
  void show_reference_line();
  void enter(int mode);

  ToolHost& host_;
  PointToolDialogs dialogs_;
};
