#include "model/plan/plan.h"
#include "model/plan/point.h"
