#include "computation/result_import.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <optional>
#include <string>

#include "computation/cal_files.h"
#include "computation/own_computation.h"
#include "computation/pipeline_texts.h"
#include "computation/result_rows.h"
#include "model/change/document_commit.h"
#include "model/change/vorn_windoc.h"
#include "model/results/result_rebuild.h"
#include "platform/files.h"
#include "platform/prompt.h"
#include "platform/status_files.h"
#include "solvers/client/singular_run.h"

namespace {

// The computation area in local coordinates, widened by `margin`.
struct AreaBox {
  double minX, maxX, minY, maxY;
  bool Holds(const ResultRow& row, double margin) const {
    return row.x >= minX - margin && row.x <= maxX + margin && row.y >= minY - margin && row.y <= maxY + margin;
  }
};

AreaBox area_of(const CCalArea& area) {
  const double p = area.GetMeshPitch();
  const double fx = p * (area.GetMeshCountX() - 1);
  const double fy = p * (area.GetMeshCountY() - 1);
  return AreaBox{std::min(0.0, fx), std::max(0.0, fx), std::min(0.0, fy), std::max(0.0, fy)};
}

CCalValue value_of(const ResultRow& row, double waveHeight) {
  CCalValue value;
  value.SetPoint(row.x, row.y);
  value.SetKD(row.kd);
  value.Ombry(waveHeight);
  return value;
}

// Fills the result grid from the rows, mesh values of all zones first,
// then the element-centre values inside the area.
void store_values(CDigitalMap& map, const CCalArea& area, const CaseZoneCounts& counts, const ResultRows& file,
                  double hh) {
  const AreaBox box = area_of(area);
  std::vector<CCalValue> mesh;
  std::vector<CCalValue> centres;
  std::size_t row = 0;
  for (std::size_t z = 0; z < counts.mesh.size(); ++z) {
    for (int k = 0; k < counts.mesh[z]; ++k, ++row) {
      if (file.rows[row].count >= 4) mesh.push_back(value_of(file.rows[row], hh));
    }
    for (int k = 0; k < counts.centres[z]; ++k, ++row) {
      const ResultRow& r = file.rows[row];
      if (r.count >= 4 && box.Holds(r, 0.001)) centres.push_back(value_of(r, hh));
    }
  }
  map.SetmsCount(static_cast<int>(mesh.size()));
  map.SetalCount(static_cast<int>(mesh.size() + centres.size()));
  map.NewMemFlag();
  map.NewMemValue();
  int i = 0;
  for (const CCalValue& v : mesh) map.SetValue(i++, v);
  for (const CCalValue& v : centres) map.SetValue(i++, v);
  map.SetHH(hh);
}

// The message for a case file the import cannot use, or null.
const char* case_file_fault(const CaseCountsRead& read) {
  using State = CaseCountsRead::State;
  switch (read.state) {
    case State::Missing:
      return pipeline_text::kNoResults;
    case State::OtherModel:
      return pipeline_text::kCaseOtherModel;
    case State::TooShort:
      return pipeline_text::kCaseUnusable;
    case State::Read:
      break;
  }
  return read.counts.MeshTotal() > 0 ? nullptr : pipeline_text::kCaseUnusable;
}

void drop_triangles(const ResultParts& results) {
  results.triLine.DelMemTriLine();
  results.triLine.SetmyCount(0);
  results.contGroup[0].ClearResults();
  results.contGroup[1].ClearResults();
  results.triangles.Clear();
}

// `waveLength`: that of the computation, m.
void index_values(const CVORN_WINDoc& doc, const ResultParts& results, double waveLength) {
  const CVorn_Inf& inf = doc.m_Inf;
  const int ratio = inf.m_nWaveType == 0 ? inf.m_nDivRegular : inf.m_nDivIrregular;
  const double e = ratio > 0 ? waveLength / ratio * 0.96 : 0.0;
  const double p = std::fabs(doc.m_CalArea.GetMeshPitch());
  results.contPara.CalMaxLength(e, p);
  results.contPara.Ombryanare(e, p);

  CDigitalMap& map = results.digitalMap;
  map.CalMinMax();
  map.SetmxCount(doc.m_CalArea.GetMeshCountX());
  map.SetmyCount(doc.m_CalArea.GetMeshCountY());
  map.NewMemLSsw();
  const double pitch = doc.m_CalArea.GetMeshPitch();
  map.CheckCalMesh(pitch, CPointD(0.0, 0.0),
                   CPointD(pitch * (doc.m_CalArea.GetMeshCountX() - 1), pitch * (doc.m_CalArea.GetMeshCountY() - 1)));
  const double cell = results.contPara.GetMaxLength();
  for (int i = 0; i < map.HeldValues(); ++i) {
    map.ValueAt(i).SetIndexX(map.GetMinX(), cell);
    map.ValueAt(i).SetIndexY(map.GetMinY(), cell);
  }
  map.NewMemPointN();
  map.SortIndex();
}

// The figures of the computation beside the document when it is the
// document's own; nothing when its data are missing or another's.
std::optional<ComputationFigures> figures_of_own_computation(const CVORN_WINDoc& doc, const std::string& path,
                                                             double angle) {
  std::string calText;
  std::string caseText;
  try {
    calText = platform::read_file_bytes(beside_document(path, ".cal"));
    caseText = platform::read_file_bytes(beside_document(path, ".ctd"));
  } catch (const platform::FileError&) {
    return std::nullopt;
  }
  return own_computation_figures(doc, angle, calText, caseText);
}

// Reads the pending results into the document through one commit: kImported
// when they went in, else why not (told).
int read_pending_results(const DocumentDoor& door, double angle, platform::Prompt& prompt) {
  using namespace pipeline_text;
  const CVORN_WINDoc& doc = door.document();
  const std::string path = doc.GetPathName();
  const platform::DataPath data = platform::split_data_path(path);
  switch (platform::read_result_status(data)) {
    case platform::ResultStatus::None:
      prompt.tell(kNoResults, kStatusCaption);
      return kNothingToImport;
    case platform::ResultStatus::Imported:
      return kImportedBefore;
    case platform::ResultStatus::Pending:
      break;
  }

  // A computation that was interrupted or failed leaves the status pending
  // without its result file: the user is told, never left guessing.
  const CaseCountsRead read = read_case_counts(beside_document(path, ".ctd"));
  if (const char* unusable = case_file_fault(read)) {
    prompt.tell(unusable, read.state == CaseCountsRead::State::Missing ? kStatusCaption : kCaseCaption);
    return kNothingToImport;
  }
  const CaseZoneCounts& counts = read.counts;
  const std::optional<ResultRows> file = read_result_rows(beside_document(path, ".ytm"));
  if ((!file || !file->announced) && listing_reports_singular_system(data)) {
    // The run has ended without results for good: told once, and no
    // results are pending any more.
    prompt.tell(kSingularSystem, kResultCaption);
    platform::remove_result_status(data);
    return kNothingToImport;
  }
  if (!file) {
    prompt.tell(kNoResults, kStatusCaption);
    return kNothingToImport;
  }
  const long long rows = static_cast<long long>(file->rows.size());
  if (!file->announced || *file->announced != rows || rows != counts.Total()) {
    prompt.tell(kResultsIncomplete, kResultCaption);
    return kNothingToImport;
  }
  // Results of another plan, computation area, screen angle or conditions
  // than the document's present ones are never read into it: told once,
  // and they are pending no more.
  const std::optional<ComputationFigures> figures = figures_of_own_computation(doc, path, angle);
  if (!figures) {
    prompt.tell(kOtherComputation, kResultCaption);
    platform::remove_result_status(data);
    return kNothingToImport;
  }

  // The origin view repaints itself after the import.
  DocumentCommit edit(door);
  edit.drawn_on_origin();
  const ResultParts results = edit.results();
  store_values(results.digitalMap, doc.m_CalArea, counts, *file, figures->waveHeight);
  edit.place_results(ResultFrame{doc.m_CalArea.GetPoint(), angle});
  drop_triangles(results);
  index_values(doc, results, figures->waveLength);
  recompute_averages(results.aveArea, results.digitalMap, doc.Averaging(angle));
  // Every view shows the imported values.
  edit.apply();
  return kImported;
}

// After the values went in: told, the document saved (which clears the
// modified mark that the commit set, unless it fails) and then the results
// marked imported.
void keep_imported_results(const DocumentDoor& door, platform::Prompt& prompt) {
  using namespace pipeline_text;
  const std::string path = door.document().GetPathName();
  prompt.tell(kImportDone, kImportCaption, platform::Icon::Information);
  if (!door.save(path)) return;
  if (!platform::write_results_imported(platform::split_data_path(path))) prompt.tell(kStatusNotWritten, kStatusCaption);
}

void tell_out_of_memory(platform::Prompt& prompt) {
  prompt.tell(pipeline_text::kOutOfMemory, pipeline_text::kResultCaption, platform::Icon::Exclamation);
}

}  // namespace

int import_result_file(const DocumentDoor& door, double angle, platform::Prompt& prompt) {
  try {
    const int read = read_pending_results(door, angle, prompt);
    if (read != kImported) return read;
  } catch (const std::bad_alloc&) {
    // The commit left on the way put back what it wrote: the document is as
    // it was and the results stay pending.
    tell_out_of_memory(prompt);
    return kNothingToImport;
  }
  try {
    keep_imported_results(door, prompt);
  } catch (const std::bad_alloc&) {
    // The values are in the document; unsaved, they stay pending.
    tell_out_of_memory(prompt);
  }
  return kImported;
}
