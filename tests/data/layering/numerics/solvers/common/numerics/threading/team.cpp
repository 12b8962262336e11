#include "solvers/common/numerics/threading/team.h"
#include "solvers/common/numerics/dense_lu/lu.h"
