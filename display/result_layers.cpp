// The result layers: contours, digital-map values, mesh marks, polygons
// and averaging areas, and the paint order of all layers.
#include "display/result_layers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "display/label_sheet.h"
#include "display/result_drawing_key.h"
#include "display/result_layer_caches.h"
#include "display/result_pens.h"
#include "model/geometry/text_placement.h"
#include "editing/modes/tool_modes.h"
#include "model/change/vorn_windoc.h"
#include "platform/stroke_sheet.h"
#include "display/screen_draw.h"
#include "display/number_format.h"

using platform::DrawContext;
using platform::Mix;
using platform::Pen;
using platform::Point;
using platform::Rgb;

namespace {

using namespace result_pens;

constexpr int kAverageColour = kGreen;

// The colour of a digital-map value by its draw flag.
int DigitalColour(int flag) { return flag == 1 ? kCyan : flag == 2 ? kYellow : kBlack; }

// The same for value `value`, the marks of the view's area deletion in the
// colour of a flag 2.
int DigitalColour(const ResultToolView& tool, int value, int flag) {
  return flag == 1 && tool.MarksValues() && tool.valueMarked(value) ? kYellow : DigitalColour(flag);
}


}  // namespace

ResultLayers::ResultLayers(const ResultLayerSource& source)
    : source_(source),
      doc_(source.doc),
      screen_(source.doc.m_CalArea, source.doc.m_Inf.m_dScreenAngle, source.screen) {}

double ResultLayers::Mm(double mm) const { return mm_to_pixels(mm, doc_.m_Inf.m_nScale, screen_.Scale()); }
int ResultLayers::MmPixels(double mm) const { return static_cast<int>(std::clamp(Mm(mm), -1e9, 1e9)); }

void ResultLayers::PaintAll(DrawContext& dc) {
  const CVorn_Inf& inf = doc_.m_Inf;
  const ResultToolView& tool = source_.tool;
  // What is drawn in copy mode comes first: an XOR stroke drawn under it
  // would be cut where they cross, and drawing the stroke again to erase
  // it would leave those pixels inverted.
  if (inf.m_nAveMethod != 0) DrawAllAverage(dc, 0);
  const bool values = inf.m_nDispFlag == 1 || inf.m_nDispFlag == 3;
  if (values) DrawDigital(dc, -1, 0);
  if (inf.m_nDispFlag == 2 || inf.m_nDispFlag == 3) DrawContour(dc, -1, 0);
  if (values && tool.InMode(kModeDigitalMapBase)) {
    DrawAllMesh(dc, 0);
    if (tool.pickMesh >= 0) DrawMesh(dc, tool.pickMesh, 0, 0);
  }
  if (values && tool.InMode(kModeDigitalMapToggle)) DrawAllMesh(dc, 0);
  JihokuDisp(dc, 0, 1);
  NyusyaDisp(dc, -1, 0, 1);
  // The frame after the marks, whose labels are drawn in copy mode: its
  // tool moves it in XOR over the screen as it is, labels and all.
  ZWakuDisp(dc, 0);
  if (inf.m_nAveMethod != 0) DrawAveArea(dc);
  // The polygon being entered is drawn whole, as the mouse moves draw and
  // erase it: a side that crosses the window with both ends outside must
  // not be left out here and XOR-drawn by the next move.
  if (tool.InMode(kModeAverageAdd) && tool.avePoly && tool.avePoly->GetCount() > 0) DrawPolyLine(dc, tool.avePoly, 1, 2, 0);
  const bool deleting = tool.InMode(kModeContourAreaDelete) || tool.InMode(kModeDigitalMapAreaDelete) ||
                        tool.InMode(kModeLineAreaDelete) || tool.InMode(kModePointAreaDelete);
  if (deleting && tool.delPoly && tool.delPoly->GetCount() > 0) DrawPolyLine(dc, tool.delPoly, 1, 2, 1);
}

