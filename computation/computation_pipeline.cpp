#include "computation/computation_pipeline.h"

#include <filesystem>
#include <optional>
#include <utility>

#include "computation/cal_files.h"
#include "computation/cal_plan.h"
#include "computation/cal_text.h"
#include "computation/cal_threads.h"
#include "computation/computation_elsewhere.h"
#include "computation/own_computation.h"
#include "computation/pipeline_texts.h"
#include "computation/plan_checks.h"
#include "computation/result_import.h"
#include "computation/zone_builder.h"
#include "model/change/document_commit.h"
#include "model/change/vorn_windoc.h"
#include "platform/prompt.h"
#include "platform/computation_lock.h"
#include "platform/status_files.h"
#include "platform/text.h"
#include "solvers/client/old_results.h"
#include "solvers/client/owned_cal_data.h"
#include "solvers/client/solver_port.h"

namespace {

std::string readable_name(const std::string& cp932) {
  try {
    return platform::cp932_to_utf8(cp932);
  } catch (const platform::TextConversionError&) {
    return cp932;
  }
}

// The busy test of "CALC.DAT" and the computation lock: the refusal when a
// computation runs or the file cannot be read; else `lock` holds the start
// folder's lock for the computation of `block`.
MaybeRefusal busy_test(const std::string& startFolder, const OwnedCalData& block, platform::ComputationLock& lock) {
  using namespace pipeline_text;
  const D_CalData& b = block.block();
  platform::ComputationClaim claim = platform::claim_computation(
      startFolder, std::string_view(b.pName, static_cast<std::size_t>(b.nNameLen)), block.data());
  const platform::CalcStatus& status = claim.status;
  lock = std::move(claim.lock);
  switch (status.kind) {
    case platform::CalcStatus::Idle:
      return std::nullopt;
    case platform::CalcStatus::Busy:
      return Refusal{std::string(kRunningPrefix) + readable_name(status.running_name) + kRunningSuffix, kWaveCaption};
    case platform::CalcStatus::Missing:
    case platform::CalcStatus::Unreadable:
      break;
  }
  return Refusal{kCalcDatMissing, kCalCaption};
}

// The solver's argument block for the document: its data folder and name,
// the start folder and the five sizes; batch flag 0.
std::unique_ptr<OwnedCalData> block_for(const std::string& documentPath, const std::string& startFolder,
                                       const CalSizes& s) {
  return std::make_unique<OwnedCalData>(
      platform::split_data_path(documentPath), startFolder,
      CalDataCounts{s.zones, s.boundPoints, s.maxZoneBound, s.maxZoneEval, s.maxZoneIsland}, 0);
}

}  // namespace

ComputationPipeline::ComputationPipeline(DocumentDoor door, ToolModeRequests& tools, PipelineHost services)
    : m_door(door), m_doc(door.document()), m_tools(tools), m_services(std::move(services)) {}

ComputationPipeline::~ComputationPipeline() = default;

// The document's screen angle, whichever window started the computation.
double ComputationPipeline::Angle() const { return m_doc.m_Inf.m_dScreenAngle; }

void ComputationPipeline::Tell(const std::string& text, const std::string& caption) const {
  if (m_services.prompt) m_services.prompt->tell(text, caption);
}

void ComputationPipeline::OnKeisanKeisan() {
  if (Make_D_CalData(0) == 0) Make_D_CalFile(0);
}

void ComputationPipeline::OnKeisanCaldata() {
  if (Make_D_CalData(1) == 0) Make_D_CalFile(1);
}

MaybeRefusal ComputationPipeline::build_walked_zones() {
  // The walked marks stay on the lines and are saved with them: the zone
  // build is a change of the plan, which marks the document modified (also
  // when it refuses, as the marks it set stay).
  DocumentCommit walk(m_door);
  walk.drawn_on_origin();
  MaybeRefusal refusal = build_zones(walk.plan(), walk.zones(), Angle());
  walk.apply();
  return refusal;
}

void ComputationPipeline::keep_wave_length(double wave_length) {
  if (m_doc.m_Inf.m_dWaveLength == wave_length) return;
  DocumentCommit figure(m_door);
  figure.drawn_on_origin();
  figure.settings().m_dWaveLength = wave_length;
  figure.apply();
}

