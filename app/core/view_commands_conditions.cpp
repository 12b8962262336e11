#include "app/core/view_commands_conditions.h"
#include "model/command_ids.h"

#include <cmath>
#include <utility>

#include "app/core/sen_settei_dialog.h"
#include "app/core/sys_keisan_dialog.h"
#include "app/core/view.h"
#include "computation/results/averages.h"
#include "model/vorn_windoc.h"
#include "model/whole_numbers.h"
#include "platform/text.h"

namespace {

void fill_keisan(const CVorn_Inf& inf, const CCalArea& area, CSys_Keisan& dlg) {
  dlg.m_nWaveType = inf.m_nWaveType;
  dlg.m_dWaveHeight = inf.m_dWaveHeight;
  dlg.m_dPeriod = inf.m_dPeriod;
  dlg.m_dTideLevel = inf.m_dTideLevel;
  dlg.m_dGroundHeight = inf.m_dGroundHeight;
  dlg.m_dIncidentAngle = inf.m_dIncidentAngle;
  dlg.m_dNorthAngle = inf.m_dNorthAngle;
  dlg.m_nDirDivisions = inf.m_nDirDivisions;
  dlg.m_nSmax = truncated_int(inf.m_dSmax);
  dlg.m_dSpreadRight = inf.m_dSpreadRight;
  dlg.m_dSpreadLeft = inf.m_dSpreadLeft;
  dlg.m_dFreqDivisions = inf.m_nFreqDivisions;
  dlg.m_nDivRatioRegular = inf.m_nDivRegular;
  dlg.m_nDivRatioIrregular = inf.m_nDivIrregular;
  dlg.m_strDirection16 = platform::cp932_to_utf8(inf.m_strDirection16);
  dlg.m_dMeshPitch = area.GetMeshPitch();
  dlg.m_nMeshCountX = area.GetMeshCountX();
  dlg.m_nMeshCountY = area.GetMeshCountY();
  dlg.m_dOriginX = area.GetPoint().x;
  dlg.m_dOriginY = area.GetPoint().y;
}

// Stores the dialog's values; true when the mesh changed.
bool store_keisan(const CSys_Keisan& dlg, CVorn_Inf& inf, CCalArea& area) {
  inf.m_nWaveType = dlg.m_nWaveType;
  inf.m_dWaveHeight = dlg.m_dWaveHeight;
  inf.m_dPeriod = dlg.m_dPeriod;
  inf.SetTideAndGround(dlg.m_dTideLevel, dlg.m_dGroundHeight);
  inf.m_dIncidentAngle = dlg.m_dIncidentAngle;
  inf.m_dNorthAngle = dlg.m_dNorthAngle;
  bool changed = std::fabs(dlg.m_dMeshPitch - area.GetMeshPitch()) > 0.0001;
  area.SetMeshPitch(dlg.m_dMeshPitch);
  changed = changed || dlg.m_nMeshCountX != area.GetMeshCountX();
  area.SetMeshCountX(dlg.m_nMeshCountX);
  changed = changed || dlg.m_nMeshCountY != area.GetMeshCountY();
  area.SetMeshCountY(dlg.m_nMeshCountY);
  inf.m_nDirDivisions = dlg.m_nDirDivisions;
  inf.m_dSmax = dlg.m_nSmax;
  inf.m_dSpreadRight = dlg.m_dSpreadRight;
  inf.m_dSpreadLeft = dlg.m_dSpreadLeft;
  inf.m_nFreqDivisions = truncated_int(dlg.m_dFreqDivisions);
  inf.m_nDivRegular = dlg.m_nDivRatioRegular;
  inf.m_nDivIrregular = dlg.m_nDivRatioIrregular;
  const CPointD origin = area.GetPoint();
  changed = changed || std::fabs(dlg.m_dOriginX - origin.x) > 0.00001 || std::fabs(dlg.m_dOriginY - origin.y) > 0.00001;
  area.SetPoint(dlg.m_dOriginX, dlg.m_dOriginY);
  inf.m_strDirection16 = platform::utf8_to_cp932(dlg.m_strDirection16);
  return changed;
}

}  // namespace

void OnKeisanSet(CVORN_WINView& view, platform::Prompt& prompt, const KeisanDialogRunner& run) {
  CVORN_WINDoc& doc = *view.GetDocument();
  CSys_Keisan dlg(prompt);
  fill_keisan(doc.m_Inf, doc.m_CalArea, dlg);
  dlg.Open();
  if (run && run(dlg)) {
    if (store_keisan(dlg, doc.m_Inf, doc.m_CalArea)) doc.PltDatClr();
    cal_ave(doc);
    doc.SetModifiedFlag();
  }
  view.OnHjSaihyouji();
}

void OnSysSen(CVORN_WINView& view, platform::Prompt& prompt, const SenDialogRunner& run) {
  CVORN_WINDoc& doc = *view.GetDocument();
  CSen_settei dlg(prompt);
  for (int k = 0; k < CSen_settei::kRows; ++k) {
    dlg.m_dHn[k] = doc.m_Inf.m_dReflect[k];
    dlg.m_nStyle[k] = doc.m_Inf.m_nLineStyle[k];
  }
  dlg.Open();
  if (!run || !run(dlg)) return;
  for (int k = 0; k < CSen_settei::kRows; ++k) {
    doc.m_Inf.m_dReflect[k] = dlg.m_dHn[k];
    doc.m_Inf.m_nLineStyle[k] = dlg.m_nStyle[k];
  }
  doc.SetModifiedFlag();
  view.OnHjSaihyouji();  // the coefficients label the lines on the screen
}

void bind_view_condition_commands(CVORN_WINView& view, platform::Prompt& prompt, ConditionDialogs dialogs) {
  view.commands().bind(ID_KEISAN_SET,
                       [&view, &prompt, run = std::move(dialogs.runKeisan)] { OnKeisanSet(view, prompt, run); });
  CVorn_Inf& defaults = dialogs.defaults ? *dialogs.defaults : Vorn_Initial;
  view.commands().bind(ID_SYS_ZUMEN, [&view, &prompt, &defaults, run = std::move(dialogs.runZumen)] {
    OnSysZumen(view, prompt, defaults, run);
  });
  view.commands().bind(ID_SYS_SEN, [&view, &prompt, run = std::move(dialogs.runSen)] { OnSysSen(view, prompt, run); });
}
