/*
 * Runs two of the conditions dialogs and binds the commands of all three. Each handler here fills
 * a dialog from the document, then gives run_conditions_dialog a callback that writes the values
 * back through a DocumentCommit. The callback must set the old values aside before overwriting
 * them, because comparing old with new decides whether results stay, go or are asked about.
 */
#include "app/core/view_commands_conditions.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "app/core/conditions_dialog.h"
#include "app/core/sen_settei_dialog.h"
#include "app/core/settings_exchange.h"
#include "app/core/sys_keisan_dialog.h"
#include "app/core/view.h"
#include "computation/results/averages.h"
#include "editing/modes/command_ids.h"
#include "model/change/document_commit.h"
#include "model/change/result_presence.h"
#include "model/change/vorn_windoc.h"
#include "model/numbers/whole_numbers.h"
#include "model/plan/computation_conditions.h"
#include "platform/text.h"

namespace {

// The computation conditions between the settings record, the computation
// area and the dialog.
void exchange_keisan(Exchange way, CVorn_Inf& inf, CCalArea& area, CSys_Keisan& dlg) {
  // The same list serves both directions, with `way` choosing which side is written, so a field
  // added here is both shown and stored.
  exchange(way, inf.m_nWaveType, dlg.m_nWaveType);
  exchange(way, inf.m_dWaveHeight, dlg.m_dWaveHeight);
  exchange(way, inf.m_dPeriod, dlg.m_dPeriod);
  // Both levels are stored through one setter that takes them together, so they cannot go through
  // the field-by-field exchange.
  if (way == Exchange::ToDialog) {
    dlg.m_dTideLevel = inf.m_dTideLevel;
    dlg.m_dGroundHeight = inf.m_dGroundHeight;
  } else {
    inf.SetTideAndGround(dlg.m_dTideLevel, dlg.m_dGroundHeight);
  }
  exchange(way, inf.m_dIncidentAngle, dlg.m_dIncidentAngle);
  exchange(way, inf.m_dNorthAngle, dlg.m_dNorthAngle);
  exchange(way, inf.m_nDirDivisions, dlg.m_nDirDivisions);
  // The record holds a double and the dialog an int, so the value shown and later stored back is a
  // whole number.
  exchange(way, inf.m_dSmax, dlg.m_nSmax, truncated_int, [](int n) { return static_cast<double>(n); });
  exchange(way, inf.m_dSpreadRight, dlg.m_dSpreadRight);
  exchange(way, inf.m_dSpreadLeft, dlg.m_dSpreadLeft);
  // The types are the other way round here: the dialog's double is cut to an int on its way to the
  // record.
  exchange(way, inf.m_nFreqDivisions, dlg.m_dFreqDivisions, [](int n) { return static_cast<double>(n); },
           truncated_int);
  exchange(way, inf.m_nDivRegular, dlg.m_nDivRatioRegular);
  exchange(way, inf.m_nDivIrregular, dlg.m_nDivRatioIrregular);
  exchange(
      way, inf.m_strDirection16, dlg.m_strDirection16, [](const std::string& s) { return platform::cp932_to_utf8(s); },
      [](const std::string& s) { return platform::utf8_to_cp932(s); });
  // The area gives access through getters and setters, so lambdas stand in for the field reference
  // that exchange takes.
  exchange_through(way, [&] { return area.GetMeshPitch(); }, [&](double v) { area.SetMeshPitch(v); }, dlg.m_dMeshPitch);
  exchange_through(way, [&] { return area.GetMeshCountX(); }, [&](int n) { area.SetMeshCountX(n); }, dlg.m_nMeshCountX);
  exchange_through(way, [&] { return area.GetMeshCountY(); }, [&](int n) { area.SetMeshCountY(n); }, dlg.m_nMeshCountY);
  if (way == Exchange::ToDialog) {
    dlg.m_dOriginX = area.GetPoint().x;
    dlg.m_dOriginY = area.GetPoint().y;
  } else {
    area.SetPoint(dlg.m_dOriginX, dlg.m_dOriginY);
  }
}

// True when the mesh of `after` differs from `before`.
bool mesh_changed(const CCalArea& before, const CCalArea& after) {
  // Pitch and origin are compared with a tolerance and node counts exactly. A pitch going from 5.0
  // to 5.00005 differs by 0.00005 and is no change; 5.0 to 5.001 is one.
  return std::fabs(after.GetMeshPitch() - before.GetMeshPitch()) > 0.0001 ||
         after.GetMeshCountX() != before.GetMeshCountX() || after.GetMeshCountY() != before.GetMeshCountY() ||
         std::fabs(after.GetPoint().x - before.GetPoint().x) > 0.00001 ||
         std::fabs(after.GetPoint().y - before.GetPoint().y) > 0.00001;
}

}  // namespace

