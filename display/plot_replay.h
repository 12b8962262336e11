#pragma once
// The replay of the plot display list on a drawing context: a pen-plotter
// emulation with pen moves, a minimum pen step, clipping, dash patterns,
// arcs as chords, symbols and texts drawn character by character.

#include <string>

#include "display/plot_records.h"
#include "platform/draw_context.h"

class PlotDisplayList;

class PlotReplay {
 public:
  // The device: its rectangle and resolution (pixels per mm from the dpi)
  // and its colour count.
  void SetDevice(const platform::DeviceCaps& caps);
  // Resets the clipping state before a read-back.
  void InitMyView();
  // Replays the list, in file order.
  void DrawFigure(const PlotDisplayList& list, platform::DrawContext& dc);

  // The drawers. Points are paper mm with the margins already added; each
  // returns 0, or -1 for a record it cannot draw.
  int Dsp_Plot(double x, double y, int pen, platform::DrawContext& dc);
  int dsp_PLline(double x, double y, int pen, platform::DrawContext& dc);
  int Dsp_Dline(double x1, double y1, double x2, double y2, double dash, double gap, int pattern,
                int width, platform::DrawContext& dc);
  int Dsp_Aploff(double x, double y, double size, int code, platform::DrawContext& dc);
  int Dsp_Delips(double cx, double cy, double rx, double ry, double rotation, double start,
                 double end, int penMode, platform::DrawContext& dc);
  int s_gcir(double xc, double yc, double radius, double start, double end, int mode,
             platform::DrawContext& dc);
  int Dsp_Gcir(double xs, double ys, double xc, double yc, double xe, double ye, int direction,
               platform::DrawContext& dc);
  int Dsp_Arohd(double x1, double y1, double x2, double y2, double length, double width, int kind,
                platform::DrawContext& dc);
  int Dsp_Apdlin(const CApdlin& r, platform::DrawContext& dc);
  int Dsp_Vkanji(double x, double y, double h, double w, const std::string& text, double angle,
                 int unused1, int colourFlag, int unused2, platform::DrawContext& dc);
  // The same in device pixels; returns the bytes consumed.
  int p_vkanji(double x, double y, double h, double w, const std::string& text, double angle,
               platform::DrawContext& dc);
  // A hollow circle in the device box; one black pixel.
  int dsp_circle(const platform::Rect& box, platform::DrawContext& dc);
  int dsp_ten(double x, double y, platform::DrawContext& dc);

  // Paper mm to device pixels.
  double ScreenPosX(double x) const { return x * m_dPxPerMmX; }
  double ScreenPosY(double y) const { return m_rcDevice.bottom - y * m_dPxPerMmY; }
  bool IsColourDevice() const { return m_nPrnColors > 2 || m_nPrnColors == -1; }

  // Margins in mm, added to every record point.
  double m_dOffsetX = 0.0, m_dOffsetY = 0.0;
  platform::Rect m_rcDevice{};
  double m_dPxPerMmX = 1.0, m_dPxPerMmY = 1.0;
  int m_nPrnColors = 2;
  // The colour-map switch and the contour line colour of the settings.
  int m_nColorMap = 0, m_nContColor = 0;

 private:
  void DrawRecord(const PlotDisplayList& list, const CJun& entry, platform::DrawContext& dc);
  void SetClip(const CCslin& r);
  // One stroke of a line, solid or with its dashes, through the pen.
  void Stroke(double ax, double ay, double bx, double by, double dash, double gap, int pattern,
              platform::DrawContext& dc);
  // Where a symbol line leaves the symbol at P towards Q; false when it
  // does not (a triangle it does not cross).
  bool SymbolExit(double px, double py, double size, int code, double qx, double qy, double& ex,
                  double& ey) const;
  void SelectFont(int height, double angle, platform::DrawContext& dc);
  void ReleaseFont(platform::DrawContext& dc);
  // Bits of the sides of the device rectangle beyond which a pixel lies.
  int Outcode(double px, double py) const;

  // The work of a record is bounded by what the page can show.
  struct ShownStretch {
    bool empty = true;
    double from = 0.0, to = 0.0;  // mm along the line from its start
  };
  struct StrokeRange {
    bool fill = false;  // the band is wider than the page resolves: a fill
    long long first = 0, last = -1;
  };
  // The stretch of the line from A to B that lies on the device.
  ShownStretch ShownPart(double ax, double ay, double bx, double by) const;
  // The strokes k (-half to half) of a wide line, each moved by k times
  // (sx, sy) mm, that can reach the device.
  StrokeRange ShownStrokes(double x1, double y1, double x2, double y2, double sx, double sy,
                           long long half) const;
  // Fills the band of the line from 1 to 2, (hx, hy) mm to either side,
  // where it lies on the device, in the pen's colour.
  int FillBand(double x1, double y1, double x2, double y2, double hx, double hy,
               platform::DrawContext& dc);

  bool m_bClip = false;
  double m_dClipXmax = 99999.9, m_dClipYmax = 99999.9, m_dClipXmin = -99999.9,
         m_dClipYmin = -99999.9;
  double m_dPenX = 0.0, m_dPenY = 0.0;
  double m_dFigureX = 0.0, m_dFigureY = 0.0;
  bool m_bFont = false;
  platform::Font m_fontReplaced{};
  int m_nFontHeight = -1;
  double m_dFontAngle = -9999.0;
};
