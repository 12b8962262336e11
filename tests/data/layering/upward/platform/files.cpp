#include "platform/files.h"
#include "model/plan/plan.h"
