#include <cmath>

#include "app/core/conditions_dialog.h"
#include "app/core/settings_exchange.h"
#include "app/core/sys_zumen_dialog.h"
#include "app/core/view.h"
#include "app/core/view_commands_conditions.h"
#include "computation/results/averages.h"
#include "editing/edits/screen_rotation.h"
#include "model/change/document_commit.h"
#include "model/change/result_presence.h"
#include "model/change/vorn_windoc.h"
#include "model/numbers/whole_numbers.h"
#include "platform/text.h"

namespace {

// A switch as the record holds it (0 off) and as the dialog shows it.
int shown_switch(int stored) { return stored != 0 ? 1 : 0; }
int stored_switch(int shown) { return shown == 1 ? 1 : 0; }

// The drawing conditions between the settings record and the dialog (the
// screen rotation is exchanged apart, since only a typed one turns).
void exchange_zumen(Exchange way, CVorn_Inf& inf, CSys_Zumen& dlg) {
  exchange(
      way, inf.m_strTitle, dlg.m_strTitle, [](const std::string& s) { return platform::cp932_to_utf8(s); },
      [](const std::string& s) { return platform::utf8_to_cp932(s); });
  exchange(way, inf.m_nPaperSize, dlg.m_nPaperSize);
  exchange(way, inf.m_nPaperDir, dlg.m_nOrientation);
  exchange(way, inf.m_nMarginTop, dlg.m_nMarginTop);
  exchange(way, inf.m_nMarginBottom, dlg.m_nMarginBottom);
  exchange(way, inf.m_nMarginRight, dlg.m_nMarginRight);
  exchange(way, inf.m_nMarginLeft, dlg.m_nMarginLeft);
  exchange(way, inf.m_nScale, dlg.m_nScale);
  exchange(way, inf.m_dFrameCenterX, dlg.m_dFrameX);
  exchange(way, inf.m_dFrameCenterY, dlg.m_dFrameY);
  exchange(way, inf.m_nMouseTol, dlg.m_nMouseTolerance);
  exchange(way, inf.m_dTabletTol, dlg.m_nTabletTolerance, truncated_int, [](int n) { return static_cast<double>(n); });
  exchange(way, inf.m_dAveTextSize, dlg.m_dTextAverage);
  exchange(way, inf.m_dContTextSize, dlg.m_dTextContour);
  exchange(way, inf.m_dDigiTextSize, dlg.m_dTextDigital);
  exchange(way, inf.m_dDepthTextSize, dlg.m_dTextDepth);
  exchange(way, inf.m_nKind, dlg.m_nResultKind);
  if (way == Exchange::ToDialog) {
    dlg.m_bDigitalMap = inf.m_nDispFlag == 0 || inf.m_nDispFlag == 2 ? 0 : 1;
    dlg.m_bContour = inf.m_nDispFlag == 0 || inf.m_nDispFlag == 1 ? 0 : 1;
  } else {
    inf.m_nDispFlag = (dlg.m_bDigitalMap == 1 ? 1 : 0) + (dlg.m_bContour == 1 ? 2 : 0);
  }
  exchange(way, inf.m_nColorMap, dlg.m_bColorMap, shown_switch, stored_switch);
  exchange(way, inf.m_nContColor, dlg.m_nContourColour);
  exchange(way, inf.m_nTerrainLines, dlg.m_bTerrainMap, shown_switch, stored_switch);
  exchange(way, inf.m_nDepthDisp, dlg.m_nDepthDisplay);
  exchange(way, inf.m_nDrawTitle, dlg.m_bTitle);
  exchange(way, inf.m_nDrawFileName, dlg.m_bFileName);
  exchange(way, inf.m_nDrawReflect, dlg.m_bReflectance);
  exchange(way, inf.m_nAveMethod, dlg.m_nAverageMethod);
}

}  // namespace

void OnSysZumen(CVORN_WINView& view, platform::Prompt& prompt, CVorn_Inf& defaults, platform::DialogRunner& dialogs) {
  const CVORN_WINDoc& doc = *view.GetDocument();
  CSys_Zumen dlg(prompt, defaults);
  CVorn_Inf shown_inf = doc.m_Inf;
  exchange_zumen(Exchange::ToDialog, shown_inf, dlg);
  const int shown = truncated_int(-doc.m_Inf.m_dScreenAngle);
  dlg.m_nRotation = shown;
  dlg.Open();
  run_conditions_dialog(view, dialogs, dlg, [&](DocumentCommit& commit) {
    const CVORN_WINDoc& written = commit.document();
    CVorn_Inf& settings = commit.settings();
    // Only a rotation the user typed turns the screen: the document's, so
    // every window of it turns when told of the commit. A turn moves the
    // computation area with it: with results the user is asked once, and No
    // keeps the rotation as it was while the other values are taken.
    const bool running = view.computation_running();
    const bool turns = dlg.m_nRotation != shown && turn_allowed(written, running, prompt);
    if (turns && has_results(written, running)) commit.discard_results();
    exchange_zumen(Exchange::FromDialog, settings, dlg);
    if (turns) settings.m_dScreenAngle = -dlg.m_nRotation;
    settings.CalFrameSize();
    cal_ave(commit.average_areas(), written);
  });
}
