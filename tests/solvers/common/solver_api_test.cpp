#include "solvers/common/solver_api.h"

#include <cstddef>
#include <type_traits>

#include <gtest/gtest.h>

// The argument block is shared with C callers: its field order and types
// are part of the interface.
TEST(SolverApi, ArgumentBlockKeepsItsFieldOrder) {
  static_assert(std::is_standard_layout_v<D_CalData>);
  EXPECT_LT(offsetof(D_CalData, pFolder), offsetof(D_CalData, nFolderLen));
  EXPECT_LT(offsetof(D_CalData, nFolderLen), offsetof(D_CalData, pName));
  EXPECT_LT(offsetof(D_CalData, pName), offsetof(D_CalData, nNameLen));
  EXPECT_LT(offsetof(D_CalData, nNameLen), offsetof(D_CalData, pSysPath));
  EXPECT_LT(offsetof(D_CalData, pSysPath), offsetof(D_CalData, nSysPathLen));
  EXPECT_EQ(offsetof(D_CalData, nZones), offsetof(D_CalData, nSysPathLen) + 4);
  EXPECT_EQ(offsetof(D_CalData, nBatch), offsetof(D_CalData, nZones) + 5 * 4);
}
