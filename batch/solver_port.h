#pragma once

// Moved to solvers/client so that the main program shares it.
#include "solvers/client/solver_port.h"
