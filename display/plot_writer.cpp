/*
 * Turns the document into plotter records, stores them as a file and loads that file into the
 * display list for replay. PltMakeFile guards the whole run against a failed allocation, and
 * write_and_read_back does the steps in order: build, hand the settings to the replay, write,
 * reset the clipping, read. The build checks that the drawing fits before CPlotSections appends
 * anything. The section methods share one PlotFile, so the order of their calls is the order of
 * the records. Reasons for failure travel back as text and are shown at the outer level.
 */
#include "display/plot_writer.h"

#include <array>
#include <new>
#include <utility>

#include "display/plot_display_list.h"
#include "display/plot_replay.h"
#include "model/change/document_commit.h"
#include "model/change/vorn_windoc.h"
#include "model/plan/cal_area.h"
#include "model/plan/line_role.h"
#include "platform/files.h"
#include "platform/prompt.h"
#include "platform/text.h"

namespace {

constexpr char kCaption[] = "PDATA";

void tell(platform::Prompt* prompt, const std::string& text) {
  // Without a prompt the failure shows in the return code alone.
  if (prompt != nullptr) prompt->tell(text, kCaption, platform::Icon::Exclamation);
}

// PltMakeFile without its guard against a failed allocation.
int write_and_read_back(const DocumentDoor& door, const PlotTarget& target, PlotDisplayList& list,
                     PlotReplay& replay);

}  // namespace

namespace {

// The legend count and file name the writer keeps in the settings go in
// through a commit that tells every view (the screen's frame mark draws the
// legend box at the count). The settings are saved, so new values mark the
// document modified; nothing happens when both hold their values already.
void keep_plot_fields(const DocumentDoor& door, int legend_count, const std::string& file_name) {
  const CVORN_WINDoc& doc = door.document();
  if (doc.m_Inf.m_nLegendCount == legend_count && doc.m_Inf.m_strFileName == file_name) return;
  // Every view repaints, the printing one too: its frame mark draws the
  // legend box at the count kept.
  DocumentCommit edit(door.for_origin(kNoView));
  edit.settings().m_nLegendCount = legend_count;
  edit.settings().m_strFileName = file_name;
  edit.apply();
}

}  // namespace

std::vector<int> plot_legend(const CVORN_WINDoc& doc) {
  std::array<int, kLineTypeCount> count{};
  for (int b = 0; b < doc.m_Block.GetCount(); ++b) {
    const CBlockZokusei block = doc.m_Block.GetZokusei(b);
    if (block.GetFlag() == kWaterArea) continue;
    for (const int n : block.LineNumbers()) {
      // A block may still list the number of a line that is no longer in use.
      if (!doc.m_Line.InUse(n)) continue;
      const int type = doc.m_Line.GetZokusei(n).GetHtbl();
      // The range check protects the array index. A line shared by two blocks counts twice, which
      // does no harm because the counts are just compared with 0.
      if (type >= 0 && type < kLineTypeCount) ++count[static_cast<std::size_t>(type)];
    }
  }
  std::vector<int> legend;
  for (int type = 0; type < kLineTypeCount; ++type) {
    if (count[static_cast<std::size_t>(type)] > 0 && doc.m_Inf.m_nLineStyle[type] != 0) {
      legend.push_back(type);
    }
  }
  return legend;
}

std::string plot_file_name(const CVORN_WINDoc& doc) {
  // stem() removes the last extension only: "plan.v2.dat" becomes "plan.v2". The untitled name is
  // taken whole.
  const std::string name =
      doc.HasPath() ? std::filesystem::path(doc.GetPathName()).stem().string() : kUntitledPath;
  return platform::utf8_to_cp932_replacing(name);
}

int plt_build_file(const DocumentDoor& door, const std::string& appVersion, PlotFile& fp, std::string& why,
                   bool keeps_figures) {
  const CVORN_WINDoc& doc = door.document();
  const CVorn_Inf& inf = doc.m_Inf;
  if (inf.m_nFrameWidth < 1 || inf.m_nFrameHeight < 1) {
    why = "図枠の幅または高さが1mm未満のため、作図データを作成できません。";
    return -1;
  }
  const std::vector<int> legend = plot_legend(doc);
  const int count = static_cast<int>(legend.size());
  const bool legendDrawn = count > 0 && inf.m_nDrawReflect == 1;
  // Three legend types need a frame at least 60 wide and 25 high (5 * 3 + 10). A legend that is
  // not drawn sets no such limit.
  if (legendDrawn && (inf.m_nFrameWidth < 60 || inf.m_nFrameHeight < 5 * count + 10)) {
    // The new count is kept even though the build stops here; the file name passed is the one
    // already held, so it does not change.
    if (keeps_figures) keep_plot_fields(door, count, inf.m_strFileName);
    why = "反射率の凡例が図枠に収まらないため、作図データを作成できません。";
    return -1;
  }
  const std::string file_name = plot_file_name(doc);
  if (keeps_figures) keep_plot_fields(door, count, file_name);

  // The title name is handed over directly, so an export that keeps nothing in the settings still
  // shows the current one.
  CPlotSections plot(doc, appVersion, file_name, fp);
  const WorldWindow& w = plot.Window();
  const double W = plot.Frame().Width(), H = plot.Frame().Height();
  fp.Put("PS1,1,1,1");
  // Sums of ints from a file or a dialog: taken wide, so none overflows.
  const long long paperWidth = static_cast<long long>(inf.m_nFrameWidth) + inf.m_nMarginLeft + inf.m_nMarginRight;
  // The extra 20 is the strip above the frame that PltFrameBorder encloses.
  const long long paperHeight =
      static_cast<long long>(inf.m_nFrameHeight) + inf.m_nMarginBottom + inf.m_nMarginTop + 20;
  fp.Put("SZ" + std::to_string(paperWidth) + "," + std::to_string(paperHeight));
  // The bounds reach three frame sizes to either side of the origin: a frame of 100 by 50 gives
  // -300, -150, 300 and 150.
  fp.Put("CS" + plot_length(-3 * W) + "," + plot_length(-3 * H) + "," + plot_length(3 * W) + "," +
         plot_length(3 * H));
  plot.PltFrameBorder();
  plot.PltWaku(legend);
  plot.PltJihoku(w);
  plot.PltNyusya(w);
  if (inf.m_nAveMethod != 0) {
    plot.PltAveArea(w);
    plot.PltAverage(w);
  }
  // Value 3 asks for both the digital values and the contours, so it appears in both tests.
  if (inf.m_nDispFlag == 1 || inf.m_nDispFlag == 3) plot.PltDigital(w);
  if (inf.m_nDispFlag == 2 || inf.m_nDispFlag == 3) plot.PltContour(w);
  plot.PltBlock(w, legend);
  // Returns the pen to the origin before the end record, which has to follow the records of all
  // sections.
  p_plot(0.0, 0.0, kPenMove, 0, fp);
  p_plot(0.0, 0.0, kPenEnd, 0, fp);
  return 0;
}

