/*
 * Keeps a block list as two parallel vectors, records and identities, addressed by number in
 * ordinary edits and by identity when a block is put back. Adding, overwriting, deleting and
 * clearing report through Tell, which reaches the journal or, without one, the commit check;
 * Restore bypasses it. The selection methods are linear scans that change nothing in the list.
 */
#include "model/plan/block.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

#include "model/plan/line_role.h"
#include "model/plan/model_messages.h"
#include "model/plan/number_list.h"
#include "platform/prompt.h"

namespace {

double point_distance(const CPointD& p, double x, double y) { return std::hypot(p.x - x, p.y - y); }

}  // namespace

int CBlockZokusei::GetLineNo(int* out) const { return copy_numbers_out(m_pLineNo, out); }
int CBlockZokusei::GetPointNo(int* out) const { return copy_numbers_out(m_pPointNo, out); }
bool CBlockZokusei::SetLineNo(int n, const int* numbers) { return assign_numbers(m_pLineNo, n, numbers); }
bool CBlockZokusei::SetPointNo(int n, const int* numbers) { return assign_numbers(m_pPointNo, n, numbers); }

bool CBlockZokusei::Del_LineNo() {
  m_pLineNo.clear();
  return true;
}

bool CBlockZokusei::Del_PointNo() {
  m_pPointNo.clear();
  return true;
}

bool CBlockZokusei::SetString(const std::string& name) {
  m_strName = name;
  return true;
}

bool CBlockZokusei::SetPoint(double x, double y) {
  m_ptRef = CPointD(x, y);
  return true;
}

bool CBlockZokusei::SetSTan(double x, double y) {
  m_ptSTan = CPointD(x, y);
  return true;
}

bool CBlockZokusei::SetETan(double x, double y) {
  m_ptETan = CPointD(x, y);
  return true;
}

bool CBlockZokusei::SetFlag(int flag) {
  m_nFlag = flag;
  return true;
}

bool CBlockZokusei::SetNS_no(int order) {
  m_nNS_no = order;
  return true;
}

bool CBlockZokusei::SetDep(double dep) {
  m_dDep = dep;
  return true;
}

CBlockZokusei CBlock::GetZokusei(int i) const {
  return i >= 0 && i < GetCount() ? m_blocks[i] : CBlockZokusei();
}

bool CBlock::SetZokusei(int i, const CBlockZokusei& record) {
  if (i < 0 || i >= GetCount()) return false;
  // Told before the overwrite, while the pointer still leads to the former record.
  Tell(m_ids[i], i, &m_blocks[i]);
  m_blocks[i] = record;
  return true;
}

int CBlock::Add_Block(double x, double y, const std::string& name, int flag, int order, double dep,
                      const int* pointNo, const int* lineNo, int countP, int countL,
                      const CPointD& sTan, const CPointD& eTan) {
  // Checked before anything is built, so a refused call leaves the list as it was. A null list is
  // accepted when its count is 0.
  if (countP < 0 || countL < 0 || (countP > 0 && !pointNo) || (countL > 0 && !lineNo)) return -1;
  if (GetCount() >= kCapacity) {
    if (m_pPrompt) m_pPrompt->tell("ブロックが登録上限数に達しました", kModelCaption);
    return -1;
  }
  try {
    CBlockZokusei block;
    block.SetPoint(x, y);
    block.SetString(name);
    block.SetFlag(flag);
    block.SetNS_no(order);
    block.SetDep(dep);
    block.SetPointNo(countP, pointNo);
    block.SetLineNo(countL, lineNo);
    block.SetSTan(sTan.x, sTan.y);
    block.SetETan(eTan.x, eTan.y);
    // Room for the identity is made first, so the push_back of the identity cannot fail for lack
    // of memory once the block is in. Otherwise the two vectors could end up with different
    // lengths.
    m_ids.reserve(m_ids.size() + 1);
    m_blocks.push_back(std::move(block));
    m_ids.push_back(m_nNextId++);
    Tell(m_ids.back(), GetCount() - 1, nullptr);
  } catch (const std::bad_alloc&) {
    if (m_pPrompt) m_pPrompt->tell("メモリが不足しているためブロックを登録できません", kModelCaption);
    return -1;
  }
  return GetCount() - 1;
}

