#pragma once
// The plot file "pdata.plt": the drawing of a plan with its results as a
// pen plotter draws it, written from the document and read straight back
// into the plot display list.

#include <filesystem>
#include <string>
#include <vector>

#include "display/plot_writer_geometry.h"
#include "display/plot_writer_records.h"
#include "model/change/document_door.h"

class CVORN_WINDoc;
class PlotDisplayList;
class PlotReplay;
namespace platform {
class Prompt;
}

inline constexpr char kPlotFileName[] = "pdata.plt";

// Where and with what the plot file is written.
struct PlotTarget {
  std::filesystem::path startFolder;  // the start folder, which holds the file
  std::string appVersion;             // the version text (UTF-8), may be empty
  platform::Prompt* prompt = nullptr;
  // A print keeps the legend count and the file name in the settings; an
  // export writes the same file and keeps nothing.
  bool keeps_figures = true;
};

// The line types (0 to 9, ascending) of the title-band legend: those with
// lines in the land and island blocks and a non-zero drawing style.
std::vector<int> plot_legend(const CVORN_WINDoc& doc);

// The file name the plot's title band shows: the document's file name
// without its extension (CP932, what CP932 cannot hold replaced by "?"), or
// the untitled name.
std::string plot_file_name(const CVORN_WINDoc& doc);

// Builds the records of the whole drawing, in file order. With
// `keeps_figures` it sets the settings' legend count and file name as the
// writer does, through a commit that marks the document modified when they
// change (the settings are saved). 0, or -1 with the reason in `why`
// (UTF-8) when the frame or the legend does not fit.
int plt_build_file(const DocumentDoor& door, const std::string& appVersion, PlotFile& fp, std::string& why,
                   bool keeps_figures = true);

// Writes "pdata.plt" into the start folder (atomically), gives the replay
// state the margins as offsets and the colour-map switch and contour colour
// of the settings, resets its clipping and reads the file back into `list`.
// 0 done; -1, with a message box saying why, when the frame or the legend
// does not fit, the file cannot be written or it cannot be read back.
int PltMakeFile(const DocumentDoor& door, const PlotTarget& target, PlotDisplayList& list,
                PlotReplay& replay);

// The section writers: each draws one part of the drawing into the file.
class CPlotSections {
 public:
  // `fileName`: the name the title band shows (CP932).
  CPlotSections(const CVORN_WINDoc& doc, const std::string& appVersion, std::string fileName, PlotFile& fp);

  const PlotFrame& Frame() const { return m_frame; }
  const WorldWindow& Window() const { return m_window; }

  void PltFrameBorder();
  void PltWaku(const std::vector<int>& legend);
  void PltJihoku(const WorldWindow& w);
  void PltNyusya(const WorldWindow& w);
  void PltAveArea(const WorldWindow& w);
  void PltAverage(const WorldWindow& w);
  void PltDigital(const WorldWindow& w);
  void PltContour(const WorldWindow& w);
  void PltBlock(const WorldWindow& w, const std::vector<int>& legend);

 private:
  // A text (CP932 bytes) of height and advance h; its length in bytes.
  int Text(double x, double y, double h, const std::string& cp932, double angle = 0.0,
           int colourFlag = 1, int tag = 3);
  // A world segment: dropped beyond one side of the window, taken to paper,
  // clipped to the frame; false when nothing remains.
  bool PaperSegment(const WorldWindow& w, CPointD a, CPointD b, CPointD& pa, CPointD& pb) const;
  CPointD ResultToWorld(CPointD frame) const;
  void PltWakuTexts();
  void PltWakuLegend(const std::vector<int>& legend);
  void PltContourLines(const WorldWindow& w, int line);
  void PltContourLabels(const WorldWindow& w, int line);

  const CVORN_WINDoc& m_doc;
  std::string m_appVersion;
  std::string m_fileName;
  PlotFile& m_fp;
  PlotFrame m_frame;
  WorldWindow m_window;
};