namespace {

// Vertex j of a line's held vertices as CContGroup::PGetContPoint reads it:
// a default vertex beyond them.
const CContPoint& VertexAt(std::span<const CContPoint> held, int j) {
  static const CContPoint none;
  return j >= 0 && j < static_cast<int>(held.size()) ? held[static_cast<std::size_t>(j)] : none;
}

}  // namespace

int ResultLayers::ContourColourIndex(int line, int segment, std::span<const CContPoint> held) const {
  const ResultToolView& tool = source_.tool;
  if (tool.InMode(kModeContourRunDelete))
    return tool.runMarked && tool.runMarked(line, segment) ? kYellow : kWhite;
  const bool start = VertexAt(held, segment).m_nDelMark != 0;
  if (tool.InMode(kModeContourAreaDelete)) {
    const bool viewMarks = tool.segmentMarked && tool.segmentMarked(line, segment);
    return viewMarks || (start && VertexAt(held, segment + 1).m_nDelMark != 0) ? kYellow : kWhite;
  }
  if (tool.toolMode == kModeContourCheck) return start ? kYellow : kWhite;
  return kWhite;
}

void ResultLayers::DrawContour(DrawContext& dc, int line, int scrolled) {
  const CContGroup& group = doc_.m_ContGroup[doc_.m_Inf.m_nKind == 0 ? 0 : 1];
  const int first = line < 0 ? 0 : line, last = line < 0 ? group.GetmyCount() - 1 : line;
  if (line < 0 && source_.caches != nullptr) {
    KeptStrokeSheet& kept = source_.caches->contourStrokes;
    AddContourRuns(kept.Fresh(), source_.caches->contours.For(Key(), group, screen_), first, last, scrolled);
    dc.draw_strokes(kept.Settle());
  } else {
    ContourPixels pixels;
    pixels.Transform(group, screen_, first, last);
    platform::StrokeSheet sheet;
    AddContourRuns(sheet, pixels, first, last, scrolled);
    dc.draw_strokes(sheet);
  }
  for (int l = first; l <= last; ++l) {
    const std::span<const CContPoint> held = group.PHeldPoints(l);
    const int count = group.PGetCount(l);
    for (int i = 0; i + 1 < count; ++i) {
      const CContPoint& start = VertexAt(held, i);
      if (start.m_nVisible == 0 || start.m_nLabel != 1) continue;
      HeightDisp(dc, start.m_pt, VertexAt(held, i + 1).m_pt, group.PGetZ(l), scrolled, ContourColourIndex(l, i, held),
                 0);
    }
  }
}

void ResultLayers::AddContourRuns(platform::StrokeSheet& sheet, const ContourPixels& pixels, int first, int last,
                                  int scrolled) const {
  const CContGroup& group = doc_.m_ContGroup[doc_.m_Inf.m_nKind == 0 ? 0 : 1];
  // Each segment a line of its own, as the contours were always drawn: a
  // bend paints the pixels of two lines, a segment of no length its one
  // pixel. Segments of one colour in a row share a stroke.
  for (int l = first; l <= last; ++l) {
    const std::vector<Point>& p = pixels.Line(l);
    const std::span<const CContPoint> held = group.PHeldPoints(l);
    const int count = std::min(group.PGetCount(l), static_cast<int>(p.size()));
    for (int i = 0; i + 1 < count; ++i) {
      const CContPoint& start = VertexAt(held, i);
      const Point a = p[static_cast<std::size_t>(i)], b = p[static_cast<std::size_t>(i) + 1];
      if (start.m_nVisible == 0 || start.m_nLabel == 1 || (scrolled == 0 && source_.client.BothBeyondOneSide(a, b)))
        continue;
      sheet.add_line(a, b, ddsp_chclr(ContourColourIndex(l, i, held)));
    }
  }
}

ResultDrawingKey ResultLayers::Key() const {
  return result_drawing_key(doc_, source_.screen, source_.client, source_.documentChanges);
}