bool CBlock::Del_Block(int i) {
  if (i < 0 || i >= GetCount()) return false;
  // The report needs the record and its number, so it comes before the erasures. Both vectors then
  // lose the same place, which keeps each later block paired with its identity.
  Tell(m_ids[i], i, &m_blocks[i]);
  m_blocks.erase(m_blocks.begin() + i);
  m_ids.erase(m_ids.begin() + i);
  return true;
}

void CBlock::Clear() {
  // Reported from the last block down, as if each were deleted in turn, so that no reported number
  // is shifted by the blocks reported before it.
  for (int i = GetCount() - 1; i >= 0; --i) Tell(m_ids[i], i, &m_blocks[i]);
  m_blocks.clear();
  m_ids.clear();
}

int CBlock::IndexOf(long id) const {
  for (int i = 0; i < GetCount(); ++i)
    if (m_ids[i] == id) return i;
  return -1;
}

// With a record, a block still in the list is overwritten where it stands and `index` is ignored;
// `index` matters only when the identity is missing. With a null record and an unknown identity
// nothing happens.
void CBlock::Restore(long id, int index, const CBlockZokusei* record) {
  const int at = IndexOf(id);
  if (!record) {
    if (at >= 0) {
      m_blocks.erase(m_blocks.begin() + at);
      m_ids.erase(m_ids.begin() + at);
    }
    return;
  }
  if (at >= 0) {
    m_blocks[at] = *record;
    return;
  }
  // The list may be shorter than `index` suggests: index 7 with 4 blocks gives place 4, the end.
  const int place = std::clamp(index, 0, GetCount());
  m_blocks.insert(m_blocks.begin() + place, *record);
  m_ids.insert(m_ids.begin() + place, id);
  // Keeps later additions from reusing a restored identity: after restoring 12, the next one given
  // is at least 13.
  m_nNextId = std::max(m_nNextId, id + 1);
}

int CBlock::Sel_Block(double x, double y) const {
  int best = -1;
  double bestDistance = std::numeric_limits<double>::infinity();
  for (int i = 0; i < GetCount(); ++i) {
    const double d = point_distance(m_blocks[i].m_ptRef, x, y);
    // The test on `best` takes the first block whatever its distance, so a list that is not empty
    // yields a block. The strict comparison keeps the lower number on a tie.
    if (best < 0 || d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return best;
}

int CBlock::Sel_Tan(double x, double y, CPointD& end, int& which, int& pointNo) const {
  int best = -1;
  double bestDistance = 999999999.999;
  for (int i = 0; i < GetCount(); ++i) {
    const CBlockZokusei& block = m_blocks[i];
    if (block.m_nFlag == kIslandBlock) continue;
    const CPointD* ends[2] = {&block.m_ptSTan, &block.m_ptETan};
    for (int k = 0; k < 2; ++k) {
      const double d = point_distance(*ends[k], x, y);
      // On a tie the candidate found earlier stays: the lower block number, and within one block
      // its first end. The output arguments are written only below this test, so they keep the
      // caller's values when no end is chosen.
      if (d >= bestDistance) continue;
      bestDistance = d;
      best = i;
      end = *ends[k];
      which = k + 1;
      const std::vector<int>& points = block.m_pPointNo;
      pointNo = points.empty() ? -1 : (k == 0 ? points.front() : points.back());
    }
  }
  return best;
}

int CBlock::Sel_Block_Line(int line) const {
  // Scanning from the back lets the first match be returned at once as the highest-numbered one.
  for (int i = GetCount() - 1; i >= 0; --i) {
    const CBlockZokusei& block = m_blocks[i];
    if (block.m_nFlag == kWorkingBlock || block.m_nFlag == kWaterArea) continue;
    const std::vector<int>& lines = block.m_pLineNo;
    if (std::find(lines.begin(), lines.end(), line) != lines.end()) return i;
  }
  return -1;
}
