#pragma once
// The result layers and marks of the view, drawn over the plan: contour
// lines with their value labels, digital-map values, mesh-point marks,
// averaging areas with their values, the drawing frame, the magnetic-north
// and incident-direction marks, and the polygons being entered. They read
// the document and the tool state; none changes the model.
//
// `scrolled` 0 is the paint handler's call: an element whose reference
// points lie outside the visible window is skipped. 1 is a call after a
// pick: nothing is skipped. The contexts of this program are always
// shifted by the scroll position, so points are drawn in scroll-space
// units in both cases.

#include <functional>
#include <span>
#include <vector>

#include "display/result_screen.h"
#include "model/geometry/point.h"
#include "platform/draw_context.h"

class CContPoint;
class ContourPixels;
class CPolyLine;
class LabelSheet;
class CVORN_WINDoc;
namespace platform {
struct StrokeSheet;
}

// What the layers read of the view's tool state (made by
// editing/machine/result_tool_view.h).
struct ResultToolView {
  static constexpr double kRubberUnset = 99999999.9;
  int toolMode = 0;
  int prevMode = 0;
  int pickNyusya = -1;  // picked incidence mark
  int pickMesh = -1;    // picked mesh value of mode 103
  // The averaging-area and area-deletion polygons being entered (world),
  // and the cursor point of each; the deletion cursor is unset while both
  // coordinates exceed kRubberUnset.
  const CPolyLine* avePoly = nullptr;
  const CPolyLine* delPoly = nullptr;
  CPointD aveRubber{};
  CPointD delRubber{1e10, 1e10};
  // Whether segment `segment` of contour line `line` is marked for
  // deletion (the runs of mode 107); none: no segment is.
  std::function<bool(int line, int segment)> runMarked;
  // The area deletion's marks (modes 113 and 108): whether it marks any
  // value, whether it marks value `value`, whether it marks both ends of
  // segment `segment` of contour line `line`; none: it marks nothing.
  bool marksValues = false;
  std::function<bool(int value)> valueMarked;
  std::function<bool(int line, int segment)> segmentMarked;

  bool MarksValues() const { return marksValues && valueMarked; }

  bool InMode(int mode) const { return toolMode == mode || prevMode == mode; }
};

struct ResultLayerCaches;
struct ResultDrawingKey;

struct ResultLayerSource {
  const CVORN_WINDoc& doc;
  const CGamen& screen;
  ClientWindow client;
  ResultToolView tool;
  // What the view keeps between paints (none: everything is made anew),
  // and the count of the document's changes the view was told of.
  ResultLayerCaches* caches = nullptr;
  long documentChanges = 0;
};

class ResultLayers {
 public:
  explicit ResultLayers(const ResultLayerSource& source);

  // Every layer in the paint order of the view.
  void PaintAll(platform::DrawContext& dc);

  void DrawContour(platform::DrawContext& dc, int line, int scrolled);
  void HeightDisp(platform::DrawContext& dc, CPointD p1, CPointD p2, double z, int scrolled, int colour,
                  int redrawLine);
  void DrawDigital(platform::DrawContext& dc, int value, int scrolled);
  void DrawAllMesh(platform::DrawContext& dc, int scrolled);
  void DrawMesh(platform::DrawContext& dc, int value, int scrolled, int kind);
  // which 0: the averaging polygon's cursor, 1: the deletion polygon's.
  void DrawPolyLine(platform::DrawContext& dc, const CPolyLine* polygon, int scrolled, int kind, int which);
  void DrawAverage(platform::DrawContext& dc, int area, int scrolled, int colour);
  void DrawAllAverage(platform::DrawContext& dc, int scrolled);
  void DrawAveArea(platform::DrawContext& dc);
  void NyusyaDisp(platform::DrawContext& dc, int mark, int scrolled, int labelOn);
  void JihokuDisp(platform::DrawContext& dc, int scrolled, int labelOn);
  void ZWakuDisp(platform::DrawContext& dc, int scrolled);

 private:
  // Paper millimetres in screen pixels at the drawing scale.
  double Mm(double mm) const;
  int MmPixels(double mm) const;
  // The palette colour of a contour segment; `held` the line's vertices
  // (CContGroup::PHeldPoints).
  int ContourColourIndex(int line, int segment, std::span<const CContPoint> held) const;
  // Whether an element at p is drawn: always with scrolled 1.
  bool Shown(platform::Point p, int scrolled) const { return scrolled != 0 || source_.client.Contains(p); }
  // Value `value` with its point at pixel p, its text `h` pixels high.
  void AddDigitalValue(LabelSheet& labels, int value, int colour, int scrolled, platform::Point p, double h) const;
  // Every value drawn, at its pixel among `pixels` (the held values'), or
  // worked out without them.
  void AddDigitalValues(LabelSheet& labels, int scrolled, const std::vector<platform::Point>* pixels) const;
  // The contour segments of lines first to last, each a line of its own,
  // added to the sheet.
  void AddContourRuns(platform::StrokeSheet& sheet, const ContourPixels& pixels, int first, int last,
                      int scrolled) const;
  ResultDrawingKey Key() const;

  const ResultLayerSource& source_;
  const CVORN_WINDoc& doc_;
  ResultScreen screen_;
};
