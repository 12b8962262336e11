#include "model/plan/plan.h"
#include "platform/files.h"