void OnKeisanSet(CVORN_WINView& view, platform::Prompt& prompt, platform::DialogRunner& dialogs) {
  const CVORN_WINDoc& doc = *view.GetDocument();
  CSys_Keisan dlg(prompt);
  // The exchange takes its record and area by non-const reference whichever way it runs, so the
  // read-only document is shown through copies.
  CVorn_Inf shown_inf = doc.m_Inf;
  CCalArea shown_area = doc.m_CalArea;
  exchange_keisan(Exchange::ToDialog, shown_inf, shown_area, dlg);
  dlg.Open();
  run_conditions_dialog(view, dialogs, dlg, [&](DocumentCommit& commit) {
    const CVORN_WINDoc& written = commit.document();
    CVorn_Inf& settings = commit.settings();
    // This must be a copy: `written` is the document being committed, and its area takes the new
    // mesh in the exchange below.
    const CCalArea before = written.m_CalArea;
    // Also a copy, used twice: to detect changed conditions and to restore them if the user
    // answers No.
    const CVorn_Inf conditions = settings;
    exchange_keisan(Exchange::FromDialog, settings, commit.area(), dlg);
    const bool running = view.computation_running();
    // The mesh is tested first, since its change discards without a question; the conditions are
    // compared only when the mesh stayed the same.
    if (mesh_changed(before, written.m_CalArea)) {
      commit.discard_results();
    } else if (computation_conditions_differ(conditions, settings) && has_results(written, running)) {
      if (discard_agreed(written, running, prompt, kConditionsDiscardResultsText)) {
        commit.discard_results();
      } else {
        // The results keep the conditions they were computed with.
        restore_computation_conditions(settings, conditions);
      }
    }
    // Comes last so that the averages are worked out from the settings and area as finally
    // decided, after any discard or restore.
    cal_ave(commit.average_areas(), written);
  });
}

void OnSysSen(CVORN_WINView& view, platform::Prompt& prompt, platform::DialogRunner& dialogs) {
  const CVORN_WINDoc& doc = *view.GetDocument();
  CSen_settei dlg(prompt);
  for (int k = 0; k < CSen_settei::kRows; ++k) {
    dlg.m_dHn[k] = doc.m_Inf.m_dReflect[k];
    dlg.m_nStyle[k] = doc.m_Inf.m_nLineStyle[k];
  }
  dlg.Open();
  // The coefficients label the lines on the screen; Cancel redraws too.
  run_conditions_dialog(view, dialogs, dlg, [&](DocumentCommit& commit) {
    const CVORN_WINDoc& written = commit.document();
    CVorn_Inf& settings = commit.settings();
    // The typed coefficients wait here while settings.m_dReflect still holds the old ones for the
    // comparison. Styles have no part in that check and are stored at once. The loop fills kRows
    // entries but the final copy takes the whole array, so kRows and kLineTypeCount must agree.
    double coefficients[kLineTypeCount];
    for (int k = 0; k < CSen_settei::kRows; ++k) {
      coefficients[k] = dlg.m_dHn[k];
      settings.m_nLineStyle[k] = dlg.m_nStyle[k];
    }
    const LineTypesInUse inUse = line_types_in_use(written.m_Line);
    const bool running = view.computation_running();
    // A coefficient of a line type that no line uses can change without a question, even when
    // results exist.
    if (coefficients_in_use_differ(settings.m_dReflect, coefficients, inUse) && has_results(written, running)) {
      // On No the old values go into the local array, not the record, so the copy below still
      // stores the rest. If a type in use went from 0.5 to 0.8 and an unused one from 0.2 to 0.4,
      // the record ends with 0.5 and 0.4.
      if (discard_agreed(written, running, prompt, kConditionsDiscardResultsText)) {
        commit.discard_results();
      } else {
        // The lines keep the coefficients the results were computed with.
        restore_coefficients_in_use(coefficients, settings.m_dReflect, inUse);
      }
    }
    std::copy(std::begin(coefficients), std::end(coefficients), std::begin(settings.m_dReflect));
  });
}

void bind_view_condition_commands(CVORN_WINView& view, platform::Prompt& prompt, ConditionCommandHost host) {
  // `host` is a by-value parameter that ends with this call, so the lambda binds a reference to
  // the runner itself. The view, prompt and runner must outlive the bound commands.
  view.commands().bind(ID_KEISAN_SET,
                       [&view, &prompt, &dialogs = host.dialogs] { OnKeisanSet(view, prompt, dialogs); });
  // The choice is made once, at binding; the command keeps a reference, so later changes to the
  // chosen record are seen by the dialog.
  CVorn_Inf& defaults = host.defaults ? *host.defaults : Vorn_Initial;
  view.commands().bind(ID_SYS_ZUMEN, [&view, &prompt, &defaults, &dialogs = host.dialogs] {
    OnSysZumen(view, prompt, defaults, dialogs);
  });
  view.commands().bind(ID_SYS_SEN, [&view, &prompt, &dialogs = host.dialogs] { OnSysSen(view, prompt, dialogs); });
}
