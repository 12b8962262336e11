/*
 * Keeps the old state of what a commit writes, so that the commit can be applied or undone as a
 * whole. The point, line and block tables report each change to the newest open commit, while
 * other parts are copied at the opening or when handed out. apply() checks the result first, then
 * closes, makes earlier open commits give up the records this one wrote, and tells the views last.
 * refuse() writes the kept records back. Open commits share the document's list m_OpenCommits, and
 * close() returns the tables' journal to the latest one left.
 */
#include "model/change/document_commit.h"

#include <algorithm>
#include <set>

#include "model/change/plan_references.h"
#include "model/change/result_presence.h"
#include "model/change/vorn_windoc.h"
#include "model/plan/commit_check.h"
#include "model/plan/model_messages.h"
#include "platform/prompt.h"

namespace {

constexpr char kBrokenReferenceText[] = "図面のつながりが壊れるため、この変更は取り消されました。";
constexpr char kResultsOutOfFrameText[] = "計算結果の位置がずれるため、この変更は取り消されました。";
constexpr char kBrokenRoleText[] = "ブロックの線分の種類が合わなくなるため、この変更は取り消されました。";

template <class Map>
std::vector<int> keys_of(const Map& map) {
  std::vector<int> keys;
  keys.reserve(map.size());
  for (const auto& entry : map) keys.push_back(entry.first);
  return keys;
}

}  // namespace

// The settings and the area are copied here, before any part can be handed out. From now on the
// tables report to this commit alone, even if an earlier one is still open.
DocumentCommit::DocumentCommit(CVORN_WINDoc& doc, const DocumentView* origin)
    : doc_(doc), origin_(origin), inf_(doc.m_Inf), area_(doc.m_CalArea) {
  doc_.CheckSavedState("the opening of a commit");
  doc_.m_OpenCommits.push_back(this);
  doc_.m_Sokuten.SetJournal(this);
  doc_.m_Line.SetJournal(this);
  doc_.m_Block.SetJournal(this);
}

DocumentCommit::DocumentCommit(const DocumentDoor& door, Working) : DocumentCommit(door) {
  working_ = true;
  // The delegated constructor has already listed this commit, so a size of 1 means that no other
  // is open.
  if (stops_on_write_without_commit() && doc_.m_OpenCommits.size() == 1) saved_at_opening_ = doc_.SavedFingerprint();
}

// Does nothing after apply() or refuse(), since refuse() returns at once on a closed commit.
DocumentCommit::~DocumentCommit() { refuse(); }

void DocumentCommit::check_working_left_saved_state() const {
  // Called after close(), so a non-empty list means that another commit is open and may have
  // changed the saved state itself.
  if (!saved_at_opening_ || !doc_.m_OpenCommits.empty()) return;
  if (doc_.SavedFingerprint() != *saved_at_opening_) saved_state_in_working_commit();
}

void DocumentCommit::before_slot_change(int slot, const CSokutenZokusei& before) {
  // try_emplace keeps the first value: a slot going from A to B to C still goes back to A.
  if (!restoring_) points_.try_emplace(slot, before);
}

void DocumentCommit::before_slot_change(int slot, const CLineZokusei& before) {
  if (!restoring_) lines_.try_emplace(slot, before);
}

void DocumentCommit::before_block_change(long id, int index, const CBlockZokusei* before) {
  if (restoring_) return;
  const auto known = std::find_if(blocks_.begin(), blocks_.end(), [id](const auto& b) { return b.first == id; });
  if (known != blocks_.end()) return;
  // A null record marks an added block, which a refusal has to take out again.
  BlockBefore entry{index, before ? std::make_unique<CBlockZokusei>(*before) : nullptr};
  blocks_.emplace_back(id, std::move(entry));
}

std::vector<int> DocumentCommit::points() const { return keys_of(points_); }
std::vector<int> DocumentCommit::lines() const { return keys_of(lines_); }

std::vector<long> DocumentCommit::blocks() const {
  std::vector<long> ids;
  for (const auto& [id, before] : blocks_) ids.push_back(id);
  return ids;
}

CVORN_WINDoc& DocumentCommit::written(const char* part) {
  if (!open_) part_of_closed_commit(part);
  return doc_;
}

PlanPart DocumentCommit::plan() {
  CVORN_WINDoc& doc = written("plan");
  return PlanPart{doc.m_Sokuten, doc.m_Line, doc.m_Block, doc};
}

CVorn_Inf& DocumentCommit::settings() { return written("settings").m_Inf; }

CCalArea& DocumentCommit::area() { return written("computation area").m_CalArea; }

CTablet& DocumentCommit::digitiser_sheet() {
  CVORN_WINDoc& doc = written("digitiser sheet");
  // Kept before the reference goes out, as later writes through it are not reported.
  sheet_.keep(doc.m_Tablet);
  return doc.m_Tablet;
}

