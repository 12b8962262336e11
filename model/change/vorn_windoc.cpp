#include "model/change/vorn_windoc.h"

#include <algorithm>
#include <functional>
#include <new>
#include <utility>

#include "model/change/document_view.h"
#include "model/change/running_computation.h"
#include "model/files/companion_file.h"
#include "model/files/companion_io.h"
#include "model/plan/commit_check.h"
#include "model/plan/incidence_mark_ids.h"
#include "model/plan/incidence_marks.h"
#include "model/plan/model_messages.h"
#include "platform/archive.h"
#include "platform/files.h"
#include "platform/prompt.h"

namespace {

constexpr char kSaveCaption[] = "データ保存";
constexpr char kDamagedText[] =
    "データファイルが壊れているか途中で切れているため、読み込めません。";
constexpr char kOpenFailedText[] = "データファイルを開けません。";
constexpr char kSaveFailedText[] = "データファイルを保存できません。";
constexpr char kNoMemoryText[] = "メモリが不足しているため、処理できません。";

}  // namespace

CVORN_WINDoc::CVORN_WINDoc(platform::Prompt* prompt) : m_pPrompt(prompt) { WirePrompt(); }

void CVORN_WINDoc::SetPrompt(platform::Prompt* prompt) {
  m_pPrompt = prompt;
  WirePrompt();
}

void CVORN_WINDoc::WirePrompt() {
  m_Sokuten.SetPrompt(m_pPrompt);
  m_Line.SetPrompt(m_pPrompt);
  m_Block.SetPrompt(m_pPrompt);
}

void CVORN_WINDoc::Tell(const std::string& text, const char* caption) const {
  if (m_pPrompt) m_pPrompt->tell(text, caption, platform::Icon::Exclamation);
}

void CVORN_WINDoc::ResetContents() {
  m_Inf = CVorn_Inf();
  m_Sokuten = CSokuten();
  m_Line = CLine();
  m_Block = CBlock();
  m_CalArea = CCalArea();
  ResultSet no_results;
  TakeResults(no_results);
  ClearWorkingData();
  m_nLoadEdition = kKvxEdition;
  m_nLoadVersion = kKvxVersion;
  WirePrompt();
}

void CVORN_WINDoc::ClearWorkingData() noexcept {
  m_BlockRk = CBlock_Rk();
  m_BlockMz = CBlock_Mz();
  m_BlockSm = CBlock_Sm();
  m_BlockMs = CBlock_Ms();
  m_Tablet = CTablet();
  m_LaunchedComputation.reset();
}

bool CVORN_WINDoc::OnNewDocument() {
  try {
    ResetContents();
  } catch (const std::bad_alloc&) {
    Tell(kNoMemoryText, kModelCaption);
    return false;
  }
  copy_drawing_defaults(Vorn_Initial, m_Inf);
  m_strPath = kUntitledPath;
  m_bModified = false;
  // A new document in place of the old one: no change of it.
  KeepSavedState();
  return true;
}

void CVORN_WINDoc::SerializeKvx(platform::ArchiveWriter& ar) const {
  store_kvx(ar, m_Inf, m_Sokuten, m_Line, m_Block, m_CalArea);
}

std::string CVORN_WINDoc::StoreKvxBytes() const {
  platform::ArchiveWriter ar;
  SerializeKvx(ar);
  return ar.take();
}

KvxRead CVORN_WINDoc::LoadKvxBytes(std::string_view bytes) {
  try {
    KvxPlan plan;
    platform::ArchiveReader ar(bytes);
    if (load_kvx(ar, plan, m_pPrompt) == KvxRead::Refused) return KvxRead::Refused;
    // From here on nothing can fail: the loaded plan replaces the old one
    // and the working lists start empty.
    m_Inf = std::move(plan.inf);
    identify_incident_marks(m_Inf);
    m_Sokuten = std::move(plan.sokuten);
    m_Line = std::move(plan.line);
    m_Block = std::move(plan.block);
    m_CalArea = plan.calArea;
    m_nLoadVersion = plan.version;
    m_nLoadEdition = plan.edition;
    ClearWorkingData();
    WirePrompt();
    return KvxRead::Loaded;
  } catch (const platform::ArchiveError&) {
    Tell(kDamagedText, kKvxLoadCaption);
  } catch (const std::bad_alloc&) {
    Tell(kNoMemoryText, kKvxLoadCaption);
  }
  return KvxRead::Damaged;
}