int ComputationPipeline::Make_D_CalData(int /*mode*/) {
  m_tools.enter_tool_mode(kModePreparingComputation);
  MaybeRefusal refusal = check_plan_for_zones(m_doc);
  if (!refusal) {
    std::unique_ptr<BusyNotice> notice;
    if (m_services.busyNotice) notice = m_services.busyNotice(pipeline_text::kNoticeTitle, pipeline_text::kNoticeText);
    refusal = build_walked_zones();
    if (!refusal) refusal = check_depth_lines_bound_later_zones(m_doc);
  }
  if (refusal) {
    if (m_services.prompt) show_refusal(*m_services.prompt, *refusal);
    m_tools.enter_tool_mode(kModeNone);
    return -1;
  }
  return 0;
}

void ComputationPipeline::Make_D_CalFile(int mode) {
  using namespace pipeline_text;
  auto refuse = [this](const Refusal& refusal) {
    if (m_services.prompt) show_refusal(*m_services.prompt, refusal);
    m_tools.enter_tool_mode(kModeNone);
  };
  // The plan keeps the wave length it computes in the settings, which are
  // saved: a new figure is a change of the document, the same one none.
  CVorn_Inf figured = m_doc.m_Inf;
  auto built = build_cal_plan(m_doc, figured, Angle());
  keep_wave_length(figured.m_dWaveLength);
  if (const Refusal* refusal = std::get_if<Refusal>(&built)) return refuse(*refusal);
  const CalPlan& plan = std::get<CalPlan>(built);
  std::unique_ptr<OwnedCalData> block;
  // Held from the busy test until the solver returns.
  platform::ComputationLock lock;
  if (mode == 0) {
    block = block_for(m_doc.GetPathName(), m_services.startFolder, plan.sizes);
    if (!block->representable()) return refuse(Refusal{kNameNotCp932, kWaveCaption});
    if (MaybeRefusal busy = busy_test(m_services.startFolder, *block, lock)) return refuse(*busy);
  }
  std::string calText = cal_file_text(plan);
  std::string caseText = case_file_text(plan);
  if (MaybeRefusal failed = write_cal_files(m_doc.GetPathName(), calText, caseText)) return refuse(*failed);
  if (mode != 0) {
    if (m_services.prompt) m_services.prompt->tell(kBatchDone, kCalCaption, platform::Icon::Information);
    m_tools.enter_tool_mode(kModeNone);
    return;
  }
  if (!m_services.prompt ||
      m_services.prompt->ask(kAskStart, kStartCaption, platform::Buttons::OkCancel) != platform::Answer::Ok) {
    m_tools.enter_tool_mode(kModeNone);
    return;
  }
  Launch(std::move(block), std::move(lock),
         launched_computation(m_doc, Angle(), plan, std::move(calText), std::move(caseText)));
}

void ComputationPipeline::Launch(std::unique_ptr<OwnedCalData> block, platform::ComputationLock lock,
                                 LaunchedComputation launched) {
  using namespace pipeline_text;
  // A launcher whose thread still runs lets it run on by itself.
  m_pCalThreads.reset();
  m_tools.enter_tool_mode(kModeNone);
  const bool irregular = m_doc.m_Inf.m_nWaveType != 0;
  if (!m_services.solvers || !m_services.solvers->prepare(irregular)) {
    Tell(m_services.solvers ? m_services.solvers->load_error() : std::string(), kWaveCaption);
    return;
  }
  m_pCalThreads = std::make_shared<CCalThreads>(std::move(block));
  const platform::DataPath& data = m_pCalThreads->Data();
  remove_old_results(data);
  DocumentCommit discard(m_door);
  discard.discard_results();
  discard.drawn_on_origin();
  discard.keep_launch(std::move(launched));
  discard.apply();
  if (m_services.redraw) m_services.redraw();
  if (!platform::write_results_pending(data)) {
    Tell(kStatusNotCreated, kWaveCaption);
    return;
  }
  if (irregular) {
    m_pCalThreads->IrgThread(m_services.solvers, std::move(lock));
  } else {
    m_pCalThreads->RegThread(m_services.solvers, std::move(lock));
  }
  // The computation is the document's from now on, whatever windows close.
  m_door.hold_computation(m_pCalThreads);
}

bool ComputationPipeline::ComputationRunning() const {
  return m_doc.ComputationRunning() || plan_computed_elsewhere(m_doc, m_services.startFolder);
}

int ComputationPipeline::CalDat_Read() {
  if (!m_services.prompt) return kNothingToImport;
  if (ComputationRunning()) {
    // The results are still being written.
    using namespace pipeline_text;
    const std::string name = std::filesystem::path(m_doc.GetPathName()).stem().string();
    m_services.prompt->tell(std::string(kRunningPrefix) + name + kRunningSuffix, kWaveCaption);
    return kNothingToImport;
  }
  return import_result_file(m_door, Angle(), *m_services.prompt);
}