ZoneParts DocumentCommit::zones() {
  CVORN_WINDoc& doc = written("zone lists");
  return ZoneParts{doc.m_BlockRk, doc.m_BlockMz, doc.m_BlockSm, doc.m_BlockMs};
}

CAveArea& DocumentCommit::average_areas() {
  CVORN_WINDoc& doc = written("averaging areas");
  results_.keep(doc.Results(), ResultPart::Averages);
  return doc.m_AveArea;
}

CDigitalMap& DocumentCommit::digital_map() {
  CVORN_WINDoc& doc = written("digital map");
  results_.keep(doc.Results(), ResultPart::DigitalMap);
  return doc.m_DigitalMap;
}

CContGroup& DocumentCommit::contours(int slot) {
  CVORN_WINDoc& doc = written("contours");
  // Any slot but 0 counts as 1, so the part kept and the group handed out match.
  const int kept = slot == 0 ? 0 : 1;
  results_.keep(doc.Results(), kept == 0 ? ResultPart::ContoursKd : ResultPart::ContoursHeight);
  return doc.m_ContGroup[kept];
}

CTriangleTable& DocumentCommit::triangles() {
  CVORN_WINDoc& doc = written("triangles");
  results_.keep(doc.Results(), ResultPart::Triangles);
  return doc.m_Triangles;
}

ResultParts DocumentCommit::results() {
  CVORN_WINDoc& doc = written("results");
  results_.keep_all(doc.Results());
  return doc.Results();
}

void DocumentCommit::place_results(const ResultFrame& frame) {
  CVORN_WINDoc& doc = written("result frame");
  frame_.keep(doc.m_ResultFrame);
  doc.m_ResultFrame = frame;
}

void DocumentCommit::keep_launch(LaunchedComputation launched) {
  CVORN_WINDoc& doc = written("launched computation");
  launched_.keep(doc.m_LaunchedComputation);
  doc.m_LaunchedComputation = std::move(launched);
}

void DocumentCommit::close() {
  open_ = false;
  std::vector<DocumentCommit*>& commits = doc_.m_OpenCommits;
  // Commits may close out of order, so this one is removed by value, not from the end.
  std::erase(commits, this);
  DocumentCommit* latest = commits.empty() ? nullptr : commits.back();
  doc_.m_Sokuten.SetJournal(latest);
  doc_.m_Line.SetJournal(latest);
  doc_.m_Block.SetJournal(latest);
}

// Example: this commit kept slot 5 as A, then a later one wrote C and was applied. Dropping A here
// means that refusing this commit leaves C in place.
void DocumentCommit::yield_to(const DocumentCommit& later) {
  for (const auto& [slot, before] : later.points_) points_.erase(slot);
  for (const auto& [slot, before] : later.lines_) lines_.erase(slot);
  for (const auto& [id, before] : later.blocks_)
    std::erase_if(blocks_, [&id = id](const auto& b) { return b.first == id; });
  // The settings yield as one record: a single differing field stops this commit from putting any
  // of them back.
  if (later.doc_.m_Inf != later.inf_) inf_yielded_ = true;
  if (later.doc_.m_CalArea != later.area_) area_yielded_ = true;
  results_.forget_parts_of(later.results_);
  sheet_.forget_kept_by(later.sheet_);
  frame_.forget_kept_by(later.frame_);
  launched_.forget_kept_by(later.launched_);
  if (later.discard_results_) {
    // The later commit clears the results, so old ones must not come back with a refusal.
    results_.forget_all();
    frame_.forget();
  }
}

// Checks written records directly, and looks at untouched lines and blocks only when something was
// freed that they might still use.
bool DocumentCommit::references_hold() const {
  const CSokuten& points = doc_.m_Sokuten;
  const CLine& lines = doc_.m_Line;
  for (const auto& [slot, before] : lines_)
    if (lines.InUse(slot) && !line_ends_used(points, lines.GetZokusei(slot))) return false;
  std::set<int> freed_points, freed_lines;
  for (const auto& [slot, before] : points_)
    if (!points.InUse(slot)) freed_points.insert(slot);
  for (const auto& [slot, before] : lines_)
    if (!lines.InUse(slot)) freed_lines.insert(slot);
  // A line this commit never wrote may still end at a freed point, so every used line is searched.
  if (!freed_points.empty()) {
    for (int l = 0; l < lines.GetMaxCount(); ++l) {
      if (!lines.InUse(l)) continue;
      const CLineZokusei line = lines.GetZokusei(l);
      if (freed_points.count(line.GetPnoSt()) || freed_points.count(line.GetPnoEd())) return false;
    }
  }
  const bool anything_freed = !freed_points.empty() || !freed_lines.empty();
  for (int b = 0; b < doc_.m_Block.GetCount(); ++b) {
    const long id = doc_.m_Block.IdOf(b);
    const bool written = std::any_of(blocks_.begin(), blocks_.end(), [id](const auto& e) { return e.first == id; });
    if ((written || anything_freed) && !block_sound(points, lines, doc_.m_Block.GetZokusei(b))) return false;
  }
  return true;
}