bool CVORN_WINDoc::OnOpenDocument(const std::string& path) {
  // A name that differs from the file's only in letter case finds it.
  const std::string file = platform::path_ignoring_case(path).string();
  // A save killed while it renamed the pair is finished first.
  const bool companionBelongs = settle_document_pair(file) == platform::PairState::Whole;
  std::string bytes;
  try {
    bytes = platform::read_file_bytes(file);
  } catch (const platform::FileError&) {
    Tell(std::string(kOpenFailedText) + "\n" + path, kKvxLoadCaption);
    return false;
  }
  if (LoadKvxBytes(bytes) != KvxRead::Loaded) return false;
  ReadResults(file, companionBelongs);
  m_strPath = file;
  m_bModified = false;
  // The document read in place of the old one: no change of it.
  KeepSavedState();
  return true;
}

bool CVORN_WINDoc::OnSaveDocument(const std::string& path) {
  // The companion file and the document are replaced together, or neither.
  PairSave saved = PairSave::DocumentFailed;
  try {
    saved = save_document_pair(path, StoreKvxBytes(), StoreCompanionBytes());
  } catch (const std::bad_alloc&) {
    Tell(kNoMemoryText, kSaveCaption);
    return false;
  }
  if (saved == PairSave::CompanionFailed) {
    Tell(kCompanionCreateFailedText, kCompanionCaption);
    return false;
  }
  if (saved == PairSave::DocumentFailed) {
    Tell(std::string(kSaveFailedText) + "\n" + path, kSaveCaption);
    return false;
  }
  m_strPath = path;
  m_bModified = false;
  return true;
}

void CVORN_WINDoc::AttachView(DocumentView* view) {
  const bool first = m_Views.empty();
  if (view && std::find(m_Views.begin(), m_Views.end(), view) == m_Views.end()) m_Views.push_back(view);
  NeedCommits(!m_Views.empty());
  // From its first view on, what the document saves changes only in commits.
  if (first) KeepSavedState();
}

void CVORN_WINDoc::DetachView(DocumentView* view) {
  std::erase(m_Views, view);
  NeedCommits(!m_Views.empty());
  if (m_Views.empty()) m_SavedState.forget();
}

std::uint64_t CVORN_WINDoc::SavedFingerprint() const {
  const std::hash<std::string_view> hash;
  const std::uint64_t kvx = hash(StoreKvxBytes());
  const std::uint64_t companion = hash(StoreCompanionBytes());
  // Combined so that the two files' bytes swapped give another value.
  return kvx ^ (companion + 0x9e3779b97f4a7c15ULL + (kvx << 6) + (kvx >> 2));
}

void CVORN_WINDoc::KeepSavedState() {
  if (m_Views.empty() || !m_OpenCommits.empty() || !stops_on_write_without_commit()) return;
  m_SavedState.keep(SavedFingerprint());
}

void CVORN_WINDoc::CheckSavedState(const char* where) const {
  if (m_Views.empty() || !m_OpenCommits.empty() || !stops_on_write_without_commit()) return;
  const std::uint64_t now = SavedFingerprint();
  // Nothing to compare with (the check was switched meanwhile): from now.
  if (!m_SavedState.comparable()) {
    m_SavedState.keep(now);
    return;
  }
  if (now != m_SavedState.fingerprint()) saved_state_without_commit(where);
}

void CVORN_WINDoc::NeedCommits(bool needed) {
  m_Sokuten.SetCommitNeeded(needed);
  m_Line.SetCommitNeeded(needed);
  m_Block.SetCommitNeeded(needed);
}

bool CVORN_WINDoc::ComputationRunning() const { return m_pComputation && m_pComputation->running(); }

int CVORN_WINDoc::SelNyusya(double x, double y) const { return nearest_incident_mark(m_Inf, CPointD(x, y)); }

void CVORN_WINDoc::TellViews(const DocumentChange& change) const {
  // A view told may close another: each is told from a copy of the list.
  const std::vector<DocumentView*> views = m_Views;
  for (DocumentView* view : views)
    if (std::find(m_Views.begin(), m_Views.end(), view) != m_Views.end()) view->document_changed(change);
}