void ResultLayers::HeightDisp(DrawContext& dc, CPointD p1, CPointD p2, double z, int scrolled, int colour,
                              int redrawLine) {
  Point a = screen_.PixelOfFrame(p1), b = screen_.PixelOfFrame(p2);
  if (!(a.x < b.x)) std::swap(a, b);
  if (scrolled == 0 && source_.client.BothBeyondOneSide(a, b)) return;
  if (colour != 0 && redrawLine == 1) d_line(a.x, a.y, b.x, b.y, kBlack, dc);
  const std::string text = format_number("%3.2f", z);
  const double h = Mm(doc_.m_Inf.m_dContTextSize);
  double x = 0.0, y = 0.0, angle = 0.0;
  p_contdrw(a.x, a.y, b.x, b.y, static_cast<int>(text.size()), h / 2.0, -h / 2.0, &x, &y, &angle);
  if (h >= 1.0) vkanji(x, y, h, h, text, angle, colour, 0, dc);
  if (colour == 0 && redrawLine == 1) d_line(a.x, a.y, b.x, b.y, kWhite, dc);
}

void ResultLayers::DrawDigital(DrawContext& dc, int value, int scrolled) {
  const CDigitalMap& map = doc_.m_DigitalMap;
  const int count = std::min(map.GetmsCount(), map.HeldValues());
  if (source_.caches != nullptr) source_.caches->valueTexts.Follow(result_content_key(doc_, source_.documentChanges));
  // The marks of the view's area deletion are no part of what is kept.
  if (value < 0 && scrolled == 0 && source_.caches != nullptr && !source_.tool.MarksValues()) {
    KeptLabelSheet& kept = source_.caches->digital;
    const ResultDrawingKey key = Key();
    if (!kept.Holds(key)) {
      LabelSheet labels;
      AddDigitalValues(labels, scrolled, &source_.caches->nodes.For(key, map, screen_));
      kept.Keep(key, std::move(labels));
    }
    kept.Sheet().Draw(dc);
    return;
  }
  LabelSheet labels;
  if (value >= 0) {
    if (value < count)
      AddDigitalValue(labels, value, DigitalColour(source_.tool, value, map.GetDrawFlag(value)), scrolled,
                      screen_.PixelOfFrame(map.ValueAt(value).GetPoint()), Mm(doc_.m_Inf.m_dDigiTextSize));
  } else {
    AddDigitalValues(labels, scrolled, nullptr);
  }
  labels.Draw(dc);
}

void ResultLayers::AddDigitalValues(LabelSheet& labels, int scrolled, const std::vector<Point>* pixels) const {
  const CDigitalMap& map = doc_.m_DigitalMap;
  const int count = std::min(map.GetmsCount(), map.HeldValues());
  // A square and a text of some six characters at most values.
  labels.Reserve(static_cast<std::size_t>(std::max(count, 0)) * 7);
  const double h = Mm(doc_.m_Inf.m_dDigiTextSize);
  for (int i = 0; i < count; ++i) {
    const int flag = map.GetDrawFlag(i);
    if (flag == 0) continue;
    const Point p = pixels != nullptr ? (*pixels)[static_cast<std::size_t>(i)]
                                      : screen_.PixelOfFrame(map.ValueAt(i).GetPoint());
    AddDigitalValue(labels, i, DigitalColour(source_.tool, i, flag), scrolled, p, h);
  }
}

void ResultLayers::AddDigitalValue(LabelSheet& labels, int value, int colour, int scrolled, Point p,
                                   double h) const {
  const CCalValue& v = doc_.m_DigitalMap.ValueAt(value);
  if (!Shown(p, scrolled)) return;
  labels.Square(p, 3, colour);
  if (h < 1.0) return;
  std::string made;
  const std::string* text = &made;
  int word = -1;
  if (source_.caches != nullptr) {
    KeptValueTexts& texts = source_.caches->valueTexts;
    text = &texts.Text(doc_.m_DigitalMap, doc_.m_Inf.m_nKind, value);
    word = texts.Word(value);
  } else {
    made = format_fixed(v.GetKDH(doc_.m_Inf.m_nKind), 2);  // as "%3.2f"
  }
  labels.Text(p.x - (static_cast<double>(text->size()) - 2.75) * h / 2.0, p.y, h, *text, 0.0, colour, word);
}

