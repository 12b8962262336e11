#include "solvers/common/numerics/boundary_elements/system.h"
