#pragma once

// A polygon entered with the mouse on the tool machine's polygon band: the
// averaging area of mode 121 or the area of the deletions (modes 108, 113,
// 48 and 49). The polygon and its cursor point live in the view's tool
// state (m_pAvePoly with m_dAveRubberX/Y, m_pDelPoly with
// m_dDelRubberX/Y), so the repaint draws them while the tool mode or the
// interrupted mode is the polygon's own, and a zoom in between keeps them.
//
// Use from a family of the machine:
//   left down   entry.click(click_world(e));
//   move        entry.follow(click_world(e));
//   right down  if (!entry.entering()) default;
//               else if (CPolyLine* ring = entry.close()) { ...use ring...;
//                 entry.drop() or entry.take(); }
// Every drawing is XOR: what a click or move erases is exactly what the
// previous step drew.

#include <memory>

#include "model/geometry/point.h"

class CPolyLine;
class ToolMachine;
struct ToolState;

// Which polygon of the tool state is entered.
enum class EnteredPolygon { Averaging, Deletion };

class PolygonEntry {
 public:
  // The deletion polygon's cursor point while it shows no band (both
  // coordinates).
  static constexpr double kBandHidden = 99999999.999;

  PolygonEntry(ToolMachine& machine, EnteredPolygon which) : machine_(machine), which_(which) {}

  // A polygon with at least one vertex is being entered.
  bool entering() const;
  const CPolyLine* polygon() const;

  // A left click at `world`: without a polygon, a new one with `world` as
  // its first vertex; otherwise `world` is appended, unless the side from
  // the last vertex to it would cross an earlier side or go straight back
  // onto the vertex before the last, or it repeats the last vertex (within
  // 1e-10 in both coordinates). The cursor point takes `world` and the
  // band is drawn anew. Returns whether the vertex was taken.
  bool click(CPointD world);

  // A mouse move: the band (the sides, the side from the last vertex to
  // the cursor point and from there back to the first vertex) follows the
  // cursor to `world`. Nothing without a polygon.
  void follow(CPointD world);

  // The right click's closing: the band is erased. A polygon of at least
  // three vertices whose closing side (last vertex to first) crosses none
  // of its sides gets its first vertex appended, closing the ring, and is
  // returned; it stays in the tool state (drawn by a repaint) until
  // dropped or taken. Any other polygon is dropped and null returned.
  CPolyLine* close();

  // No band from the cursor any more: a repaint shows the closed deletion
  // ring alone while its question is asked. (The averaging polygon is
  // handed over at once and never shows closed.)
  void hide_band();
  // The polygon goes (nothing is drawn).
  void drop();
  // The polygon is handed over; the tool state has none afterwards.
  std::unique_ptr<CPolyLine> take();

 private:
  ToolState& state() const;
  std::unique_ptr<CPolyLine>& held() const;
  CPointD cursor() const;
  void set_cursor(CPointD at);
  // Draws (or, drawn again, erases) the polygon with its band.
  void draw_band();

  ToolMachine& machine_;
  EnteredPolygon which_;
};