bool DocumentCommit::moves_results_out_of_frame() const {
  // The frame as it was at the opening. If it has not moved, the commit passes here without asking
  // whether the results fit.
  const ResultFrame before{area_.GetPoint(), inf_.m_dScreenAngle};
  return !discard_results_ && before != document_frame(doc_) && result_frame_fault(doc_).has_value();
}

std::set<int> DocumentCommit::lines_of_changed_role() const {
  std::set<int> touched;
  for (const auto& [slot, before] : lines_)
    if (doc_.m_Line.InUse(slot) && doc_.m_Line.GetZokusei(slot).GetFlag() != before.GetFlag()) touched.insert(slot);
  for (const auto& [id, before] : blocks_) {
    // The lines held before count too: one dropped from this block may still belong to another,
    // whose roles must then be checked.
    if (before.record) touched.insert(before.record->LineNumbers().begin(), before.record->LineNumbers().end());
    const std::vector<int> now = doc_.m_Block.GetZokusei(doc_.m_Block.IndexOf(id)).LineNumbers();
    touched.insert(now.begin(), now.end());
  }
  return touched;
}

bool DocumentCommit::roles_hold() const {
  const std::set<int> touched = lines_of_changed_role();
  if (touched.empty()) return true;
  for (int b = 0; b < doc_.m_Block.GetCount(); ++b) {
    const std::vector<int> held = doc_.m_Block.GetZokusei(b).LineNumbers();
    const bool concerned = std::any_of(held.begin(), held.end(), [&](int l) { return touched.count(l) != 0; });
    // A negative answer means that no line of the block is out of role.
    if (concerned && line_out_of_role(doc_.m_Line, doc_.m_Block, b) >= 0) return false;
  }
  return true;
}

bool DocumentCommit::refuse_telling(const char* text) {
  // Put back before the message, so the document is already restored while the prompt is up.
  // Without a prompt the refusal is silent.
  refuse();
  if (platform::Prompt* prompt = doc_.GetPrompt()) prompt->tell(text, kModelCaption, platform::Icon::Exclamation);
  return false;
}

bool DocumentCommit::apply() {
  if (!open_) return false;
  // The checks run while the commit is still open, because refuse() does nothing once it is
  // closed.
  if (!references_hold()) return refuse_telling(kBrokenReferenceText);
  if (!roles_hold()) return refuse_telling(kBrokenRoleText);
  if (moves_results_out_of_frame()) return refuse_telling(kResultsOutOfFrameText);
  // Takes this commit off the list, so the loop below reaches only the others, and the working
  // check can tell whether any is left.
  close();
  for (DocumentCommit* earlier : doc_.m_OpenCommits) earlier->yield_to(*this);
  if (discard_results_) doc_.PltDatClr();
  if (working_)
    check_working_left_saved_state();
  else
    doc_.SetModifiedFlag();
  // Taken after the results are cleared, so the fingerprint matches the final state; the views are
  // told after that.
  doc_.KeepSavedState();
  doc_.TellViews(DocumentChange{origin_, repaint_origin_});
  return true;
}

void DocumentCommit::refuse() {
  if (!open_) return;
  // Put back with no commit keeping the writes: the records become what
  // they were, for every commit.
  restoring_ = true;
  doc_.m_Sokuten.SetJournal(this);
  doc_.m_Line.SetJournal(this);
  doc_.m_Block.SetJournal(this);
  for (const auto& [slot, before] : points_) doc_.m_Sokuten.Put(slot, before);
  for (const auto& [slot, before] : lines_) doc_.m_Line.Put(slot, before);
  // Undone newest first so that the indices fit. If X goes from index 0 and then Y, now at 0,
  // putting back Y and then X at 0 gives X, Y again.
  for (auto it = blocks_.rbegin(); it != blocks_.rend(); ++it)
    doc_.m_Block.Restore(it->first, it->second.index, it->second.record.get());
  if (!inf_yielded_) doc_.m_Inf = inf_;
  if (!area_yielded_) doc_.m_CalArea = area_;
  results_.put_back(doc_.Results());
  sheet_.put_back(doc_.m_Tablet);
  frame_.put_back(doc_.m_ResultFrame);
  launched_.put_back(doc_.m_LaunchedComputation);
  // Only now does the journal pass to another open commit, so that one does not record the
  // restoring writes as changes.
  close();
  doc_.KeepSavedState();
}
