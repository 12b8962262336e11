#include "solvers/common/numerics/dense_lu/lu.h"
#include "solvers/common/numerics/boundary_elements/system.h"
