#include "model/plan.h"
#include "model/point.h"