int PltMakeFile(const DocumentDoor& door, const PlotTarget& target, PlotDisplayList& list,
                PlotReplay& replay) {
  try {
    return write_and_read_back(door, target, list, replay);
  } catch (const std::bad_alloc&) {
    // The reading may have stopped halfway, so the list is emptied rather than left with part of a
    // drawing.
    list.DeleteMyDocument();
    tell(target.prompt, "メモリが不足しているため、作図データを作成できません。");
    return -1;
  }
}

namespace {

int write_and_read_back(const DocumentDoor& door, const PlotTarget& target, PlotDisplayList& list,
                     PlotReplay& replay) {
  PlotFile fp;
  std::string why;
  const CVORN_WINDoc& doc = door.document();
  if (plt_build_file(door, target.appVersion, fp, why, target.keeps_figures) != 0) {
    tell(target.prompt, why);
    return -1;
  }
  // Set after the build has succeeded, so a plan that does not fit leaves the replay's offsets and
  // colours, and the list, as they were.
  replay.m_dOffsetX = doc.m_Inf.m_nMarginLeft;
  replay.m_dOffsetY = doc.m_Inf.m_nMarginBottom;
  replay.m_nColorMap = doc.m_Inf.m_nColorMap;
  replay.m_nContColor = doc.m_Inf.m_nContColor;
  const std::filesystem::path path = target.startFolder / kPlotFileName;
  try {
    platform::write_file_atomically(path, fp.Bytes());
  } catch (const platform::FileError&) {
    tell(target.prompt, "pdata.plt作成に失敗しました。");
    return -1;
  }
  // The clipping is reset once the file is written and before the list is filled, so clipping left
  // from an earlier drawing does not carry over.
  replay.InitMyView();
  if (list.MySerialize(path) != 0) {
    tell(target.prompt, "pdata.pltを読み込めませんでした。");
    return -1;
  }
  return 0;
}

}  // namespace

// Keeps references to the document and the record file, so both must outlive this object. m_window
// is computed from m_frame, which therefore has to stay declared before it in the class.
CPlotSections::CPlotSections(const CVORN_WINDoc& doc, const std::string& appVersion, std::string fileName,
                             PlotFile& fp)
    : m_doc(doc),
      m_appVersion(appVersion),
      m_fileName(std::move(fileName)),
      m_fp(fp),
      m_frame(doc.m_Inf),
      m_window(m_frame.Window()) {}

int CPlotSections::Text(double x, double y, double h, const std::string& cp932, double angle,
                        int colourFlag, int tag) {
  // h serves as height and as advance, so a single-byte character takes h / 2. Callers that centre
  // a text count on this.
  return vkanji(x, y, h, h, cp932, angle, 0, colourFlag, 0, tag, m_fp);
}

bool CPlotSections::PaperSegment(const WorldWindow& w, CPointD a, CPointD b, CPointD& pa,
                                 CPointD& pb) const {
  // A cheap test in world coordinates that spares the conversion; Clip then makes the exact cut.
  // pa and pb may already be overwritten when the result is false.
  if (w.BothBeyondOneSide(a, b)) return false;
  pa = m_frame.ToPaper(a);
  pb = m_frame.ToPaper(b);
  return m_frame.Clip(pa, pb) != -1;
}

CPointD CPlotSections::ResultToWorld(CPointD frame) const {
  return cal_frame_to_world(m_doc.m_CalArea, m_doc.m_Inf.m_dScreenAngle, frame.x, frame.y);
}

void CPlotSections::PltFrameBorder() {
  const double W = m_frame.Width(), T = m_frame.Height() + 20.0;
  // The first corner is repeated to close the outline. A frame of 100 by 80 gives a rectangle of
  // 100 by 100, title strip included.
  const CPointD corners[5] = {{0, 0}, {W, 0}, {W, T}, {0, T}, {0, 0}};
  for (int k = 0; k < 4; ++k) p_dline(corners[k], corners[k + 1], kFrameLineStyle, m_fp);
}