void ResultLayers::DrawAllMesh(DrawContext& dc, int scrolled) {
  if (std::trunc(doc_.m_CalArea.GetMeshPitch() * screen_.Scale()) < 5.0) return;
  const CDigitalMap& map = doc_.m_DigitalMap;
  const int count = std::min(map.GetmsCount(), map.HeldValues());
  for (int i = 0; i < count; ++i) DrawMesh(dc, i, scrolled, 1);
}

void ResultLayers::DrawMesh(DrawContext& dc, int value, int scrolled, int kind) {
  const CDigitalMap& map = doc_.m_DigitalMap;
  if (value < 0 || value >= std::min(map.GetmsCount(), map.HeldValues()) || (kind != 0 && kind != 1)) return;
  const Point p = screen_.PixelOfFrame(map.ValueAt(value).GetPoint());
  if (!Shown(p, scrolled)) return;
  if (kind == 0) {
    dc.fill_rect({p.x, p.y, p.x + 3, p.y + 3}, Rgb{255, 255, 0});
  } else {
    dc.fill_rect({p.x, p.y, p.x + 2, p.y + 2}, Rgb{0, 120, 120});
  }
}

void ResultLayers::DrawPolyLine(DrawContext& dc, const CPolyLine* polygon, int scrolled, int kind, int which) {
  if (polygon == nullptr || polygon->GetCount() == 0) return;
  PenKeeper pen(dc, Mix::Xor);
  pen.Colour(kind == 1 || kind == 2 ? kYellow : kGreen);
  const std::vector<CPointD>& points = polygon->Points();
  std::vector<Point> pixels;
  pixels.reserve(points.size());
  for (const CPointD& p : points) pixels.push_back(screen_.PixelOfWorld(p));
  // A side with both ends outside the window may still cross it: it is
  // left out only when it lies wholly beyond one side of the window, and
  // the device clips it.
  for (std::size_t k = 1; k < pixels.size(); ++k) {
    const Point a = pixels[k - 1], b = pixels[k];
    if (scrolled != 0 || !source_.client.BothBeyondOneSide(a, b)) dc.line(a.x, a.y, b.x, b.y);
  }
  if (kind != 2) return;
  const ResultToolView& tool = source_.tool;
  const bool deletionUnset = tool.delRubber.x > ResultToolView::kRubberUnset &&
                             tool.delRubber.y > ResultToolView::kRubberUnset;
  if (which == 1 && deletionUnset) return;
  const Point cursor = screen_.PixelOfWorld(which == 0 ? tool.aveRubber : tool.delRubber);
  dc.line(pixels.back().x, pixels.back().y, cursor.x, cursor.y);
  const bool closing = pixels.size() > 2 || (pixels.size() == 2 && !(pixels[1] == cursor));
  if (closing) dc.line(cursor.x, cursor.y, pixels.front().x, pixels.front().y);
}

void ResultLayers::DrawAverage(DrawContext& dc, int area, int scrolled, int colour) {
  const double value = doc_.m_AveArea.GetAverage(area);
  const double h = Mm(doc_.m_Inf.m_dAveTextSize);
  if (value < 0.0005 || h < 1.0) return;
  const Point p = screen_.PixelOfWorld(doc_.m_AveArea.GetAvePos(area));
  if (!Shown(p, scrolled)) return;
  const std::string text = format_number("%4.3f", value);
  vkanji(p.x - static_cast<double>(text.size()) * h / 4.0, p.y + h / 2.0, h, h, text, 0.0, colour, 0, dc);
}

void ResultLayers::DrawAllAverage(DrawContext& dc, int scrolled) {
  for (int area = 0; area < doc_.m_AveArea.GetmyCount(); ++area) DrawAverage(dc, area, scrolled, kAverageColour);
}

void ResultLayers::DrawAveArea(DrawContext& dc) {
  for (int i = 0; i < doc_.m_AveArea.GetCount(); ++i) DrawPolyLine(dc, doc_.m_AveArea.PolygonAt(i), 0, 0, 0);
}
