/*
 * Stores the zone entries of a computation, each with its own copies of the point, line or mesh
 * numbers. The Add_Block methods first refuse counts that do not fit their arrays, then let Append
 * build one entry and add it to the list. The entry getters and setters pass their work to the
 * shared number-list helpers.
 */
#include "model/plan/zone_lists.h"

#include "model/plan/number_list.h"

int CBlock_Riku::GetPointNo(int* out) const { return copy_numbers_out(m_pPointNo, out); }
int CBlock_Riku::GetLineNo(int* out) const { return copy_numbers_out(m_pLineNo, out); }
bool CBlock_Riku::SetPointNo(int n, const int* numbers) { return assign_numbers(m_pPointNo, n, numbers); }
bool CBlock_Riku::SetLineNo(int n, const int* numbers) { return assign_numbers(m_pLineNo, n, numbers); }

bool CBlock_Riku::Del_PointNo() {
  m_pPointNo.clear();
  return true;
}

bool CBlock_Riku::Del_LineNo() {
  m_pLineNo.clear();
  return true;
}

int CBlock_Mizu::GetPointNo(int* out) const { return copy_numbers_out(m_pPointNo, out); }
bool CBlock_Mizu::SetPointNo(int n, const int* numbers) { return assign_numbers(m_pPointNo, n, numbers); }

bool CBlock_Mizu::Del_PointNo() {
  m_pPointNo.clear();
  return true;
}

int CBlock_Mesh::GetPointNo(int* columns, int* rows) const {
  copy_numbers_out(m_pIX, columns);
  return copy_numbers_out(m_pIY, rows);
}

bool CBlock_Mesh::SetPointNo(int n, const int* columns, const int* rows) {
  // If either array is missing, both lists are emptied. Columns and rows must stay equally long,
  // since GetCountM reads only the column list and node k is the pair m_pIX[k], m_pIY[k].
  if (n > 0 && !(columns && rows)) n = 0;
  assign_numbers(m_pIX, n, columns);
  return assign_numbers(m_pIY, n, rows);
}

bool CBlock_Mesh::Del_PointNo() {
  m_pIX.clear();
  m_pIY.clear();
  return true;
}

namespace {

// A negative count, or numbers missing for a positive one.
bool bad_list(int n, const void* numbers) { return n < 0 || (n > 0 && !numbers); }

}  // namespace

bool CBlock_Sm::Add_Block(int block, int order) {
  return Append([&](CBlock_Sima& entry) {
    entry.SetBlk_no(block);
    entry.SetNS_no(order);
  });
}

bool CBlock_Rk::Add_Block(int block, int order, const int* pointNo, const int* lineNo, int countP,
                          int countL) {
  // The check has to come first: SetPointNo and SetLineNo would turn a bad count into an empty
  // list and still return true.
  if (bad_list(countP, pointNo) || bad_list(countL, lineNo)) return false;
  // The lambda fills an entry that is not yet in the list, so running out of memory while copying
  // the numbers leaves the list as it was.
  return Append([&](CBlock_Riku& entry) {
    entry.SetBlk_no(block);
    entry.SetNS_no(order);
    entry.SetPointNo(countP, pointNo);
    entry.SetLineNo(countL, lineNo);
  });
}

bool CBlock_Mz::Add_Block(int block, int order, const int* pointNo, int countP) {
  if (bad_list(countP, pointNo)) return false;
  return Append([&](CBlock_Mizu& entry) {
    entry.SetBlk_no(block);
    entry.SetNS_no(order);
    entry.SetPointNo(countP, pointNo);
  });
}

bool CBlock_Ms::Add_Block(int block, int order, const int* columns, const int* rows, int count) {
  if (bad_list(count, columns) || bad_list(count, rows)) return false;
  return Append([&](CBlock_Mesh& entry) {
    entry.SetBlk_no(block);
    entry.SetNS_no(order);
    entry.SetPointNo(count, columns, rows);
  });
}
