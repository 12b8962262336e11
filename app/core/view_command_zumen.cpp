#include <cmath>

#include "app/core/sys_zumen_dialog.h"
#include "app/core/view.h"
#include "app/core/view_commands_conditions.h"
#include "computation/results/averages.h"
#include "editing/screen_rotation.h"
#include "model/vorn_windoc.h"
#include "model/whole_numbers.h"
#include "platform/text.h"

namespace {

void fill_zumen(const CVorn_Inf& inf, double angle, CSys_Zumen& dlg) {
  dlg.m_strTitle = platform::cp932_to_utf8(inf.m_strTitle);
  dlg.m_nPaperSize = inf.m_nPaperSize;
  dlg.m_nOrientation = inf.m_nPaperDir;
  dlg.m_nMarginTop = inf.m_nMarginTop;
  dlg.m_nMarginBottom = inf.m_nMarginBottom;
  dlg.m_nMarginRight = inf.m_nMarginRight;
  dlg.m_nMarginLeft = inf.m_nMarginLeft;
  dlg.m_nScale = inf.m_nScale;
  dlg.m_dFrameX = inf.m_dFrameCenterX;
  dlg.m_dFrameY = inf.m_dFrameCenterY;
  dlg.m_nMouseTolerance = inf.m_nMouseTol;
  dlg.m_nTabletTolerance = truncated_int(inf.m_dTabletTol);
  dlg.m_dTextAverage = inf.m_dAveTextSize;
  dlg.m_dTextContour = inf.m_dContTextSize;
  dlg.m_dTextDigital = inf.m_dDigiTextSize;
  dlg.m_dTextDepth = inf.m_dDepthTextSize;
  dlg.m_nRotation = truncated_int(-angle);
  dlg.m_nResultKind = inf.m_nKind;
  dlg.m_bDigitalMap = inf.m_nDispFlag == 0 || inf.m_nDispFlag == 2 ? 0 : 1;
  dlg.m_bContour = inf.m_nDispFlag == 0 || inf.m_nDispFlag == 1 ? 0 : 1;
  dlg.m_bColorMap = inf.m_nColorMap != 0 ? 1 : 0;
  dlg.m_nContourColour = inf.m_nContColor;
  dlg.m_bTerrainMap = inf.m_nTerrainLines != 0 ? 1 : 0;
  dlg.m_nDepthDisplay = inf.m_nDepthDisp;
  dlg.m_bTitle = inf.m_nDrawTitle;
  dlg.m_bFileName = inf.m_nDrawFileName;
  dlg.m_bReflectance = inf.m_nDrawReflect;
  dlg.m_nAverageMethod = inf.m_nAveMethod;
}

void store_zumen(const CSys_Zumen& dlg, CVorn_Inf& inf) {
  inf.m_strTitle = platform::utf8_to_cp932(dlg.m_strTitle);
  inf.m_nPaperSize = dlg.m_nPaperSize;
  inf.m_nPaperDir = dlg.m_nOrientation;
  inf.m_nMarginTop = dlg.m_nMarginTop;
  inf.m_nMarginBottom = dlg.m_nMarginBottom;
  inf.m_nMarginRight = dlg.m_nMarginRight;
  inf.m_nMarginLeft = dlg.m_nMarginLeft;
  inf.m_nScale = dlg.m_nScale;
  inf.m_dFrameCenterX = dlg.m_dFrameX;
  inf.m_dFrameCenterY = dlg.m_dFrameY;
  inf.m_nMouseTol = dlg.m_nMouseTolerance;
  inf.m_dTabletTol = dlg.m_nTabletTolerance;
  inf.m_dAveTextSize = dlg.m_dTextAverage;
  inf.m_dContTextSize = dlg.m_dTextContour;
  inf.m_dDigiTextSize = dlg.m_dTextDigital;
  inf.m_dDepthTextSize = dlg.m_dTextDepth;
  inf.m_nKind = dlg.m_nResultKind;
  inf.m_nDispFlag = (dlg.m_bDigitalMap == 1 ? 1 : 0) + (dlg.m_bContour == 1 ? 2 : 0);
  inf.m_nColorMap = dlg.m_bColorMap == 1 ? 1 : 0;
  inf.m_nContColor = dlg.m_nContourColour;
  inf.m_nTerrainLines = dlg.m_bTerrainMap == 1 ? 1 : 0;
  inf.m_nDepthDisp = dlg.m_nDepthDisplay;
  inf.m_nDrawTitle = dlg.m_bTitle;
  inf.m_nDrawFileName = dlg.m_bFileName;
  inf.m_nDrawReflect = dlg.m_bReflectance;
  inf.m_nAveMethod = dlg.m_nAverageMethod;
}

}  // namespace

void OnSysZumen(CVORN_WINView& view, platform::Prompt& prompt, CVorn_Inf& defaults, const ZumenDialogRunner& run) {
  CVORN_WINDoc& doc = *view.GetDocument();
  double angle = 0.0;
  view.m_Gamen.GetAngle(angle);
  CSys_Zumen dlg(prompt, defaults);
  fill_zumen(doc.m_Inf, angle, dlg);
  dlg.Open();
  const bool accepted = run && run(dlg);
  // A turn moves the computation area with the screen: with results the
  // user is asked first, and No keeps everything as it was.
  const bool turns = accepted && -dlg.m_nRotation != angle;
  if (accepted && (!turns || may_turn_screen(doc, prompt))) {
    store_zumen(dlg, doc.m_Inf);
    view.m_Gamen.SetAngle(-dlg.m_nRotation);
    doc.m_Inf.m_dScreenAngle = -dlg.m_nRotation;
    doc.m_Inf.CalFrameSize();
    cal_ave(doc);
    doc.SetModifiedFlag();
  }
  view.OnHjSaihyouji();
}
