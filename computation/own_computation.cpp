#include "computation/own_computation.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <utility>
#include <variant>

#include "computation/cal_plan.h"
#include "computation/cal_text.h"
#include "computation/pipeline_texts.h"
#include "computation/plan_checks.h"
#include "computation/zone_builder.h"
#include "model/change/document_commit.h"
#include "model/change/vorn_windoc.h"
#include "model/numbers/wave_formulas.h"
#include "model/plan/computation_conditions.h"

namespace {

// A value as the computation data file holds it: written with `decimals`
// decimals and read back.
double as_written(double value, int decimals) {
  char field[64];
  std::snprintf(field, sizeof field, "%.*f", decimals, value);
  return std::strtod(field, nullptr);
}

// The case file from its second line on: the first holds the drawing
// title, which the computation does not depend on.
std::string_view after_title(std::string_view caseText) {
  const std::size_t end = caseText.find('\n');
  return end == std::string_view::npos ? std::string_view() : caseText.substr(end + 1);
}

// A working copy of what the computation data are made from; it has no
// views, so its tables change without a commit.
void copy_plan(const CVORN_WINDoc& doc, CVORN_WINDoc& copy) {
  copy.m_Inf = doc.m_Inf;
  copy.m_Sokuten = doc.m_Sokuten;
  copy.m_Line = doc.m_Line;
  copy.m_Block = doc.m_Block;
  copy.m_CalArea = doc.m_CalArea;
  copy.SetPathName(doc.GetPathName());
}

// Memory that runs out says nothing about the computation: it is not taken
// for a refusal of the plan.
bool refused(const MaybeRefusal& refusal) {
  if (refusal && refusal->text == pipeline_text::kOutOfMemory) throw std::bad_alloc();
  return refusal.has_value();
}

// The computation data the copy writes now; nothing when it cannot be
// computed. What the zone build and the plan write into the copy goes
// through a commit of its own, which the copy then drops.
std::optional<CalPlan> plan_written_now(CVORN_WINDoc& copy, double angle) {
  DocumentCommit working(copy, kNoView);
  if (refused(check_plan_for_zones(copy)) || refused(build_zones(working.plan(), working.zones(), angle)) ||
      refused(check_depth_lines_bound_later_zones(copy))) {
    return std::nullopt;
  }
  auto built = build_cal_plan(copy, working.settings(), angle);
  if (CalPlan* plan = std::get_if<CalPlan>(&built)) return std::move(*plan);
  refused(std::get<Refusal>(built));
  return std::nullopt;
}

// True while the document's computation area, screen angle and computation
// conditions (with the reflection coefficients of the line types its lines
// hold) are those the computation was launched with.
bool launch_conditions_hold(const LaunchedComputation& launched, const CVORN_WINDoc& doc) {
  const CVorn_Inf& now = doc.m_Inf;
  return launched.area == doc.m_CalArea && launched.angle == now.m_dScreenAngle &&
         !computation_conditions_differ(launched.conditions, now) &&
         !coefficients_in_use_differ(launched.conditions.m_dReflect, now.m_dReflect, line_types_in_use(doc.m_Line));
}

}  // namespace

LaunchedComputation launched_computation(const CVORN_WINDoc& doc, double angle, const CalPlan& plan,
                                         std::string calText, std::string caseText) {
  return LaunchedComputation{std::move(calText), std::move(caseText), doc.m_CalArea, angle, doc.m_Inf,
                             written_figures(plan)};
}

ComputationFigures written_figures(const CalPlan& plan) {
  ComputationFigures figures;
  double period = as_written(plan.period, 2);
  if (plan.waveType != 0) cal_wt(plan.freqDivisions, period, &period);
  double shallowest = 0.0;
  for (std::size_t z = 0; z < plan.zones.size(); ++z) {
    const double depth = as_written(plan.zones[z].depth, 1);
    shallowest = z == 0 ? depth : std::min(shallowest, depth);
  }
  figures.waveLength = cal_hlen(period, shallowest);
  figures.waveHeight = as_written(plan.waveHeight, 2);
  return figures;
}

std::optional<ComputationFigures> own_computation_figures(const CVORN_WINDoc& doc, double angle,
                                                          std::string_view calText, std::string_view caseText) {
  if (const std::optional<LaunchedComputation>& launched = doc.m_LaunchedComputation;
      launched && launched->calText == calText && after_title(launched->caseText) == after_title(caseText)) {
    if (!launch_conditions_hold(*launched, doc)) return std::nullopt;
    return launched->figures;
  }
  CVORN_WINDoc copy;
  copy_plan(doc, copy);
  const std::optional<CalPlan> plan = plan_written_now(copy, angle);
  if (!plan || cal_file_text(*plan) != calText) return std::nullopt;
  if (after_title(case_file_text(*plan)) != after_title(caseText)) return std::nullopt;
  return written_figures(*plan);
}
