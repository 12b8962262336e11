#pragma once

// The harbour plan on the screen: water areas, lines, blocks, points and
// the computation area. Everything is drawn in scroll-space units of the
// screen transform; the painters read the document and change nothing.

#include <utility>
#include <vector>

#include "model/geometry/point.h"
#include "platform/draw_context.h"

class CVORN_WINDoc;
class CGamen;

class PlanPainter {
 public:
  PlanPainter(const CVORN_WINDoc& document, const CGamen& transform)
      : document_(document), transform_(transform) {}
  // The points and lines are drawn with these points at the places given
  // (a move a tool shows before it is made); null or empty for none.
  void show_points_at(const std::vector<std::pair<int, CPointD>>* shown) { shown_ = shown; }

  // Water-area hatching with the islands cut out, and the water areas'
  // label boxes.
  void draw_mz_block(platform::DrawContext& dc) const;
  // Lines of role 0, grey whatever their type.
  void draw_line_0(platform::DrawContext& dc) const;
  // Lines of every other role: outlines in the colour and style of their
  // line type as a double stroke, depth lines dotted on blue.
  void draw_line_1(platform::DrawContext& dc) const;
  // Block marks and labels, terrain chain ends, the depth lines of the
  // water areas' rings; with `reflection`, the reflection coefficients
  // along the other blocks' lines.
  void draw_block(platform::DrawContext& dc, bool reflection) const;
  // Points as red squares.
  void draw_point(platform::DrawContext& dc) const;
  // The computation area, dotted, and its mesh count.
  void draw_calrect(platform::DrawContext& dc) const;

  // The scroll-space point of a world point, and the whole pixel it lands on.
  CPointD screen_of(const CPointD& world) const;
  platform::Point pixel_of(const CPointD& world) const;
  // The scroll-space point of a point of the point table.
  CPointD screen_of_point(int number) const;

 private:
  void draw_chain_end(platform::DrawContext& dc, int point_number, const CPointD& end_world) const;
  void draw_reflections(platform::DrawContext& dc, const std::vector<int>& ring,
                        const std::vector<int>& ring_lines) const;
  void draw_ring_depth_lines(platform::DrawContext& dc, const std::vector<int>& ring,
                             const std::vector<int>& ring_lines) const;

  // The place point `number` is drawn at, `stored` unless it is shown
  // elsewhere.
  CPointD shown_at(int number, const CPointD& stored) const;

  const CVORN_WINDoc& document_;
  const CGamen& transform_;
  const std::vector<std::pair<int, CPointD>>* shown_ = nullptr;
};
